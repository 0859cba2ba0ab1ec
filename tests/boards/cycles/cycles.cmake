# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The cycles of each operation on the ATmega328P: runs the cycle harness on a
# board program (tests/boards/cycles/) and checks or prints its counts.
# Each count runs from the call to the return, on simavr at 16 MHz; an
# operation's worst case is its largest count over the cases that the board
# program runs. The first case is a routine of known length, which every mode
# requires to be counted exactly, so that a count that gains or loses cycles
# at a call's ends is refused before any figure.
#
#   HARNESS  the harness's build tree, as the test boards.cycles.harness leaves it
#   PROGRAM  the board program
#   INPUTS   instead of the two above, a file that sets them (the build's
#            cycles-inputs.cmake)
#   MODE     budget      fails unless each operation's worst case is at most
#                        BUDGET_INITIALISATION, BUDGET_GET, BUDGET_ADD and
#                        BUDGET_CONTAINS cycles
#            exact       fails unless COMPILER's version, simavr's and the
#                        count of every case are those of the file EXPECTED,
#                        whole, and unless each budget (BUDGET_*) is at most
#                        the worst case and SLACK percent more, rounded, one
#                        cycle at least, so that no budget is raised within
#                        its slack; with FIGURES and BOARD set, writes each
#                        operation's best and worst case for the datasheet
#                        (tests/support/figures.cmake) as cycles-BOARD
#            early-exit  fails unless the best case of ArraySearch__contains,
#                        a match at position 0, takes at most half its worst
#            print       prints the worst cases, and the best of
#                        ArraySearch__contains, as a Markdown table
#   PLANT    when set, count-one-more or count-one-less: the calibration's
#            count is taken one more or one less than the harness's, so that
#            a test can show the calibration refusing it
#
# A harness that could not be built because simavr's library is missing makes
# the checks print "skipped: " and the reason, which their tests take as a
# skip; with ARRAY_SEARCH_CI set in the environment, as CI sets it, that is a
# failure instead, and so it always is when printing.
cmake_minimum_required(VERSION 3.25)
if(DEFINED INPUTS)
    include(${INPUTS})
endif()
set(operations INITIALISATION get add contains)

set(harness ${HARNESS}/array_search_cycles)
if(NOT EXISTS ${harness})
    if(NOT EXISTS ${HARNESS}/unavailable.txt)
        message(FATAL_ERROR "cycles: ${harness} does not exist; the test boards.cycles.harness builds it")
    endif()
    file(READ ${HARNESS}/unavailable.txt reason)
    if(MODE STREQUAL "print")
        message(FATAL_ERROR "cycles: there are no cycles to print: ${reason}")
    elseif("$ENV{ARRAY_SEARCH_CI}")
        message(FATAL_ERROR "cycles: ARRAY_SEARCH_CI is set, where a cycle test may not be skipped: ${reason}")
    endif()
    message("skipped: ${reason}")
    return()
endif()

