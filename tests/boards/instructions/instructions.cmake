# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The instructions of each operation on a board whose emulator is qemu: runs
# the board program (tests/boards/instructions/board.c) under qemu with one
# instruction a block and the log of each block executed (-singlestep -d exec,nochain), kept to the
# module's operations and main (-dfilter, from nm), and counts each call from
# the operation's first instruction to its return, that included. A call is a
# run of the log's lines in one operation; main's lines lie between two calls.
# The n-th call goes with the n-th line "case OPERATION INPUTS" that the
# program printed. qemu counts no cycles: these are instructions only.
# The program's first call is of instructions_calibration, a routine of a
# length that its case names ("length=N") and that the instruction set alone
# fixes; every mode fails unless it is counted exactly, so that a count that
# gains or loses instructions at a call's ends is refused before any figure.
#
#   EMULATOR  the board's qemu command, which ends with -kernel
#   NM        the target's nm
#   PROGRAM   the board program
#   INPUTS    instead, a file that sets them (the build's
#             instructions-inputs.cmake), PROGRAM unless it is set
#   WORK      where the log is written
#   BOARD     the board's name, for print (instructions-inputs.cmake sets it)
#   SLACK     the budgets' slack over today's worst cases, in percent
#   MODE      budget      fails unless each operation's worst case is at most
#                         BUDGET_INITIALISATION, BUDGET_GET, BUDGET_ADD and
#                         BUDGET_CONTAINS instructions, and unless the best
#                         case of ArraySearch__contains, a match at position
#                         0, takes at most half its worst
#             exact       fails unless COMPILER's version and the count of
#                         every case are those of the file EXPECTED, whole,
#                         and unless each budget (BUDGET_*) is at most the
#                         worst case and SLACK percent more, rounded, one
#                         instruction at least, so that no budget is raised
#                         within its slack; with FIGURES and BOARD set,
#                         writes each operation's
#                         best and worst case, with its budget (BUDGET_*), for
#                         the datasheet (tests/support/figures.cmake) as
#                         instructions-BOARD
#             early-exit  fails unless that best case takes at most half the
#                         worst
#             print       prints the best and worst cases as a Markdown table
#   PLANT     when set, count-one-more or count-one-less: every call's count
#             is made one more or one less than the log's, as a counter that
#             gains or loses an instruction at a call's ends would count it,
#             so that a test can show the calibration refusing it
cmake_minimum_required(VERSION 3.25)
if(DEFINED INPUTS)
    include(${INPUTS})
endif()
foreach(var IN ITEMS EMULATOR NM PROGRAM WORK MODE)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "instructions: ${var} is not set")
    endif()
endforeach()
set(operations INITIALISATION get add contains)

# The tools' versions, as the figures name them (array_search_tool_version).
include(${CMAKE_CURRENT_LIST_DIR}/../../support/figures.cmake)

# The ranges that the log keeps: each operation's and main's, from nm.
execute_process(COMMAND ${NM} -S --defined-only ${PROGRAM}
    OUTPUT_VARIABLE symbols ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "instructions: ${NM} -S ${PROGRAM} failed (${status}):\n${error}")
endif()
set(ranges "")
foreach(function IN ITEMS main instructions_calibration ArraySearch__INITIALISATION ArraySearch__get ArraySearch__add ArraySearch__contains)
    if(NOT symbols MATCHES "(^|\n)([0-9a-f]+) ([0-9a-f]+) [Tt] ${function}\n")
        message(FATAL_ERROR "instructions: ${PROGRAM} has no function ${function} with a size:\n${symbols}")
    endif()
    list(APPEND ranges "0x${CMAKE_MATCH_2}+0x${CMAKE_MATCH_3}")
endforeach()
list(JOIN ranges "," ranges)

file(MAKE_DIRECTORY ${WORK})
set(log ${WORK}/exec.log)
file(REMOVE ${log})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -singlestep -d exec,nochain -dfilter ${ranges} -D ${log}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\n" "\n  " shown "  ${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "instructions: ${PROGRAM} failed on qemu (${status}):\n${shown}")
endif()
if(NOT EXISTS ${log})
    message(FATAL_ERROR "instructions: qemu wrote no log ${log}:\n${shown}")
