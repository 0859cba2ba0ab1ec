# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (read_input.c), under EMULATOR when set, with standard input
# from a file of its own, and fails unless it wrote that input back byte for
# byte, then "N bytes, end of input", and exited 0 with nothing on standard
# error. The input holds two lines, a byte 0xFF, which must not read as the
# end of the input, and a last line without its newline; with EMPTY set, it
# is empty.
#
#   WORK_DIR  scratch directory for the input and the output
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(input ${WORK_DIR}/stdin)
if(EMPTY)
    set(text "")
else()
    string(ASCII 255 byte_ff)
    set(text "9 100\nContains 9?\n${byte_ff}-1")
endif()
file(WRITE ${input} "${text}")
file(SIZE ${input} size)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} INPUT_FILE ${input} OUTPUT_FILE ${WORK_DIR}/stdout
    ERROR_VARIABLE stderr RESULT_VARIABLE status TIMEOUT 60)
file(WRITE ${WORK_DIR}/expected "${text}${size} bytes, end of input\n")
file(SHA256 ${WORK_DIR}/expected expected)
file(SHA256 ${WORK_DIR}/stdout actual)
set(failures "")
if(NOT status STREQUAL "0")
    string(APPEND failures "exit status '${status}', expected 0\n")
endif()
if(NOT stderr STREQUAL "")
    string(APPEND failures "standard error is not empty:\n${stderr}\n")
endif()
if(NOT actual STREQUAL expected)
    file(READ ${WORK_DIR}/stdout shown HEX)
    file(READ ${WORK_DIR}/expected wanted HEX)
    string(APPEND failures "standard output, in hexadecimal:\n  ${shown}\nexpected:\n  ${wanted}\n")
endif()
if(failures)
    message(FATAL_ERROR "${PROGRAM} did not copy its ${size} bytes of input:\n${failures}")
endif()
message(STATUS "${PROGRAM} read its ${size} bytes of input back and stopped at its end")
