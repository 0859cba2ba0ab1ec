# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The rules that the counts of the boards' calls are held to: the early exit
# of ArraySearch__contains, as the counts of instructions
# (tests/boards/instructions/) and of cycles (tests/boards/cycles/) hold
# it: a search that stops at the first match takes, for a match at position
# 0, at most half its worst case, the half rounded down.
#
#   array_search_early_exit(OUT UNIT BEST BEST_CASE WORST WORST_CASE)
#
# sets OUT to empty when BEST is at most half WORST, and otherwise to the
# failure, naming the counts in UNIT (instructions, cycles) and their cases.
# Beside it, the budgets of the same counts:
#
#   array_search_budget_slack(OUT UNIT KEY BUDGET WORST SLACK)
#
# sets OUT to empty when BUDGET, the budget KEY, is at most WORST and SLACK
# percent more, rounded, WORST + 1 at least, and otherwise to the failure, a
# line: a budget raised within its slack would let a slower module pass.
# boards.count-rules (tests/boards/counts.cmake) holds both to counts at
# either side of their limits. For the scripts that count:
#
#   array_search_expected_counts(UNIT PROGRAM EXPECTED ACTUAL SAVE CHANGED_BY)
#
# fails unless ACTUAL, the text of the counts of PROGRAM, is the file
# EXPECTED less its comment lines; on a mismatch it writes ACTUAL to SAVE and
# names both, and CHANGED_BY, what else changes the counts than the module;
#
#   array_search_budgets_hold(UNIT PROGRAM SLACK OPERATION...)
#
# fails unless each OPERATION's budget, BUDGET_KEY of the caller (KEY the
# operation in capitals), holds to its worst case, worst_OPERATION of the
# caller, and SLACK, by array_search_budget_slack().
include_guard(GLOBAL)

function(array_search_early_exit out unit best best_case worst worst_case)
    foreach(count IN ITEMS best worst)
        if(NOT "${${count}}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "array_search_early_exit: the ${count} case is '${${count}}', not a count")
        endif()
    endforeach()
    math(EXPR half "${worst} / 2")
    set(failure "")
    if(best GREATER half)
        string(CONCAT failure "ArraySearch__contains takes ${best} ${unit} at best (${best_case}),"
            " more than half its worst case of ${worst} (${worst_case}): it does not stop at the first match")
    endif()
    set(${out} "${failure}" PARENT_SCOPE)
endfunction()

function(array_search_budget_slack out unit key budget worst slack)
    foreach(number IN ITEMS budget worst slack)
        if(NOT "${${number}}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "array_search_budget_slack: the ${number} of ${key} is '${${number}}', not a number")
        endif()
    endforeach()
    math(EXPR most "(${worst} * (100 + ${slack}) + 50) / 100")
    if(most LESS_EQUAL worst)
        math(EXPR most "${worst} + 1")
    endif()
    set(failure "")
    if(budget GREATER most)
        string(CONCAT failure "  the budget ${key}=${budget} is over today's worst case of ${worst} ${unit} and its"
            " slack of ${slack}%, ${most}: lower it, or raise the slack where the budgets are checked\n")
    endif()
    set(${out} "${failure}" PARENT_SCOPE)
endfunction()

function(array_search_expected_counts unit program expected_file actual save changed_by)
    set(expected "")
    if(EXISTS ${expected_file})
        file(READ ${expected_file} expected)
    endif()
    string(REGEX REPLACE "(^|\n)#[^\n]*" "" expected "${expected}")
    string(REGEX REPLACE "^\n+" "" expected "${expected}")
    if(NOT actual STREQUAL expected)
        file(WRITE ${save} "${actual}")
        string(REPLACE "\n" "\n  " want "  ${expected}")
        string(REPLACE "\n" "\n  " got "  ${actual}")
        message(FATAL_ERROR "${unit} of ${program}: the counts are not those of ${expected_file}; a change"
            " of the module or of ${changed_by} that changes them changes that file too (the counts"
            " are in ${save}). Expected:\n${want}\ncounted:\n${got}")
    endif()
    message(STATUS "${unit}: every count is that of ${expected_file}")
endfunction()

function(array_search_budgets_hold unit program slack)
    set(failures "")
    foreach(operation IN LISTS ARGN)
        string(TOUPPER ${operation} key)
        array_search_budget_slack(failure ${unit} ${key} "${BUDGET_${key}}" ${worst_${operation}} "${slack}")
        string(APPEND failures "${failure}")
    endforeach()
    if(failures)
        message(FATAL_ERROR "${unit} of ${program}:\n${failures}")
    endif()
endfunction()
