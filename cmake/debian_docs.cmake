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
# dated with that day (cmake/changelog.cmake); the configure stops,
# naming the heading, where a release lacks its day or the days do not fall
# from the newest down.
include(${PROJECT_SOURCE_DIR}/cmake/changelog.cmake)
array_search_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md "${ARRAY_SEARCH_MAINTAINER}"
    ${PROJECT_BINARY_DIR}/debian/changelog)
execute_process(COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/debian/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

