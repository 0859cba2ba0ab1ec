# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Keeps a test that cannot run for want of a tool from vanishing. Included, it
# defines array_search_skipped_tests():
#
#   array_search_skipped_tests(REASON reason NAMES name...)
#
# adds each test NAME, which runs this file: it prints "skipped for want of a
# tool: REASON", which CTest takes for a skip and shows as one; where the
# environment variable ARRAY_SEARCH_CI is true when the test runs, as CI sets
# it, the test fails instead, naming REASON.
#
# Run as a script, it is that test: cmake "-DREASON=reason" -P skip.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    include_guard(GLOBAL)
    set(ARRAY_SEARCH_SKIP_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
    function(array_search_skipped_tests)
        cmake_parse_arguments(PARSE_ARGV 0 arg "" "REASON" "NAMES")
        if(NOT arg_REASON OR NOT arg_NAMES)
            message(FATAL_ERROR "array_search_skipped_tests: REASON and NAMES are required")
        endif()
        foreach(name IN LISTS arg_NAMES)
            add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-DREASON=${arg_REASON}" -P ${ARRAY_SEARCH_SKIP_SCRIPT})
            set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped for want of a tool: ")
        endforeach()
        list(JOIN arg_NAMES ", " names)
        message(STATUS "${arg_REASON}: the tests ${names} will be skipped, or fail under ARRAY_SEARCH_CI")
    endfunction()
    return()
endif()

if(NOT DEFINED REASON OR REASON STREQUAL "")
    message(FATAL_ERROR "skip: REASON is not set")
endif()
if("$ENV{ARRAY_SEARCH_CI}")
    message(FATAL_ERROR "${REASON}, and ARRAY_SEARCH_CI forbids a skip")
endif()
message("skipped for want of a tool: ${REASON}")
