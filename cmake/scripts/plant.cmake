# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# A helper for the tests that show a check refusing a fault in a copy of the
# module: plant_fault(VAR NAME [FILE]) plants the fault NAME of the catalogue,
# faults.cmake, in the text of src/array_search.cpp that VAR holds, or of the
# module's file FILE (src/array_search.h, say). It stops, saying so, when the
# text that the fault replaces is no longer there, so that no refusal test
# passes on a fault that was never planted.
include_guard(GLOBAL)
set(ARRAY_SEARCH_FAULTS ${CMAKE_CURRENT_LIST_DIR}/faults.cmake)

# Records one fault of the catalogue: when NAME is the one asked for, sets
# fault_from and fault_to in the scope of plant_fault().
function(array_search_fault name from to)
    if(name STREQUAL wanted)
        set(fault_from "${from}" PARENT_SCOPE)
        set(fault_to "${to}" PARENT_SCOPE)
    endif()
endfunction()

function(plant_fault var name)
    set(file src/array_search.cpp)
    if(ARGC GREATER 2)
        set(file "${ARGV2}")
    endif()
    set(wanted "${name}")
    unset(fault_from)
    include(${ARRAY_SEARCH_FAULTS})
    if(NOT DEFINED fault_from)
        message(FATAL_ERROR "plant_fault: the catalogue ${ARRAY_SEARCH_FAULTS} has no fault '${name}'")
    endif()
    string(FIND "${${var}}" "${fault_from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the fault '${name}': ${file} no longer holds the text that it replaces:\n${fault_from}")
    endif()
    string(REPLACE "${fault_from}" "${fault_to}" text "${${var}}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
