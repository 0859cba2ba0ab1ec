# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The trace's rows for the datasheet follow the sources: runs the trace's
# check (scratch.cmake) on two scratch copies of the files that it reads, one
# as they are and one with FROM replaced by TO in FILE, each writing its
# figures into a figures/ of its own, and fails unless the two trace.txt
# differ in exactly one cell, the column KEY of the requirement ID's row.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SOURCE_DIR WORK FILE FROM TO ID KEY)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "row: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
foreach(copy IN ITEMS before after)
    set(figures ${WORK}/${copy}-figures)
    file(CONFIGURE OUTPUT ${figures}/context.cmake @ONLY CONTENT [[
set(ARRAY_SEARCH_FIGURES_DIR [=[@figures@]=])
set(ARRAY_SEARCH_FIGURES_VERSION 0.0.0)
set(ARRAY_SEARCH_FIGURES_WORKFLOW test)
set(ARRAY_SEARCH_FIGURES_SOURCE_DIR [=[@WORK@]=])
set(ARRAY_SEARCH_FIGURES_GIT "")
include([=[@SOURCE_DIR@/tests/support/figures.cmake]=])
]])
    set(to "${FROM}")
    if(copy STREQUAL "after")
        set(to "${TO}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DWORK=${WORK}/${copy} -DFILE=${FILE}
            "-DFROM=${FROM}" "-DTO=${to}" -DFIGURES=${figures} -P ${CMAKE_CURRENT_LIST_DIR}/scratch.cmake
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "row: the trace's check failed on the copy ${copy} the change:\n${out}")
    endif()
    file(STRINGS ${figures}/trace.txt lines_${copy} REGEX "^row trace ")
endforeach()
include(${SOURCE_DIR}/tests/support/figures.cmake)
set(changed "")
foreach(before after IN ZIP_LISTS lines_before lines_after)
    string(REGEX REPLACE "^row trace \\| (.*) \\|$" "\\1" before "${before}")
    string(REGEX REPLACE "^row trace \\| (.*) \\|$" "\\1" after "${after}")
    string(REPLACE " | " ";" before "${before}")
    string(REPLACE " | " ";" after "${after}")
    list(GET before 0 requirement)
    foreach(key was is IN ZIP_LISTS ARRAY_SEARCH_SECTION_trace_KEYS before after)
        if(NOT "${was}" STREQUAL "${is}")
            list(APPEND changed "${requirement}|${key}")
        endif()
    endforeach()
endforeach()
list(LENGTH lines_before rows_before)
list(LENGTH lines_after rows_after)
if(NOT rows_before EQUAL rows_after OR NOT changed STREQUAL "`${ID}`|${KEY}")
    message(FATAL_ERROR "row: with ${FILE} changed, the trace's rows (${rows_before}, then ${rows_after}) should"
        " differ in the cell ${KEY} of ${ID} alone, but differ in: ${changed}")
endif()
message(STATUS "row: with ${FILE} changed, the trace's rows differ in the cell ${KEY} of ${ID} alone")
