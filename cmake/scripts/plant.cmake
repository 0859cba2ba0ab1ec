# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# A helper for the tests that show a check refusing a fault in a copy of the
# module: plant_fault(VAR WHAT FROM TO) replaces the text FROM in the string
# that VAR holds by TO, and stops, saying so, when FROM is no longer there, so
# that no refusal test passes on a fault that was never planted. WHAT names the
# fault in that message.
include_guard()

function(plant_fault var what from to)
    string(FIND "${${var}}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: src/array_search.cpp no longer holds the text that the fault replaces:\n${from}")
    endif()
    string(REPLACE "${from}" "${to}" text "${${var}}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
