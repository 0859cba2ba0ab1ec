# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Unpacks ARCHIVE, whose entries all lie in one top directory, so that the
# contents of that directory land in DEST. With BUILD_IT on, then builds DEST
# as its README says, with its test preset: configures it, builds it and runs
# its tests of what it built, all but those labelled static (which read only
# the source tree, and which the test workflow of this tree runs); fails with
# the output of the step that failed, or on a deprecation warning of CMake's.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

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
    set(log "")
    foreach(step IN ITEMS configure build test)
        if(step STREQUAL "configure")
            set(command ${CMAKE_COMMAND} --preset test)
        elseif(step STREQUAL "build")
            set(command ${CMAKE_COMMAND} --build --preset test)
        else()
            set(command ${CMAKE_CTEST_COMMAND} --preset test --label-exclude static)
        endif()
        execute_process(COMMAND ${command} WORKING_DIRECTORY ${DEST}
            OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
        string(APPEND log "${output}")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the ${step} step failed in the unpacked source (${status}), ${command}:\n${output}")
        endif()
    endforeach()
    if(log MATCHES "CMake Deprecation Warning")
        message(FATAL_ERROR "the unpacked source's build warns of deprecated CMake:\n${log}")
    endif()
    string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${log}")
    message(STATUS "the unpacked source builds: ${summary}")
endif()