endif()

# The calls, in order: the operation of each run of lines, and its length.
file(STRINGS ${log} lines REGEX "^Trace ")
set(calls "")
set(current "")
set(count 0)
# A line of main's at the end closes the last call.
list(APPEND lines "end main")
foreach(line IN LISTS lines)
    string(REGEX MATCH "[^ ]+$" function "${line}")
    if(NOT function STREQUAL current)
        if(current MATCHES "^(ArraySearch__|instructions_calibration$)")
            list(APPEND calls "${current}=${count}")
        endif()
        set(current "${function}")
        set(count 0)
    endif()
    math(EXPR count "${count} + 1")
endforeach()
string(REGEX MATCHALL "case (ArraySearch__[A-Za-z]+|instructions_calibration) [^\n]+" cases "${out}")
list(LENGTH calls call_count)
list(LENGTH cases case_count)
if(NOT call_count EQUAL case_count)
    list(JOIN calls " " calls)
    message(FATAL_ERROR "instructions: the log of ${PROGRAM} has ${call_count} calls of the module, but it"
        " printed ${case_count} cases: ${calls}\n${shown}")
endif()
set(rows "")
set(counted "")
foreach(call case IN ZIP_LISTS calls cases)
    string(REGEX MATCH "^(ArraySearch__([A-Za-z]+)|instructions_calibration)=([0-9]+)$" call "${call}")
    set(function ${CMAKE_MATCH_1})
    set(operation ${CMAKE_MATCH_2})
    set(instructions ${CMAKE_MATCH_3})
    if(PLANT STREQUAL "count-one-more")
        math(EXPR instructions "${instructions} + 1")
    elseif(PLANT STREQUAL "count-one-less")
        math(EXPR instructions "${instructions} - 1")
    elseif(DEFINED PLANT)
        message(FATAL_ERROR "instructions: no fault '${PLANT}' to plant")
    endif()
    string(REGEX MATCH "^case ([A-Za-z_]+) ([^ ]+)$" case "${case}")
    if(NOT function STREQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "instructions: the case '${case}' went with a call of ${function}:\n${shown}")
    endif()
    set(label ${CMAKE_MATCH_2})
    string(APPEND rows "  ${function} ${label} ${instructions}\n")
    string(APPEND counted "${function} ${label} ${instructions}\n")
    if(function STREQUAL "instructions_calibration")
        string(REGEX MATCH "^length=([0-9]+)$" length "${label}")
        if(NOT instructions EQUAL CMAKE_MATCH_1)
            message(FATAL_ERROR "instructions: the calibration routine of ${PROGRAM}, of ${CMAKE_MATCH_1}"
                " instructions, was counted as ${instructions}: the count of every call is off by"
                " as much\n${shown}")
        endif()
        set(calibrated ${instructions})
        continue()
    endif()
    if(NOT DEFINED worst_${operation} OR instructions GREATER worst_${operation})
        set(worst_${operation} ${instructions})
        set(worst_case_${operation} ${label})
    endif()
    if(NOT DEFINED best_${operation} OR instructions LESS best_${operation})
        set(best_${operation} ${instructions})
        set(best_case_${operation} ${label})
    endif()
    if(label STREQUAL "value=0,match-at=0")
        set(first_match ${instructions})
    endif()
endforeach()
foreach(operation IN LISTS operations)
    if(NOT DEFINED worst_${operation})
        message(FATAL_ERROR "instructions: the log counted no call of ArraySearch__${operation}:\n${shown}")
    endif()
endforeach()
if(NOT DEFINED calibrated)
    message(FATAL_ERROR "instructions: ${PROGRAM} made no call of its calibration routine:\n${shown}")
endif()
if(NOT DEFINED first_match)
    message(FATAL_ERROR "instructions: ${PROGRAM} made no case value=0,match-at=0:\n${shown}")
endif()

