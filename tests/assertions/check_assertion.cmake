# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (under EMULATOR, when set), which fails an assertion, and fails
# unless it ends with a status other than 0, or with STATUS when that is set,
# and its standard error matches the regular expression EXPECTED.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED EXPECTED OR EXPECTED STREQUAL "")
    message(FATAL_ERROR "check_assertion: EXPECTED is not set: the toolchain or the board's port "
        "says what a failed assertion writes on standard error (ARRAY_SEARCH_ASSERTION_OUTPUT)")
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} INPUT_FILE /dev/null
    OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
string(REPLACE "\n" " " folded "${stderr}")
if(status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with status 0; its assertion did not stop it.\nstderr:\n${stderr}")
endif()
if(NOT STATUS STREQUAL "" AND NOT status STREQUAL STATUS)
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}, not ${STATUS}: "
        "it did not stop through the assertion handler.\nstdout:\n${stdout}\nstderr:\n${stderr}")
endif()
if(NOT folded MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}, but its standard error does not match\n"
        "  ${EXPECTED}\nstderr:\n${stderr}")
endif()
message(STATUS "the assertion stopped the program (status ${status}):\n${stderr}")
