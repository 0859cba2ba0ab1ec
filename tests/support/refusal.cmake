# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Shows a check refusing what it must refuse. CTest alone cannot require both a
# failure and a message (PASS_REGULAR_EXPRESSION ignores the exit status), so
# the test runs the check through this file, which requires both and names
# whichever is missing.
#
# Included, it defines array_search_refusal_test():
#
#   array_search_refusal_test(NAME name EXPECT regex [SKIP regex] COMMAND command...)
#
# adds the test NAME, which passes only when COMMAND exits non-zero and its
# output, with each run of white space folded to one blank, matches EXPECT.
# Where the check's output matches SKIP, the check was skipped, and so is the
# test. Empty arguments of COMMAND are dropped.
#
# Run as a script, it is that test: cmake "-DEXPECT=regex" -P refusal.cmake --
# command... The function passes the command after "---" instead, each
# argument behind a "+" that the script takes off: cmake itself takes some
# arguments out of any command line, even after the script's name (-L, -N),
# and a command such as qemu-user's, "qemu-aarch64 -L PREFIX", needs them.
cmake_minimum_required(VERSION 3.25)

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    include_guard(GLOBAL)
    set(ARRAY_SEARCH_REFUSAL_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
    function(array_search_refusal_test)
        cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;EXPECT;SKIP" "COMMAND")
        if(NOT arg_NAME OR NOT arg_EXPECT OR NOT arg_COMMAND)
            message(FATAL_ERROR "array_search_refusal_test: NAME, EXPECT and COMMAND are required")
        endif()
        set(skip "")
        if(DEFINED arg_SKIP)
            set(skip "-DSKIP=${arg_SKIP}")
        endif()
        # Each argument behind a +, a semicolon in it kept from splitting it.
        set(command "")
        foreach(argument IN LISTS arg_COMMAND)
            string(REPLACE ";" "\\;" argument "+${argument}")
            list(APPEND command "${argument}")
        endforeach()
        add_test(NAME ${arg_NAME}
            COMMAND ${CMAKE_COMMAND} "-DEXPECT=${arg_EXPECT}" ${skip} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE} ---
                ${command})
        if(DEFINED arg_SKIP)
            set_tests_properties(${arg_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "${arg_SKIP}")
        endif()
    endfunction()
    return()
endif()

if(NOT DEFINED EXPECT OR EXPECT STREQUAL "")
    message(FATAL_ERROR "refusal: EXPECT is not set")
endif()
set(command "")
set(after_dashes "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    if(after_dashes)
        # Keep a semicolon inside an argument from splitting it.
        string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
        if(after_dashes STREQUAL "---")
            if(NOT argument MATCHES "^\\+")
                message(FATAL_ERROR "refusal: an argument after --- lacks its +: ${argument}")
            endif()
            string(SUBSTRING "${argument}" 1 -1 argument)
        endif()
        list(APPEND command "${argument}")
    elseif(CMAKE_ARGV${i} MATCHES "^---?$")
        set(after_dashes "${CMAKE_ARGV${i}}")
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "refusal: no command after --")
endif()

execute_process(COMMAND ${command} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
string(REGEX REPLACE "[ \t\r\n]+" " " folded "${log}")
list(JOIN command " " shown)
message("${log}")
message("refusal: ${shown}\n  exited with: ${status}\n  expected: a failure with output matching: ${EXPECT}")

if(DEFINED SKIP AND folded MATCHES "${SKIP}")
    message("refusal: the check was skipped")
elseif(status STREQUAL "0" AND folded MATCHES "${EXPECT}")
    message(FATAL_ERROR "refusal: the check printed the expected message, but exited 0: it did not refuse")
elseif(status STREQUAL "0")
    message(FATAL_ERROR "refusal: the check passed (exit status 0) and did not print the expected message")
elseif(NOT folded MATCHES "${EXPECT}")
    message(FATAL_ERROR "refusal: the check failed (${status}), but its output does not match the expected message")
else()
    message("refusal: refused, as expected")
endif()
