# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Compares the ABI of the shared library LIBRARY with the baseline BASELINE,
# abidw's dump, with abidiff ABIDIFF, and fails on any difference, printing
# abidiff's report. abidiff reads the types from the library's debug
# information and, without it, passes a changed type silently; so the library
# must first hold a .debug_info section, as READELF lists its sections.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS ABIDIFF READELF BASELINE LIBRARY)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_abi: ${var} is not set")
    endif()
endforeach()

execute_process(COMMAND ${READELF} -S --wide ${LIBRARY}
    OUTPUT_VARIABLE sections ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_abi: ${READELF} -S ${LIBRARY} failed (${status}):\n${error}")
endif()
if(NOT sections MATCHES "[ \t]\\.debug_info[ \t]")
    message(FATAL_ERROR "${LIBRARY} has no .debug_info section: abidiff would see none of its types, and "
        "would pass a changed one. Build it with -g, as the abi preset does.")
endif()

execute_process(COMMAND ${ABIDIFF} ${BASELINE} ${LIBRARY}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(status STREQUAL "0")
    message(STATUS "${LIBRARY} has the ABI of the baseline ${BASELINE}")
    return()
endif()
# abidiff's status is a set of bits: 1 an error, 2 a wrong use, 4 a change of
# the ABI, 8 a change that breaks it. A changed type sets 4 alone, so any
# status at all fails.
set(meaning "")
set(bits 1 2 4 8)
set(words "abidiff failed" "abidiff was used wrongly" "the ABI changed" "the change breaks the ABI")
if(status MATCHES "^[0-9]+$")
    foreach(bit word IN ZIP_LISTS bits words)
        math(EXPR set "${status} & ${bit}")
        if(NOT set EQUAL 0)
            list(APPEND meaning "${word}")
        endif()
    endforeach()
endif()
list(JOIN meaning ", " meaning)
message(FATAL_ERROR "the ABI of ${LIBRARY} is not that of the baseline ${BASELINE}: abidiff exited "
    "${status} (${meaning}):\n${report}\n"
    "An addition is a new minor version: update the baseline (the target abi-baseline). "
    "A break is a new major version and SONAME. HACKING.md says how.")
