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
#   FIGURES    when set, the build's figures/, where the goals proved are
#              written for the datasheet (tests/support/figures.cmake)
#   FAULT      when set, the name of a fault of faults.cmake to plant: the
#              module's source SOURCE is copied to WORK with that fault, found
#              first on the include path
#   HOOK       when ON, the hook build's proof: the unit is compiled with
#              ARRAY_SEARCH_PROOF_HOOK, and the module's source (or its
#              planted copy) is copied to WORK with each contract's
#              "requires in_table: P;", the index within the table, made
#              "behavior inside: assumes in_table: P;", so that the contract's
#              other clauses are that behaviour's, which the unit completes
#              with the behaviour outside the table
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/faults.cmake)

set(includes ${MODULE_DIR} ${EXPORT_DIR})
# Every goal of the sound source is proved in well under a second; a goal of a
# faulty one may never be, and need not be waited for as long.
set(timeout 10)
if(DEFINED FAULT)
    file(READ ${SOURCE} text)
    plant_fault(text ${FAULT})
    file(WRITE ${WORK}/array_search.cpp "${text}")
    list(PREPEND includes ${WORK})
    set(timeout 2)
endif()
set(defines "")
if(HOOK)
    if(NOT DEFINED FAULT)
        file(READ ${MODULE_DIR}/array_search.cpp text)
    endif()
    # get's and add's contracts, and no other, require an index in the table.
    string(REGEX MATCHALL "requires in_table:" found "${text}")
    list(LENGTH found count)
    if(NOT count EQUAL 2)
        message(FATAL_ERROR "prove: the module's source holds ${count} clauses 'requires in_table:', not two,"
            " one each in the contracts of get and add, which the hook build's proof makes its behavior inside")
    endif()
    string(REGEX REPLACE "requires in_table: ([^;]*);" "behavior inside:\n    assumes in_table: \\1;" text "${text}")
    file(WRITE ${WORK}/array_search.cpp "${text}")
    list(PREPEND includes ${WORK})
    list(REMOVE_DUPLICATES includes)
    set(defines -DARRAY_SEARCH_PROOF_HOOK)
endif()

list(TRANSFORM includes PREPEND -I)
list(JOIN includes " " cpp_args)
string(JOIN " " cpp_args ${defines} ${cpp_args})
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

set(planted "")
if(HOOK)
    set(planted " of the hook build")
endif()
if(DEFINED FAULT)
    string(APPEND planted " with the fault '${FAULT}' planted")
endif()
if(NOT status EQUAL 0 OR NOT proved EQUAL goals)
    message(FATAL_ERROR "prove: ${proved} of ${goals} goals proved${planted}; not proved:\n  ${unproved}\n\n${log}")
endif()
message(STATUS "proved all ${goals} goals${planted}")

# The figures, for the datasheet, when FIGURES names the build's figures/: the
# goals proved, and the prover's tools by their versions.
if(DEFINED FIGURES AND NOT DEFINED FAULT AND NOT HOOK)
    include(${FIGURES}/context.cmake)
    array_search_tool_version(frama_c ${FRAMA_C} -version)
    set(tools "${frama_c}")
    foreach(tool IN ITEMS why3 z3 cvc4)
        find_program(tool_${tool} ${tool} REQUIRED)
        array_search_tool_version(version ${tool_${tool}})
        list(APPEND tools "${version}")
    endforeach()
    array_search_figure_row(row proof proved ${proved} goals ${goals} workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
    array_search_write_figures(proof TOOL ${tools} ROW "${row}")
endif()
