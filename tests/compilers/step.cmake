# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# One compile or link of a program of this folder, run by the build: fails
# when the compiler fails, and when it says anything at all, except lines that
# match ALLOW, a regular expression that a row of the table gives for what a
# compiler's own start files make its linker say.
#
#   cmake -DALLOW=regex -P step.cmake -- COMMAND...
cmake_minimum_required(VERSION 3.25)
set(command "")
set(seen OFF)
foreach(i RANGE ${CMAKE_ARGC})
    if(seen)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(seen ON)
    endif()
endforeach()
list(POP_BACK command)
execute_process(COMMAND ${command} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
list(JOIN command " " shown)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${shown}\n${out}")
endif()
string(REGEX REPLACE "\n$" "" out "${out}")
if(NOT out STREQUAL "")
    string(REPLACE ";" "\\;" out "${out}")
    string(REPLACE "\n" ";" lines "${out}")
    foreach(line IN LISTS lines)
        if(ALLOW STREQUAL "" OR NOT line MATCHES "${ALLOW}")
            message(FATAL_ERROR "${shown}\nsaid what no row allows: ${line}")
        endif()
    endforeach()
endif()