# The early exit: a match at position 0 takes at most half a miss.
include(${CMAKE_CURRENT_LIST_DIR}/../../support/counts.cmake)
array_search_early_exit(early_exit instructions ${first_match} value=0,match-at=0
    ${worst_contains} ${worst_case_contains})
if(early_exit)
    set(early_exit "  ${early_exit}\n")
endif()

if(MODE STREQUAL "print")
    list(GET EMULATOR 0 qemu)
    execute_process(COMMAND ${qemu} --version OUTPUT_VARIABLE version)
    string(REGEX MATCH "[0-9]+[.][0-9.]+" version "${version}")
    set(table "| operation | best case | instructions | worst case | instructions |\n|---|---|---:|---|---:|")
    foreach(operation IN LISTS operations)
        string(APPEND table "\n| `ArraySearch__${operation}` | ${best_case_${operation}} | ${best_${operation}} |"
            " ${worst_case_${operation}} | ${worst_${operation}} |")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "`${BOARD}`: each operation's instructions at -Os, from its first to its return, counted by qemu"
        "${version}\n\n${table}")
elseif(MODE STREQUAL "budget")
    set(failures "")
    foreach(operation IN LISTS operations)
        string(TOUPPER ${operation} key)
        if(NOT BUDGET_${key} MATCHES "^[0-9]+$")
            message(FATAL_ERROR "instructions: the budget ${key} is '${BUDGET_${key}}', not a number of instructions")
        endif()
        if(worst_${operation} GREATER BUDGET_${key})
            string(APPEND failures "  ArraySearch__${operation} takes ${worst_${operation}} instructions at worst"
                " (${worst_case_${operation}}), over its budget of ${BUDGET_${key}}\n")
        endif()
    endforeach()
    if(failures OR early_exit)
        message(FATAL_ERROR "instructions of ${PROGRAM}:\n${failures}${early_exit}all the counts:\n${rows}")
    endif()
    message(STATUS "instructions within budget: INITIALISATION ${worst_INITIALISATION} of ${BUDGET_INITIALISATION},"
        " get ${worst_get} of ${BUDGET_GET}, add ${worst_add} of ${BUDGET_ADD},"
        " contains ${worst_contains} of ${BUDGET_CONTAINS}, and ${first_match} at best")
elseif(MODE STREQUAL "exact")
    foreach(var IN ITEMS EXPECTED COMPILER)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "instructions: ${var} is not set, which MODE exact needs")
        endif()
    endforeach()
    array_search_tool_version(compiler ${COMPILER})
    set(actual "compiler ${compiler}\n${counted}")
    array_search_expected_counts(instructions ${PROGRAM} ${EXPECTED} "${actual}" ${WORK}/actual.txt "the compiler")
    array_search_budgets_hold(instructions ${PROGRAM} "${SLACK}" ${operations})
    if(DEFINED FIGURES)
        include(${FIGURES}/context.cmake)
        list(GET EMULATOR 0 qemu)
        array_search_tool_version(emulator ${qemu})
        set(figure_rows "")
        foreach(operation IN LISTS operations)
            string(TOUPPER ${operation} key)
            array_search_figure_row(row instructions board "`${BOARD}`" operation "`ArraySearch__${operation}`"
                best ${best_${operation}} best.case ${best_case_${operation}}
                worst ${worst_${operation}} worst.case ${worst_case_${operation}} budget ${BUDGET_${key}}
                workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
            list(APPEND figure_rows "${row}")
        endforeach()
        array_search_write_figures(instructions-${BOARD} TOOL "${emulator}" "${compiler}" ROW ${figure_rows})
    endif()
elseif(MODE STREQUAL "early-exit")
    if(early_exit)
        message(FATAL_ERROR "instructions of ${PROGRAM}:\n${early_exit}all the counts:\n${rows}")
    endif()
    message(STATUS "ArraySearch__contains takes ${first_match} instructions at best, at most half its worst case"
        " of ${worst_contains}")
else()
    message(FATAL_ERROR "instructions: unknown MODE '${MODE}'")
endif()
if(NOT MODE STREQUAL "print")
    message(STATUS "the counts:\n${rows}")
endif()
