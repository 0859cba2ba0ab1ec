# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The test boards.count-rules: the rules that the boards' counts of
# instructions and cycles are held to (tests/support/counts.cmake), on counts
# at either side of each limit, about today's figures: the early exit's half
# of the worst case, rounded down, of an even and an odd one; and a budget's
# slack over the worst case, rounded, one at least.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/counts.cmake)
# Each case: best, worst, and whether the early exit passes.
set(early_exits
    17 34 pass   18 34 fail   0 34 pass   34 34 fail
    12 25 pass   13 25 fail
    101 203 pass 102 203 fail)
# Each case: budget, worst, slack in percent, and whether the budget passes.
set(budgets
    37 34 10 pass   38 34 10 fail   5 4 10 pass   6 4 10 fail   4 3 10 pass   5 3 10 fail
    28 25 10 pass   29 25 10 fail   34 34 10 pass
    207 203 2 pass  208 203 2 fail  24 23 2 pass  25 23 2 fail)
set(wrong "")
# Notes a case whose verdict, by the failure that the rule gave, is not the one expected.
function(verdict failure expected what)
    set(got pass)
    if(failure)
        set(got fail)
    endif()
    if(NOT got STREQUAL expected)
        set(wrong "${wrong}\n  ${what} should ${expected}, but the rule says: ${got} ${failure}" PARENT_SCOPE)
    endif()
endfunction()
while(early_exits)
    list(POP_FRONT early_exits best worst expected)
    array_search_early_exit(failure counts ${best} best ${worst} worst)
    verdict("${failure}" ${expected} "a best case of ${best} against a worst of ${worst}")
endwhile()
while(budgets)
    list(POP_FRONT budgets budget worst slack expected)
    array_search_budget_slack(failure counts KEY ${budget} ${worst} ${slack})
    verdict("${failure}" ${expected} "a budget of ${budget} over a worst case of ${worst}, with ${slack}% of slack,")
endwhile()
if(wrong)
    message(FATAL_ERROR "counts: the rules do not hold their limits:${wrong}")
endif()
message(STATUS "counts: the early exit takes half the worst case, rounded down, as its limit, and a budget"
    " its worst case and the slack, rounded, one at least")
