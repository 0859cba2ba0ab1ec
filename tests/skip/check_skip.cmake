# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Configures, in WORK, a scratch project whose one test lacks its tool
# (array_search_skipped_tests() of SKIP, tests/support/skip.cmake), and runs
# CTest on it: fails unless CTest shows that test as skipped and passes the
# run, printing CTest's output either way.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

file(REMOVE_RECURSE ${WORK})
file(CONFIGURE OUTPUT ${WORK}/source/CMakeLists.txt @ONLY CONTENT [=[
cmake_minimum_required(VERSION 3.25)
project(skipped NONE)
enable_testing()
include(@SKIP@)
array_search_skipped_tests(REASON "the-tool is missing" NAMES lacks.the-tool)
]=])
run_logged("configuring the scratch project" ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR})
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure -V WORKING_DIRECTORY ${WORK}/build
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
message("${log}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest failed (${status}) on a test that lacks its tool")
endif()
if(NOT log MATCHES "lacks\\.the-tool [.]+\\*+Skipped")
    message(FATAL_ERROR "ctest did not show the test that lacks its tool as skipped")
endif()
