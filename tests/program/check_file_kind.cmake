# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless `file` describes PROGRAM with a text that matches the extended
# regular expression KIND, such as "^ELF 64-bit MSB .*IBM S/390".
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND file -b ${PROGRAM} OUTPUT_VARIABLE description RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "file failed on ${PROGRAM} (${status})")
endif()
if(NOT description MATCHES "${KIND}")
    message(FATAL_ERROR "${PROGRAM} is: ${description}\nexpected a match for: ${KIND}")
endif()
message(STATUS "${PROGRAM}: ${description}")
