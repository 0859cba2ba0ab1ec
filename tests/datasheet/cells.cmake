# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Every figure of a row of the datasheet lands in its own column: for each
# column of each section below, a row made by array_search_figure_row() with
# that figure changed differs from the row without the change in that cell
# alone, and that cell lies under the label given here, in the head of the
# section's table (array_search_section_head()), whatever the order in which
# the cells are given. The labels are the page's
# contract, written here apart from tests/support/figures.cmake, which declares them;
# a new column is a line here.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/tests/support/figures.cmake)

# Section, then each column's key and the label it must stand under.
set(footprint board "board" code "code (.text)" data "initialised RAM (.data)" bss "zeroed RAM (.bss)"
    stack.INITIALISATION "stack: `INITIALISATION`" stack.get "stack: `get`" stack.add "stack: `add`"
    stack.contains "stack: `contains`" program.code "whole program: code" program.data "whole program: .data"
    program.bss "whole program: .bss" workflow "workflow" compiler "compiler")
set(hook board "board" code "code (.text)" data "initialised RAM (.data)" bss "zeroed RAM (.bss)"
    beyond "code beyond the default build" stack.INITIALISATION "stack: `INITIALISATION`"
    stack.get "stack: `get`" stack.add "stack: `add`" stack.contains "stack: `contains`"
    workflow "workflow" compiler "compiler")
set(windows target "target" code "module: code" data "module: data" bss "module: zeroed (.bss)"
    dll.code "DLL: code" dll.data "DLL: data" dll.bss "DLL: zeroed (.bss)" workflow "workflow" compiler "compiler")
set(compilers row "row" compiler "compiler" code "module: code" data "module: data" workflow "workflow")
set(cycles board "board" operation "operation" best "best case: cycles" best.case "best case"
    worst "worst case: cycles" worst.case "worst case" workflow "workflow")
set(instructions board "board" operation "operation" best "best case: instructions" best.case "best case"
    worst "worst case: instructions" worst.case "worst case" budget "budget: instructions" workflow "workflow")
set(proof proved "goals proved" goals "goals" workflow "workflow")
set(coverage measure "measure" covered "covered" of "of" share "share" workflow "workflow")
set(trace requirement "requirement" tests "tests" goals "goals" decisions "MC/DC decisions" workflow "workflow")
set(misra rule "rule" findings "findings" workflow "workflow")
set(tests workflow "workflow" passed "passed" skipped "skipped" tools "tools")
set(tools tool "tool" made "made")
set(sections footprint hook windows compilers cycles instructions proof coverage trace misra tests tools)

set(failures "")
if(NOT sections STREQUAL ARRAY_SEARCH_SECTIONS)
    string(APPEND failures "the sections are ${ARRAY_SEARCH_SECTIONS}, not ${sections}\n")
endif()
# The cells of a row of the table, "| a | b |".
function(cells out row)
    string(REGEX MATCH "\\| (.*) \\|$" row "${row}")
    set(row "${CMAKE_MATCH_1}")
    string(REPLACE " | " ";" row "${row}")
    set(${out} "${row}" PARENT_SCOPE)
endfunction()
foreach(section IN LISTS sections)
    array_search_section_head(head ${section})
    string(REGEX MATCH "\n\\|[^\n]*\\|\n" labels "${head}")
    string(STRIP "${labels}" labels)
    cells(labels "${labels}")
    set(keys "")
    set(base "")
    set(columns ${${section}})
    # Given last column first, so that the row's order is the section's, not
    # the order in which a check names its cells.
    while(columns)
        list(POP_FRONT columns key label)
        list(APPEND keys ${key})
        list(PREPEND base ${key} "figure-${key}")
    endwhile()
    array_search_figure_row(before ${section} ${base})
    cells(before_cells "${before}")
    set(columns ${${section}})
    while(columns)
        list(POP_FRONT columns key label)
        set(changed ${base})
        list(FIND changed "figure-${key}" at)
        list(REMOVE_AT changed ${at})
        list(INSERT changed ${at} "changed")
        array_search_figure_row(after ${section} ${changed})
        cells(after_cells "${after}")
        set(differing "")
        foreach(column before_cell after_cell IN ZIP_LISTS labels before_cells after_cells)
            if(NOT before_cell STREQUAL after_cell)
                list(APPEND differing "${column}")
            endif()
        endforeach()
        if(NOT differing STREQUAL label)
            string(APPEND failures "${section}: the figure ${key} changed the cells under '${differing}', not"
                " under '${label}' alone\n")
        endif()
    endwhile()
endforeach()
if(failures)
    message(FATAL_ERROR "cells: ${failures}")
endif()
message(STATUS "cells: each figure of each section lands under its own label")
