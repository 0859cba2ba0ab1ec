# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Unpacks ARCHIVE, whose entries all lie in one top directory, so that the
# contents of that directory land in DEST. With BUILD_IT on, then builds DEST
# with the test workflow and runs its tests, failing with their output, or on a
# deprecation warning of CMake's.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/run_logged.cmake)

file(REMOVE_RECURSE ${DEST} ${DEST}.unpacking)
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${DEST}.unpacking)
file(GLOB top ${DEST}.unpacking/*)
list(LENGTH top count)
if(NOT count EQUAL 1 OR NOT IS_DIRECTORY "${top}")
    message(FATAL_ERROR "${ARCHIVE} does not hold one top directory: ${top}")
endif()
file(RENAME ${top} ${DEST})
file(REMOVE_RECURSE ${DEST}.unpacking)
message(STATUS "unpacked ${ARCHIVE} into ${DEST}")

if(BUILD_IT)
    execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset test WORKING_DIRECTORY ${DEST}
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the test workflow failed in the unpacked source (${status}):\n${log}")
    elseif(log MATCHES "CMake Deprecation Warning")
        message(FATAL_ERROR "the test workflow in the unpacked source warns of deprecated CMake:\n${log}")
    endif()
    string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${log}")
    message(STATUS "the unpacked source builds: ${summary}")
endif()