execute_process(COMMAND ${harness} ${PROGRAM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# The harness's output indented, which CMake prints as it is, line by line.
string(REPLACE "\n" "\n  " shown "  ${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cycles: ${harness} ${PROGRAM} failed (${status}):\n${shown}")
endif()

# The calibration: "cycles_calibration length=N CYCLES", CYCLES N.
if(NOT out MATCHES "\ncycles_calibration length=([0-9]+) ([0-9]+)\n")
    message(FATAL_ERROR "cycles: the harness counted no call of the calibration routine:\n${shown}")
endif()
set(length ${CMAKE_MATCH_1})
set(counted ${CMAKE_MATCH_2})
# PLANT: the count as a counter that gains or loses a cycle at a call's ends
# would give it.
if(PLANT STREQUAL "count-one-more")
    math(EXPR counted "${counted} + 1")
elseif(PLANT STREQUAL "count-one-less")
    math(EXPR counted "${counted} - 1")
elseif(DEFINED PLANT)
    message(FATAL_ERROR "cycles: no fault '${PLANT}' to plant")
endif()
if(NOT length EQUAL counted)
    message(FATAL_ERROR "cycles: the calibration routine of ${PROGRAM}, of ${length} cycles, was counted"
        " as ${counted}: the count of every call is off by as much\n${shown}")
endif()

# Lines "ArraySearch__OPERATION CASE CYCLES": the largest count of each
# operation, with its case, and the count of the best case of contains.
set(best_case_contains "value=0,match-at=0")
string(REGEX MATCHALL "ArraySearch__[A-Za-z]+ [^ \n]+ [0-9]+" lines "${out}")
foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 operation)
    list(GET fields 1 case)
    list(GET fields 2 cycles)
    string(REPLACE "ArraySearch__" "" operation "${operation}")
    if(NOT DEFINED worst_${operation} OR cycles GREATER worst_${operation})
        set(worst_${operation} ${cycles})
        set(worst_case_${operation} ${case})
    endif()
    if(NOT DEFINED least_${operation} OR cycles LESS least_${operation})
        set(least_${operation} ${cycles})
        set(least_case_${operation} ${case})
    endif()
    if(operation STREQUAL "contains" AND case STREQUAL best_case_contains)
        set(best_contains ${cycles})
    endif()
endforeach()
foreach(operation IN LISTS operations)
    if(NOT DEFINED worst_${operation})
        message(FATAL_ERROR "cycles: the harness counted no call of ArraySearch__${operation}:\n${shown}")
    endif()
endforeach()
if(NOT DEFINED best_contains)
    message(FATAL_ERROR "cycles: the harness counted no call of ArraySearch__contains ${best_case_contains}:\n${shown}")
endif()

# Prints the line of one operation's case: its cycles and microseconds at 16 MHz.
function(print_row label case cycles)
    math(EXPR hundredths "(${cycles} * 1000 / 16 + 5) / 10")
    math(EXPR whole "${hundredths} / 100")
    math(EXPR fraction "${hundredths} % 100")
    if(fraction LESS 10)
        set(fraction 0${fraction})
    endif()
    set(row "${row}\n| ${label} | ${case} | ${cycles} | ${whole}.${fraction} |" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "print")
    if(NOT out MATCHES "\nsimavr ([^\n]+)\n")
        message(FATAL_ERROR "cycles: the harness did not name simavr's version:\n${shown}")
    endif()
    set(row "ATmega328P at 16 MHz on simavr ${CMAKE_MATCH_1}, from the call to the return\n\n")
    string(APPEND row "| operation | case | cycles | µs |\n|---|---|---:|---:|")
    foreach(operation IN LISTS operations)
        print_row("`ArraySearch__${operation}`, worst case" ${worst_case_${operation}} ${worst_${operation}})
    endforeach()
    print_row("`ArraySearch__contains`, best case" ${best_case_contains} ${best_contains})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${row}")
elseif(MODE STREQUAL "budget")
    set(failures "")
    foreach(operation IN LISTS operations)
        string(TOUPPER ${operation} key)
        if(NOT BUDGET_${key} MATCHES "^[0-9]+$")
            message(FATAL_ERROR "cycles: the budget ${key} is '${BUDGET_${key}}', not a number of cycles")
        endif()
        if(worst_${operation} GREATER BUDGET_${key})
            string(APPEND failures "  ArraySearch__${operation} takes ${worst_${operation}} cycles at worst"
                " (${worst_case_${operation}}), over its budget of ${BUDGET_${key}}\n")
        endif()
    endforeach()
    if(failures)
        message(FATAL_ERROR "cycles of ${PROGRAM}:\n${failures}all the counts:\n${shown}")
    endif()
    message(STATUS "cycles within budget: INITIALISATION ${worst_INITIALISATION} of ${BUDGET_INITIALISATION},"
        " get ${worst_get} of ${BUDGET_GET}, add ${worst_add} of ${BUDGET_ADD},"
        " contains ${worst_contains} of ${BUDGET_CONTAINS}")
elseif(MODE STREQUAL "exact")
    foreach(var IN ITEMS EXPECTED COMPILER)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "cycles: ${var} is not set, which MODE exact needs")
        endif()
    endforeach()
    if(NOT out MATCHES "\nsimavr ([^\n]+)\n")
        message(FATAL_ERROR "cycles: the harness did not name simavr's version:\n${shown}")
    endif()
    set(simavr "simavr ${CMAKE_MATCH_1}")
    include(${CMAKE_CURRENT_LIST_DIR}/../../support/figures.cmake)
    array_search_tool_version(compiler ${COMPILER})
    string(REGEX MATCHALL "\n(cycles_calibration|ArraySearch__[A-Za-z]+) [^ \n]+ [0-9]+" counted "${out}")
    string(CONCAT actual "compiler ${compiler}\ntool ${simavr}" ${counted} "\n")
    include(${CMAKE_CURRENT_LIST_DIR}/../../support/counts.cmake)
    array_search_expected_counts(cycles ${PROGRAM} ${EXPECTED} "${actual}" ${PROGRAM}-cycles.txt "a tool")
    array_search_budgets_hold(cycles ${PROGRAM} "${SLACK}" ${operations})
    # The figures, for the datasheet, when FIGURES names the build's figures/
    # and BOARD and COMPILER what they were counted on and with: each
    # operation's best and worst case, with the case, and simavr's version.
    if(DEFINED FIGURES)
        include(${FIGURES}/context.cmake)
        set(rows "")
        foreach(operation IN LISTS operations)
            array_search_figure_row(row cycles board "`${BOARD}`" operation "`ArraySearch__${operation}`"
                best ${least_${operation}} best.case "${least_case_${operation}}"
                worst ${worst_${operation}} worst.case "${worst_case_${operation}}"
                workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
            list(APPEND rows "${row}")
        endforeach()
        array_search_write_figures(cycles-${BOARD} TOOL "${simavr}" "${compiler}" ROW ${rows})
    endif()
elseif(MODE STREQUAL "early-exit")
    include(${CMAKE_CURRENT_LIST_DIR}/../../support/counts.cmake)
    array_search_early_exit(early_exit cycles ${best_contains} ${best_case_contains}
        ${worst_contains} ${worst_case_contains})
    if(early_exit)
        message(FATAL_ERROR "cycles of ${PROGRAM}:\n  ${early_exit}\nall the counts:\n${shown}")
    endif()
    message(STATUS "ArraySearch__contains takes ${best_contains} cycles at best, at most half its worst case"
        " of ${worst_contains}")
else()
    message(FATAL_ERROR "cycles: unknown MODE '${MODE}'")
endif()
