# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The test trace.tests-named: every test of the build in BUILD_DIR whose name
# matches FAMILIES, a regular expression, names the requirements that it
# verifies (tests/support/trace.cmake reads the names from SOURCE_DIR), but
# for refusal tests, which verify checks. CTEST lists the build's tests, so
# that what a board or a platform adds, and what it lacks, is the build's own.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SOURCE_DIR BUILD_DIR CTEST FAMILIES)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_named: ${var} is not set")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../support/trace.cmake)
array_search_trace_read(${SOURCE_DIR})

execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -N
    OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT listing MATCHES "Total Tests: [0-9]+")
    message(FATAL_ERROR "check_named: ${CTEST} -N in ${BUILD_DIR} listed no tests (${status}):\n${listing}${error}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
set(checked "")
set(unnamed "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
    string(STRIP "${name}" name)
    if(NOT name MATCHES "${FAMILIES}" OR name MATCHES "(^|[.-])refuses([.-]|$)")
        continue()
    endif()
    list(APPEND checked ${name})
    if(NOT name IN_LIST trace_named_tests)
        list(APPEND unnamed ${name})
    endif()
endforeach()
if(unnamed)
    list(JOIN unnamed ", " unnamed)
    message(FATAL_ERROR "trace: these tests of ${BUILD_DIR} name no requirement: ${unnamed}; give each a line"
        " '# Verifies NAME: ID...' in the CMakeLists.txt that adds it (docs/requirements.md)")
endif()
list(LENGTH checked count)
list(JOIN checked ", " checked)
message(STATUS "trace: each of the ${count} tests that must name requirements names them: ${checked}")
