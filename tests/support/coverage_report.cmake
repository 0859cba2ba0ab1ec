# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The coverage target's report: runs gcovr (GCOVR) with the arguments after
# --, prints its report, and fails when gcovr fails, as it does when a share
# falls under its --fail-under-line or --fail-under-branch. With FIGURES set to
# the build's figures/ and COMPILER to the compiler, it then writes the lines
# and branches covered, of how many, and the share, for the datasheet
# (tests/support/figures.cmake), from gcovr's --print-summary.
cmake_minimum_required(VERSION 3.25)
set(arguments "")
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    if(after_dashes)
        list(APPEND arguments "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes ON)
    endif()
endforeach()
execute_process(COMMAND ${GCOVR} ${arguments} --print-summary
    OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE status)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}${errors}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "coverage: gcovr failed (${status}): every line and branch of src/ must be covered")
endif()

if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    set(rows "")
    foreach(measure IN ITEMS lines branches)
        if(NOT report MATCHES "\n${measure}: ([0-9.]+%) \\(([0-9]+) out of ([0-9]+)\\)")
            message(FATAL_ERROR "coverage: gcovr's summary has no line \"${measure}: N% (N out of N)\"")
        endif()
        array_search_figure_row(row coverage measure "${measure} of `src/` (gcovr)" covered ${CMAKE_MATCH_2}
            of ${CMAKE_MATCH_3} share ${CMAKE_MATCH_1} workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
        list(APPEND rows "${row}")
    endforeach()
    array_search_tool_version(gcovr ${GCOVR})
    array_search_tool_version(compiler ${COMPILER})
    array_search_write_figures(coverage TOOL "${gcovr}" "${compiler}" ROW ${rows})
endif()
