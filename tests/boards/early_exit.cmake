# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The test boards.early-exit-threshold: the rule of the early exit
# (cmake/scripts/early_exit.cmake), which the boards' counts of instructions
# and cycles apply, on counts at either side of the half of each board's worst
# case today, an even one and an odd one: the half passes, one more fails.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/early_exit.cmake)
# Each case: best, worst, and whether the rule lets it pass.
set(cases
    17 34 pass   18 34 fail   0 34 pass   34 34 fail
    12 25 pass   13 25 fail
    101 203 pass 102 203 fail)
set(wrong "")
while(cases)
    list(POP_FRONT cases best worst verdict)
    array_search_early_exit(failure counts ${best} best ${worst} worst)
    if(failure)
        set(got fail)
    else()
        set(got pass)
    endif()
    if(NOT got STREQUAL verdict)
        string(APPEND wrong "\n  a best case of ${best} against a worst of ${worst} should ${verdict}, but"
            " the rule says: ${got} ${failure}")
    endif()
endwhile()
if(wrong)
    message(FATAL_ERROR "early exit: the rule does not take half the worst case as its threshold:${wrong}")
endif()
message(STATUS "early exit: the rule takes half the worst case, rounded down, as its threshold")
