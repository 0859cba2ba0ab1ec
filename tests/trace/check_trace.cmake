# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The test trace.both-ways: the trace of docs/requirements.md read from the
# sources of SOURCE_DIR (tests/support/trace.cmake), which fails, naming each
# broken link, unless every requirement is verified by a test, and by a named
# contract clause where its method says proof, and every test, goal and
# decision that names a requirement names one that the page has. With FIGURES
# set to the build's figures/, it then writes the matrix for the datasheet
# (tests/support/figures.cmake) as trace.txt: a row of its section trace a
# requirement, with its tests, goals and decisions.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "check_trace: SOURCE_DIR is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../support/trace.cmake)

array_search_trace_read(${SOURCE_DIR})
list(LENGTH trace_requirements count)
if(trace_errors)
    list(LENGTH trace_errors broken)
    list(JOIN trace_errors "\n  " shown)
    message(FATAL_ERROR "trace: ${broken} broken links between docs/requirements.md and its evidence in"
        " ${SOURCE_DIR}:\n  ${shown}")
endif()
array_search_trace_rows(rows ${SOURCE_DIR})
foreach(row IN LISTS rows)
    message(STATUS "${row}")
endforeach()
message(STATUS "trace: each of the ${count} requirements is verified, and all evidence names requirements that exist")
# The matrix, a row of the datasheet's trace a requirement: each name in
# backquotes, "none" where nothing names it.
if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    set(figure_rows "")
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" fields "${row}")
        set(cells "")
        foreach(key field IN ZIP_LISTS ARRAY_SEARCH_TRACE_COLUMNS fields)
            if(field STREQUAL "")
                set(field none)
            else()
                string(REPLACE ", " "`, `" field "${field}")
                set(field "`${field}`")
            endif()
            list(APPEND cells ${key} "${field}")
        endforeach()
        array_search_figure_row(figure_row trace ${cells} workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
        list(APPEND figure_rows "${figure_row}")
    endforeach()
    array_search_write_figures(trace ROW ${figure_rows})
endif()
