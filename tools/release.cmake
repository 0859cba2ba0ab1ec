# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Makes the tree a release of version VERSION (MAJOR.MINOR.PATCH, after the
# tree's own and every release's of CHANGELOG.md) on the day DATE (YYYY-MM-DD,
# UTC, after the newest release's):
#
#   cmake -DVERSION=1.1.0 -DDATE=2027-01-15 -P tools/release.cmake
#
# It writes the version's home, the four version macros of src/array_search.h,
# and the date's, ARRAY_SEARCH_RELEASE_DAY in CMakeLists.txt, and turns the
# "## Unreleased" heading at the top of CHANGELOG.md into "## VERSION - DATE", with a
# new, empty "## Unreleased" above it. Every other copy of the version and the
# date is made from these at configure time. It writes nothing unless every
# step can be done: a CHANGELOG.md whose releases lack a day, or whose days or
# versions do not fall from the newest down, is refused too, so that the
# Debian changelog made from it dates each release truly. ROOT, when set, is
# the tree to write instead of this one.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)

if(NOT DEFINED ROOT)
    get_filename_component(ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
if(NOT DEFINED VERSION OR NOT DEFINED DATE)
    message(FATAL_ERROR "release: say the version and the date:"
        " cmake -DVERSION=1.1.0 -DDATE=2027-01-15 -P tools/release.cmake")
endif()
if(NOT VERSION MATCHES "^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "release: VERSION \"${VERSION}\" is not MAJOR.MINOR.PATCH,"
        " three numbers without leading zeros, such as 1.1.0")
endif()
set(parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
# The date, from which the build makes its seconds since the epoch.
array_search_day_seconds(seconds "${DATE}")

set(failures "")
# Each step reads its file and notes a failure, naming it, where it cannot be
# done; the files are written only when no step failed.

# The header: the four macros, as the build reads them.
set(header_file ${ROOT}/src/array_search.h)
array_search_header_version(old_version ${header_file})
if(NOT VERSION VERSION_GREATER old_version)
    string(APPEND failures "src/array_search.h: the version is ${old_version} already, and ${VERSION} is not after it\n")
endif()
file(READ ${header_file} header)
set(macros _MAJOR _MINOR _PATCH "")
set(values ${parts} "\"${VERSION}\"")
foreach(macro value IN ZIP_LISTS macros values)
    string(REGEX REPLACE "\n#define ARRAY_SEARCH_VERSION${macro} [^\n]*" "\n#define ARRAY_SEARCH_VERSION${macro} ${value}"
        header "${header}")
endforeach()

# CMakeLists.txt: the release day.
file(READ ${ROOT}/CMakeLists.txt cmakelists)
string(REGEX MATCHALL "\nset\\(ARRAY_SEARCH_RELEASE_DAY [0-9-]+\\)\n" found "${cmakelists}")
list(LENGTH found count)
if(NOT count EQUAL 1)
    string(APPEND failures "CMakeLists.txt: ${count} lines set(ARRAY_SEARCH_RELEASE_DAY YYYY-MM-DD), not one\n")
endif()
string(REGEX REPLACE "\nset\\(ARRAY_SEARCH_RELEASE_DAY [0-9-]+\\)\n" "\nset(ARRAY_SEARCH_RELEASE_DAY ${DATE})\n"
    cmakelists "${cmakelists}")

# CHANGELOG.md: its releases, each with its day, newest first; the new one
# comes after the newest, in version and in day.
array_search_changelog_releases(versions days errors ${ROOT}/CHANGELOG.md)
string(APPEND failures "${errors}")
if(versions)
    list(GET versions 0 newest_version)
    list(GET days 0 newest_day)
    if(NOT DATE STRGREATER newest_day)
        string(APPEND failures "CHANGELOG.md: the date ${DATE} is not after ${newest_day}, the day of"
            " ${newest_version}, the newest release\n")
    endif()
    # The header's version is the newest release's, whose refusal above says so.
    if(VERSION VERSION_GREATER old_version AND NOT VERSION VERSION_GREATER newest_version)
        string(APPEND failures "CHANGELOG.md: the version ${VERSION} is not after ${newest_version}, the newest"
            " release\n")
    endif()
endif()

# CHANGELOG.md: the first heading is "## Unreleased", with an item under it.
file(READ ${ROOT}/CHANGELOG.md changelog)
string(FIND "${changelog}" "\n## " at)
string(FIND "${changelog}" "\n## Unreleased\n" unreleased)
if(at EQUAL -1 OR NOT at EQUAL unreleased)
    string(APPEND failures "CHANGELOG.md: the first heading is not \"## Unreleased\", under which the changes of"
        " the release stand\n")
else()
    string(SUBSTRING "${changelog}" ${at} -1 rest)
    string(REGEX REPLACE "^\n## Unreleased\n" "" rest "${rest}")
    string(REGEX MATCH "^[^#]*" entry "${rest}")
    if(NOT entry MATCHES "\n- ")
        string(APPEND failures "CHANGELOG.md: nothing stands under \"## Unreleased\": write what changed, one"
            " \"- \" item a change\n")
    endif()
    string(SUBSTRING "${changelog}" 0 ${at} before)
    set(changelog "${before}\n## Unreleased\n\n## ${VERSION} - ${DATE}\n${rest}")
endif()

if(failures)
    message(FATAL_ERROR "release: nothing written, since:\n${failures}")
endif()
# Each file is written beside itself and then renamed into place.
set(paths src/array_search.h CMakeLists.txt CHANGELOG.md)
set(texts header cmakelists changelog)
foreach(path text IN ZIP_LISTS paths texts)
    file(WRITE ${ROOT}/${path}.release "${${text}}")
endforeach()
foreach(path IN LISTS paths)
    file(RENAME ${ROOT}/${path}.release ${ROOT}/${path})
endforeach()
message(STATUS "release: ${VERSION} of ${DATE} written to src/array_search.h and CMakeLists.txt; CHANGELOG.md's"
    " \"## Unreleased\" is now \"## ${VERSION} - ${DATE}\", with a new \"## Unreleased\" above it")
