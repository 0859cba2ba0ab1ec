# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Makes the tree a release: writes the version VERSION (MAJOR.MINOR.PATCH) and
# the release date DATE (YYYY-MM-DD, UTC) into every copy that docs.copies
# checks, and opens a "## VERSION" entry at the top of CHANGELOG.md, unless it
# is there already:
#
#   cmake -DVERSION=1.1.0 -DDATE=2027-01-15 -P tests/documents/release.cmake
#
# The copies: project(VERSION), ARRAY_SEARCH_RELEASE_DATE (in seconds since
# the epoch) and the date in the comment above it in CMakeLists.txt; the
# version macros of src/array_search.h; the .TH line of the manual page; and
# what README.md and HACKING.md name of the version. Nothing else is written,
# and nothing at all unless every copy is found. ROOT, when set, is the tree
# to write instead of this one.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
    get_filename_component(ROOT ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
endif()
if(NOT DEFINED VERSION OR NOT DEFINED DATE)
    message(FATAL_ERROR "release: say the version and the date:"
        " cmake -DVERSION=1.1.0 -DDATE=2027-01-15 -P tests/documents/release.cmake")
endif()
if(NOT VERSION MATCHES "^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "release: VERSION \"${VERSION}\" is not MAJOR.MINOR.PATCH,"
        " three numbers without leading zeros, such as 1.1.0")
endif()
set(new_major ${CMAKE_MATCH_1})
set(new_minor ${CMAKE_MATCH_2})
set(new_patch ${CMAKE_MATCH_3})

# The date in seconds since the epoch. CMake cannot parse a date, so count the
# days from 1970-01-01 with the civil calendar's formula, in which a year runs
# from March 1 so that the leap day comes last; then format the seconds back,
# which must give DATE again (2027-02-30 would give 2027-03-02).
if(NOT DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "release: DATE \"${DATE}\" is not YYYY-MM-DD, such as 2027-01-15")
endif()
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
if(year LESS 1970)
    message(FATAL_ERROR "release: DATE ${DATE} lies before 1970, where the seconds since the epoch begin")
endif()
if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
    math(EXPR m "${month} + 9")
else()
    set(y ${year})
    math(EXPR m "${month} - 3")
endif()
# 719468 days lie between 0000-03-01 and 1970-01-01.
math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${day} - 1 - 719468")
math(EXPR seconds "${days} * 86400")
set(ENV{SOURCE_DATE_EPOCH} ${seconds})
string(TIMESTAMP formatted "%Y-%m-%d" UTC)
if(NOT formatted STREQUAL DATE)
    message(FATAL_ERROR "release: DATE ${DATE} is not a day of the calendar (its count of days gives ${formatted})")
endif()

set(failures "")
# Replaces each match of REGEX in the variable TEXT by REPLACEMENT, which may
# name REGEX's groups as \\1 and so on; notes a failure, naming FILE and WHAT,
# where REGEX matches nothing.
function(rewrite text file what regex replacement)
    if(NOT "${${text}}" MATCHES "${regex}")
        set(failures "${failures}${file}: no ${what} found\n" PARENT_SCOPE)
        return()
    endif()
    string(REGEX REPLACE "${regex}" "${replacement}" result "${${text}}")
    set(${text} "${result}" PARENT_SCOPE)
endfunction()

file(READ ${ROOT}/CMakeLists.txt cmakelists)
if(NOT cmakelists MATCHES "project\\(array_search[^)]* VERSION ([0-9]+)\\.([0-9]+)\\.([0-9]+)")
    message(FATAL_ERROR "release: ${ROOT}/CMakeLists.txt: no project(array_search VERSION MAJOR.MINOR.PATCH)")
endif()
set(old_version ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
set(old_major ${CMAKE_MATCH_1})
set(old_major_minor ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
rewrite(cmakelists CMakeLists.txt "project(VERSION)"
    "(project\\(array_search[^)]* VERSION )[0-9.]+" "\\1${VERSION}")
rewrite(cmakelists CMakeLists.txt "ARRAY_SEARCH_RELEASE_DATE with its date two lines above"
    "\\([0-9-]+\\):(\n[^\n]*\n[^\n]*\nset\\(ARRAY_SEARCH_RELEASE_DATE )[0-9]+\\)" "(${DATE}):\\1${seconds})")

file(READ ${ROOT}/src/array_search.h header)
set(macros MAJOR MINOR PATCH "")
set(values ${new_major} ${new_minor} ${new_patch} "\"${VERSION}\"")
foreach(macro value IN ZIP_LISTS macros values)
    set(name ARRAY_SEARCH_VERSION)
    if(macro)
        string(APPEND name _${macro})
    endif()
    rewrite(header src/array_search.h "#define ${name}" "\n#define ${name} [^\n]*\n" "\n#define ${name} ${value}\n")
endforeach()

file(READ ${ROOT}/man/array_search_demo.1 manual)
rewrite(manual man/array_search_demo.1 ".TH line with a date and \"array_search VERSION\""
    "\n(\\.TH [^ ]+ [0-9]+) [^ ]+ \"array_search [^\"]*\"" "\n\\1 ${DATE} \"array_search ${VERSION}\"")

# What README and HACKING name of the version, found as docs.copies finds it
# (version_patterns.cmake): the whole version, its first two parts or its
# major part, each of which becomes the same of VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/version_patterns.cmake)
foreach(document README HACKING)
    file(READ ${ROOT}/${document}.md text)
    foreach(pattern IN LISTS patterns)
        # Walk the matches in order: the first place that spells a match is
        # where the pattern matched it.
        set(rest "${text}")
        set(text "")
        while(rest MATCHES "${pattern}")
            set(match "${CMAKE_MATCH_0}")
            set(version "${CMAKE_MATCH_1}")
            if(version STREQUAL old_version)
                set(version_now ${VERSION})
            elseif(version STREQUAL old_major_minor)
                set(version_now ${new_major}.${new_minor})
            elseif(version STREQUAL old_major)
                set(version_now ${new_major})
            else()
                string(APPEND failures "${document}.md: \"${match}\" names version ${version}, not ${old_version}:"
                    " docs.copies fails on it too\n")
                set(version_now ${version})
            endif()
            string(FIND "${rest}" "${match}" at)
            string(SUBSTRING "${rest}" 0 ${at} before)
            string(LENGTH "${match}" length)
            math(EXPR after "${at} + ${length}")
            string(SUBSTRING "${rest}" ${after} -1 rest)
            string(FIND "${match}" "${version}" in_match)
            string(SUBSTRING "${match}" 0 ${in_match} prefix)
            string(LENGTH "${prefix}${version}" end)
            string(SUBSTRING "${match}" ${end} -1 suffix)
            string(APPEND text "${before}${prefix}${version_now}${suffix}")
        endwhile()
        string(APPEND text "${rest}")
    endforeach()
    set(${document} "${text}")
endforeach()

file(READ ${ROOT}/CHANGELOG.md changelog)
if(NOT changelog MATCHES "\n## ([^\n]*)")
    string(APPEND failures "CHANGELOG.md: no \"## VERSION\" entry\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(FIND "${changelog}" "\n## " at)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${changelog}" 0 ${at} before)
    string(SUBSTRING "${changelog}" ${at} -1 after)
    set(changelog "${before}## ${VERSION}\n\n- What changed since ${old_version}, one item a change.\n\n${after}")
    set(opened ON)
endif()

if(failures)
    message(FATAL_ERROR "release: nothing written, since:\n${failures}")
endif()
file(WRITE ${ROOT}/CMakeLists.txt "${cmakelists}")
file(WRITE ${ROOT}/src/array_search.h "${header}")
file(WRITE ${ROOT}/man/array_search_demo.1 "${manual}")
file(WRITE ${ROOT}/README.md "${README}")
file(WRITE ${ROOT}/HACKING.md "${HACKING}")
file(WRITE ${ROOT}/CHANGELOG.md "${changelog}")
message(STATUS "release: ${VERSION} of ${DATE} (${seconds} seconds since the epoch) written to CMakeLists.txt,"
    " src/array_search.h, man/array_search_demo.1, README.md and HACKING.md")
if(DEFINED opened)
    message(STATUS "release: CHANGELOG.md has a new entry, ## ${VERSION}: write what changed under it")
endif()
