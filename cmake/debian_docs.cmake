# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Writes the copyright file in Debian's machine-readable format, from LICENSE,
# and the changelog in Debian's format, from CHANGELOG.md, gzipped, into
# debian/ in the build tree, for the Debian packages to carry.

# copyright: the license text, each line indented, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license)
list(POP_FRONT license)  # the title, "MIT License"
set(license_text "")
foreach(line IN LISTS license)
    if(line MATCHES "^Copyright")
        continue()
    elseif(line STREQUAL "")
        string(APPEND license_text " .\n")
    else()
        string(APPEND license_text " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" license_text "${license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: array_search\n"
    "Upstream-Contact: ${ARRAY_SEARCH_MAINTAINER}\n\n"
    "Files: *\n"
    "Copyright: 2026 the array_search authors\n"
    "License: MIT\n"
    "${license_text}")

# changelog: one entry a release's "## VERSION - DAY" section of CHANGELOG.md,
# each "- " item a "  * " item. The newest release is dated with the release
# date, or SOURCE_DATE_EPOCH when it is set; each earlier one with its own day,
# but always a day before the entry above it, as Debian's tools require a
# changelog's dates to fall.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md lines)
set(changelog "")
set(in_entry OFF)
set(newer_seconds "")
# Closes the entry being written, if any.
macro(close_entry)
    if(in_entry)
        string(APPEND changelog "\n\n -- ${ARRAY_SEARCH_MAINTAINER}  ${entry_date}\n\n")
    endif()
endmacro()
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][0-9.]*)( - ([0-9-]+))?$")
        close_entry()
        set(entry_version ${CMAKE_MATCH_1})
        set(entry_day "${CMAKE_MATCH_3}")
        if(newer_seconds STREQUAL "")
            set(entry_seconds ${ARRAY_SEARCH_RELEASE_DATE})
            if(NOT saved_epoch STREQUAL "")
                set(entry_seconds ${saved_epoch})
            endif()
        else()
            math(EXPR entry_seconds "${newer_seconds} - 86400")
            if(NOT entry_day STREQUAL "")
                array_search_day_seconds(own_seconds ${entry_day})
                if(own_seconds LESS entry_seconds)
                    set(entry_seconds ${own_seconds})
                endif()
            endif()
        endif()
        set(newer_seconds ${entry_seconds})
        set(ENV{SOURCE_DATE_EPOCH} ${entry_seconds})
        string(TIMESTAMP entry_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
        string(APPEND changelog "array-search (${entry_version}) unstable; urgency=medium\n")
        set(in_entry ON)
    elseif(in_entry AND line MATCHES "^- (.*)")
        string(APPEND changelog "\n  * ${CMAKE_MATCH_1}")
    elseif(in_entry AND line MATCHES "^  +(.*)")
        string(APPEND changelog "\n    ${CMAKE_MATCH_1}")
    endif()
endforeach()
close_entry()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/changelog "${changelog}")
execute_process(COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/debian/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

