# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies the figures of FIXTURE into WORK, edits the file FILE of the copy
# (relative to it) by replacing each match of the regular expression FROM with
# TO, or deletes it when FROM is DELETE, or leaves it when FROM is -, and runs
# the gatherer GATHERER on the copy, with SOURCE_DIR, VERSION and COMMIT as
# given. Fails as the gatherer fails, or when the edit matched nothing, so
# that no case passes on a copy that was never changed; and, with CELL set,
# unless the page differs from FIXTURE/page.txt exactly in the cell that
# CELL names as "section heading|first cell of the row|column's label", or,
# with CELL empty, in nothing.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK} PATTERN page.txt EXCLUDE)
set(target ${WORK}/${FILE})
if(FROM STREQUAL "-")
elseif(NOT EXISTS ${target})
    message(FATAL_ERROR "scratch: ${FIXTURE}/${FILE} is not there to edit")
elseif(FROM STREQUAL "DELETE")
    file(REMOVE ${target})
else()
    file(READ ${target} text)
    if(NOT text MATCHES "${FROM}")
        message(FATAL_ERROR "scratch: nothing in ${target} matches ${FROM}")
    endif()
    string(REGEX REPLACE "${FROM}" "${TO}" text "${text}")
    file(WRITE ${target} "${text}")
endif()
# The gatherer sees neither CI's environment nor a git checkout.
unset(ENV{ARRAY_SEARCH_CI})
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DBUILD_ROOT=${WORK} -DVERSION=${VERSION}
        -DCOMMIT=${COMMIT} -DOUTPUT=${WORK}/page.md -P ${GATHERER}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scratch: the gatherer failed (${status}) on ${WORK}, with ${FILE} edited")
endif()
if(NOT DEFINED CELL)
    return()
endif()

# Splits a page into its lines, each with its section's heading, and a row
# into its cells; [ ] and ; stand in for themselves.
function(page_lines out file)
    file(READ ${file} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(cells out row)
    string(REGEX MATCH "\\| (.*) \\|$" row "${row}")
    set(row "${CMAKE_MATCH_1}")
    string(REPLACE " | " ";" row "${row}")
    set(${out} "${row}" PARENT_SCOPE)
endfunction()

page_lines(expected ${FIXTURE}/page.txt)
page_lines(made ${WORK}/page.md)
list(LENGTH expected expected_count)
list(LENGTH made made_count)
if(NOT expected_count EQUAL made_count)
    message(FATAL_ERROR "scratch: the page has ${made_count} lines, ${FIXTURE}/page.txt ${expected_count}:\n"
        "diff ${FIXTURE}/page.txt ${WORK}/page.md")
endif()
set(changed "")
set(heading "")
set(labels "")
math(EXPR last "${expected_count} - 1")
foreach(i RANGE ${last})
    list(GET expected ${i} want)
    list(GET made ${i} got)
    if(want MATCHES "^## (.*)$")
        set(heading "${CMAKE_MATCH_1}")
        set(labels "")
    elseif(want MATCHES "^\\| " AND labels STREQUAL "")
        cells(labels "${want}")
    endif()
    if(want STREQUAL got)
        continue()
    endif()
    if(NOT want MATCHES "^\\| " OR NOT got MATCHES "^\\| ")
        list(APPEND changed "line ${i}: '${want}' became '${got}'")
        continue()
    endif()
    cells(want_cells "${want}")
    cells(got_cells "${got}")
    list(GET want_cells 0 row_name)
    foreach(label want_cell got_cell IN ZIP_LISTS labels want_cells got_cells)
        if(NOT "${want_cell}" STREQUAL "${got_cell}")
            list(APPEND changed "${heading}|${row_name}|${label}")
        endif()
    endforeach()
endforeach()
string(REPLACE "<open>" "[" changed "${changed}")
string(REPLACE "<close>" "]" changed "${changed}")
if(NOT changed STREQUAL CELL)
    list(JOIN changed "\n  " changed)
    message(FATAL_ERROR "scratch: with ${FILE} edited, the page should differ from ${FIXTURE}/page.txt in the"
        " cell '${CELL}' alone, but differs in:\n  ${changed}")
endif()
message(STATUS "scratch: with ${FILE} edited, the page differs in '${CELL}' alone")
