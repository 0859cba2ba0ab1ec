# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM under one launch condition and checks what it does.
#
#   PROGRAM    the executable
#   EMULATOR   optional launcher placed before it (wine, qemu-user or
#              qemu-system-arm for a cross build)
#   EXPECTED   the transcript, with one-byte newlines
#   CRLF       ON when each newline must arrive as CR LF
#   CONDITION  plain, args, empty-env, stdin-closed, stdin-bytes (standard
#                  input holds bytes, which a program that reads no input
#                  leaves unread): the transcript exactly, empty stderr, exit
#                  status 0
#              stdout-full, stdout-closed: exit status 1, empty stderr
#   STATUS     when set, the exit status expected with the transcript exactly,
#              in place of the condition's (a program whose launcher makes a
#              write fail, and which still writes everything)
#   WORK_DIR   scratch directory for the captured output
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS PROGRAM EXPECTED CONDITION WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_transcript: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(command ${EMULATOR} ${PROGRAM})
set(expected_status 0)
set(input /dev/null)
if(CONDITION STREQUAL "plain")
elseif(CONDITION STREQUAL "args")
    list(APPEND command --help -x "two words")
elseif(CONDITION STREQUAL "empty-env")
    set(command env -i ${command})
elseif(CONDITION STREQUAL "stdin-closed")
    set(command sh -c "exec \"$@\" <&-" sh ${command})
elseif(CONDITION STREQUAL "stdin-bytes")
    # Lines that look like input a program might take: numbers, a command, a
    # line without its newline.
    set(input "${WORK_DIR}/stdin")
    file(WRITE "${input}" "9 100\n0\nContains 9?\nquit\n-1")
elseif(CONDITION STREQUAL "stdout-full")
    set(command sh -c "exec \"$@\" >/dev/full" sh ${command})
    set(expected_status 1)
elseif(CONDITION STREQUAL "stdout-closed")
    set(command sh -c "exec \"$@\" >&-" sh ${command})
    set(expected_status 1)
else()
    message(FATAL_ERROR "check_transcript: unknown CONDITION '${CONDITION}'")
endif()
set(compare_output OFF)
if(expected_status EQUAL 0 OR DEFINED STATUS)
    set(compare_output ON)
endif()
if(DEFINED STATUS)
    set(expected_status ${STATUS})
endif()

set(actual_file "${WORK_DIR}/stdout")
execute_process(COMMAND ${command}
    INPUT_FILE "${input}"
    OUTPUT_FILE "${actual_file}"
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status)

set(failures "")
if(NOT status STREQUAL "${expected_status}")
    string(APPEND failures "exit status is '${status}', expected ${expected_status}\n")
endif()
if(NOT stderr STREQUAL "")
    string(APPEND failures "stderr is not empty:\n${stderr}\n")
endif()

if(compare_output)
    file(READ "${EXPECTED}" expected)
    if(CRLF)
        string(REPLACE "\n" "\r\n" expected "${expected}")
    endif()
    set(expected_file "${WORK_DIR}/expected")
    file(WRITE "${expected_file}" "${expected}")
    # Compare as hex so that every byte, CR included, counts.
    file(READ "${expected_file}" expected_hex HEX)
    file(READ "${actual_file}" actual_hex HEX)
    if(NOT actual_hex STREQUAL expected_hex)
        file(SIZE "${expected_file}" expected_size)
        file(SIZE "${actual_file}" actual_size)
        file(READ "${actual_file}" actual)
        string(APPEND failures
            "stdout differs from ${EXPECTED}: ${actual_size} bytes, expected ${expected_size}\n"
            "--- got ---\n${actual}--- hex ---\n${actual_hex}\n--- expected hex ---\n${expected_hex}\n")
    endif()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${CONDITION}: ${failures}")
endif()
