# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The trace's check on a scratch copy of the files that it reads, with one
# change planted, for the refusal tests of tests/trace/: copies them from
# SOURCE_DIR to WORK, replaces FROM with TO in the copy of FILE, stopping if
# FILE no longer holds FROM, so that no refusal passes on a change never made,
# or, with FROM empty, writes TO as FILE, a new file of the copy; and runs
# check_trace.cmake on the copy.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SOURCE_DIR WORK FILE FROM TO)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "scratch: ${var} is not set")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../support/trace.cmake)
file(REMOVE_RECURSE ${WORK})
array_search_trace_files(files ${SOURCE_DIR})
foreach(file IN LISTS files)
    get_filename_component(dir ${WORK}/${file} DIRECTORY)
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${dir})
endforeach()
if(FROM STREQUAL "")
    if(EXISTS ${WORK}/${FILE})
        message(FATAL_ERROR "scratch: ${FILE} is already there, not a new file")
    endif()
    set(text "${TO}")
else()
    file(READ ${WORK}/${FILE} text)
    string(FIND "${text}" "${FROM}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "scratch: ${FILE} no longer holds the text to replace:\n${FROM}")
    endif()
    string(REPLACE "${FROM}" "${TO}" text "${text}")
endif()
file(WRITE ${WORK}/${FILE} "${text}")
set(SOURCE_DIR ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/check_trace.cmake)
