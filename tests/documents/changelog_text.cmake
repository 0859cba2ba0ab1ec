# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, showing the difference, unless the Debian changelog that
# cmake/changelog.cmake writes of the fixture changelog/CHANGELOG.md is
# exactly changelog/expected.changelog, checked by hand (and read back by
# dpkg-parsechangelog): an entry a release, newest first, "Unreleased" none,
# each "- " item a "  * " item, a line that continues it indented by four, and
# the trailer dated with the release's own day at 00:00 UTC.
#
#   cmake -DWORK=dir -P changelog_text.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED WORK)
    message(FATAL_ERROR "changelog_text: WORK is not set")
endif()
set(fixture ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${fixture}/CHANGELOG.md
        "-DMAINTAINER=A Maintainer <maintainer@example.org>" -DOUT=${WORK}/changelog
        -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "changelog_text: cmake/changelog.cmake failed (${status}):\n${log}")
endif()
file(READ ${WORK}/changelog written)
file(READ ${fixture}/expected.changelog expected)
if(NOT written STREQUAL expected)
    execute_process(COMMAND diff -u ${fixture}/expected.changelog ${WORK}/changelog OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "changelog_text: cmake/changelog.cmake writes of ${fixture}/CHANGELOG.md not "
        "${fixture}/expected.changelog:\n${diff}")
endif()
message(STATUS "changelog_text: the writer's changelog is ${fixture}/expected.changelog")
