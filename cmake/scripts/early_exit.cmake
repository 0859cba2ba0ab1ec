# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The early exit of ArraySearch__contains, as the counts of instructions
# (tests/boards/instructions/) and of cycles (ports/arduino-uno/cycles/) hold
# it: a search that stops at the first match takes, for a match at position
# 0, at most half its worst case, the half rounded down.
#
#   array_search_early_exit(OUT UNIT BEST BEST_CASE WORST WORST_CASE)
#
# sets OUT to empty when BEST is at most half WORST, and otherwise to the
# failure, naming the counts in UNIT (instructions, cycles) and their cases.
# tests/boards/ holds it to a table of counts at either side of the half.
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
