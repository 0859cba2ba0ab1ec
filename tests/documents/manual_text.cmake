# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, printing both, unless the manual page's writer of roff text
# (cmake/manual.cmake) makes of the plain file INPUT exactly EXPECTED, a
# file checked by hand, with the last newline added back.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/manual.cmake)
array_search_roff_text(roff ${INPUT})
file(READ ${EXPECTED} expected)
if(NOT "${roff}\n" STREQUAL expected)
    message(FATAL_ERROR "manual_text: the roff text of ${INPUT} is\n${roff}\nnot as in ${EXPECTED}:\n${expected}")
endif()
message(STATUS "manual_text: ${INPUT} becomes ${EXPECTED}")
