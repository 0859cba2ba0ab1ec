# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# A check for the refusal helper's own tests, run by the helper:
#
#   cmake -DPRINT=text [-DFAIL=ON] -P check.cmake [-- argument...]
#
# prints PRINT, and exits 1 when FAIL is set, 0 otherwise. With arguments
# after --, it first compares them with the ones that its test gives the
# helper, "a;b", "two words" and "plain" (the empty one dropped on the way),
# and prints how they differ when they do, so that PRINT no longer stands
# alone in its output.
cmake_minimum_required(VERSION 3.25)
set(given "")
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    if(after_dashes)
        string(REPLACE ";" "<semicolon>" argument "${CMAKE_ARGV${i}}")
        list(APPEND given "[${argument}]")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes ON)
    endif()
endforeach()
if(after_dashes)
    set(expected "[a<semicolon>b]" "[two words]" "[plain]")
    if(NOT given STREQUAL expected)
        list(JOIN given " " given)
        list(JOIN expected " " expected)
        message(FATAL_ERROR "check: its arguments are ${given}, not ${expected}")
    endif()
endif()
if(FAIL)
    message(FATAL_ERROR "${PRINT}")
endif()
message("${PRINT}")
