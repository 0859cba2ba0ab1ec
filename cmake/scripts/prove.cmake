# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Proves the module's contracts with Frama-C's WP (z3 and cvc4 through Why3),
# with run-time error checks (-wp-rte), and fails unless every goal is proved.
#
#   FRAMA_C    the frama-c program
#   WHY3CONFIG the Why3 configuration that lists the provers
#   UNIT       the C unit to prove, which includes the module's source
#   MODULE_DIR the module's source directory
#   EXPORT_DIR the directory of the generated export header
#   FAULT      when set, the name of a fault to plant: the module's source
#              SOURCE is copied to WORK with that fault, found first on the
#              include path, and the proof must then fail
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/plant.cmake)

set(includes ${MODULE_DIR} ${EXPORT_DIR})
# Every goal of the sound source is proved in well under a second; a goal of a
# faulty one may never be, and need not be waited for as long.
set(timeout 10)
if(DEFINED FAULT)
    # Each fault: the text in the module's source, and what replaces it.
    if(FAULT STREQUAL "skipped-position")
        set(from "        ArraySearch__aa[i] = i;\n")
        set(to "        if (i != 5) {\n            ArraySearch__aa[i] = i;\n        }\n")
    elseif(FAULT STREQUAL "wrong-initial-value")
        set(from "        ArraySearch__aa[i] = i;\n")
        set(to "        ArraySearch__aa[i] = i + 1;\n")
    elseif(FAULT STREQUAL "search-misses-last")
        set(from "    for (int32_t i = 0; i <= last_index; ++i) {\n        if (ArraySearch__aa[i] == value) {")
        set(to "    for (int32_t i = 0; i < last_index; ++i) {\n        if (ArraySearch__aa[i] == value) {")
    elseif(FAULT STREQUAL "write-past-index")
        set(from "    ArraySearch__aa[index] = value;\n")
        set(to "    ArraySearch__aa[index + 1] = value;\n")
    else()
        message(FATAL_ERROR "prove: unknown FAULT '${FAULT}'")
    endif()
    file(READ ${SOURCE} text)
    plant_fault(text "prove: the fault '${FAULT}'" "${from}" "${to}")
    file(WRITE ${WORK}/array_search.cpp "${text}")
    list(PREPEND includes ${WORK})
    set(timeout 2)
endif()

list(TRANSFORM includes PREPEND -I)
list(JOIN includes " " cpp_args)
# -wp-check-memory-model turns the typed memory model's hypotheses (that out
# is separate from the table, as each contract requires) into goals at every
# call, so that none is assumed unproved.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WHY3CONFIG=${WHY3CONFIG}
        ${FRAMA_C} -cpp-extra-args=${cpp_args} ${UNIT}
        -wp -wp-rte -wp-check-memory-model -wp-prover z3,cvc4 -wp-timeout ${timeout}
        -then -report-classify -report-unclassified-unknown ERROR -report-unclassified-invalid ERROR
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT log MATCHES "Proved goals: *([0-9]+) / ([0-9]+)")
    message(FATAL_ERROR "prove: frama-c proved nothing (${status}):\n${log}")
endif()
set(proved ${CMAKE_MATCH_1})
set(goals ${CMAKE_MATCH_2})
string(REGEX MATCHALL "\\[(Failed|Timeout|Unknown|Stepout)\\] Goal [^\n]+" unproved "${log}")
list(JOIN unproved "\n  " unproved)

if(DEFINED FAULT)
    if(status EQUAL 0 AND proved EQUAL goals)
        message(FATAL_ERROR "prove: all ${goals} goals proved with the fault '${FAULT}' planted:\n${log}")
    endif()
    message(STATUS "with the fault '${FAULT}', ${proved} of ${goals} goals proved; not proved:\n  ${unproved}")
elseif(NOT status EQUAL 0 OR NOT proved EQUAL goals)
    message(FATAL_ERROR "prove: ${proved} of ${goals} goals proved; not proved:\n  ${unproved}\n\n${log}")
else()
    message(STATUS "proved all ${goals} goals")
endif()
