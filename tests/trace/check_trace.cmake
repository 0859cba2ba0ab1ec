# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The test trace.both-ways: the trace of docs/requirements.md read from the
# sources of SOURCE_DIR (cmake/scripts/trace.cmake), which fails, naming each
# broken link, unless every requirement is verified by a test, and by a named
# contract clause where its method says proof, and every test, goal and
# decision that names a requirement names one that the page has. With FIGURES
# set to the build's figures/, it then writes the matrix for the datasheet
# (cmake/figures.cmake) as trace.txt: a figure "requirement.ID" a row, its
# value "tests|goals|decisions".
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "check_trace: SOURCE_DIR is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/trace.cmake)

array_search_trace_read(${SOURCE_DIR})
list(LENGTH trace_requirements count)
if(trace_errors)
    list(LENGTH trace_errors broken)
    list(JOIN trace_errors "\n  " shown)
    message(FATAL_ERROR "trace: ${broken} broken links between docs/requirements.md and its evidence in"
        " ${SOURCE_DIR}:\n  ${shown}")
endif()
array_search_trace_rows(rows ${SOURCE_DIR})
set(figures "")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(POP_FRONT fields id)
    list(JOIN fields "|" value)
    list(APPEND figures "requirement.${id} ${value}")
    message(STATUS "${row}")
endforeach()
message(STATUS "trace: each of the ${count} requirements is verified, and all evidence names requirements that exist")
if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    array_search_write_figures(trace FIGURE ${figures})
endif()
