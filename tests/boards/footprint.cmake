# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The module's footprint on a board: the code and RAM bytes of its object, and
# the stack that each operation uses, from the .su file that -fstack-usage
# writes beside the object. INPUTS is a file, written by the board's build, that
# sets SIZE (the target's size tool), OBJECT (the module's object), PROGRAM
# (the whole program) and HOOK_OBJECT (the module as the hook build compiles
# it, with the build's own index check, tests/hook/), which is measured
# beside the module and has no budget.
#
#   MODE  check  fails unless code <= BUDGET_TEXT bytes, .data == BUDGET_DATA,
#                .bss == BUDGET_BSS, and every one of the four operations uses
#                at most BUDGET_STACK bytes of static stack; with FIGURES,
#                BOARD and COMPILER set, writes the figures for the datasheet
#                (tests/support/figures.cmake) as footprint-BOARD: a row of the
#                footprint and one of the hook build's
#         print  prints the figures as Markdown tables
cmake_minimum_required(VERSION 3.25)
include(${INPUTS})

# Sets <prefix>_text, _data and _bss to the figures that SIZE gives for file.
function(sizes prefix file)
    execute_process(COMMAND ${SIZE} ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT out MATCHES "\n *([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)")
        message(FATAL_ERROR "footprint: ${SIZE} ${file} gave no figures (${status}):\n${out}${err}")
    endif()
    set(${prefix}_text ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${prefix}_data ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(${prefix}_bss ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

sizes(module ${OBJECT})
sizes(program ${PROGRAM})
sizes(hook ${HOOK_OBJECT})

# Sets <prefix>_operations to the operations in the .su file beside object,
# and <prefix>_stack_OPERATION and <prefix>_kind_OPERATION to each one's
# figures; lines of a .su file are "file:line:column:signature<TAB>bytes<TAB>kind".
function(stack_usage prefix object)
    string(REGEX REPLACE "\\.[^./]+$" ".su" usage_file "${object}")
    file(STRINGS ${usage_file} usage)
    set(operations "")
    foreach(line IN LISTS usage)
        if(line MATCHES "(ArraySearch__[A-Za-z]+)[^\t]*\t([0-9]+)\t([a-z,]+)")
            list(APPEND operations ${CMAKE_MATCH_1})
            set(${prefix}_stack_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
            set(${prefix}_kind_${CMAKE_MATCH_1} ${CMAKE_MATCH_3} PARENT_SCOPE)
        endif()
    endforeach()
    list(LENGTH operations count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "footprint: expected the four operations in ${usage_file}, found: ${operations}")
    endif()
    set(${prefix}_operations ${operations} PARENT_SCOPE)
endfunction()

stack_usage(module ${OBJECT})
stack_usage(hook ${HOOK_OBJECT})
set(operations ${module_operations})
foreach(operation IN LISTS operations)
    set(stack_${operation} ${module_stack_${operation}})
    set(kind_${operation} ${module_kind_${operation}})
endforeach()

if(MODE STREQUAL "print")
    string(JOIN "\n" table
        "| module | code (.text) | initialised RAM (.data) | zeroed RAM (.bss) |"
        "|---|---:|---:|---:|"
        "| `array_search.cpp` | ${module_text} | ${module_data} | ${module_bss} |"
        "| `array_search.cpp` with its own index check (the hook build) | ${hook_text} | ${hook_data} | ${hook_bss} |"
        ""
        "| operation | stack bytes | with its own index check |"
        "|---|---:|---:|")
    foreach(operation IN LISTS operations)
        string(APPEND table "\n| `${operation}` | ${stack_${operation}} (${kind_${operation}}) |"
            " ${hook_stack_${operation}} (${hook_kind_${operation}}) |")
    endforeach()
    string(APPEND table "\n\n"
        "| whole program | code and read-only data | initialised RAM | zeroed RAM |\n"
        "|---|---:|---:|---:|\n"
        "| `array_search_demo` | ${program_text} | ${program_data} | ${program_bss} |")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${table}")
    return()
elseif(NOT MODE STREQUAL "check")
    message(FATAL_ERROR "footprint: unknown MODE '${MODE}'")
endif()

foreach(budget IN ITEMS TEXT DATA BSS STACK)
    if(NOT BUDGET_${budget} MATCHES "^[0-9]+$")
        message(FATAL_ERROR "footprint: the budget ${budget} is '${BUDGET_${budget}}', not a number of bytes")
    endif()
endforeach()
set(failures "")
if(module_text GREATER BUDGET_TEXT)
    string(APPEND failures "code is ${module_text} bytes, over the budget of ${BUDGET_TEXT}\n")
endif()
if(NOT module_data EQUAL BUDGET_DATA)
    string(APPEND failures ".data is ${module_data} bytes, expected ${BUDGET_DATA}\n")
endif()
if(NOT module_bss EQUAL BUDGET_BSS)
    string(APPEND failures ".bss is ${module_bss} bytes, expected ${BUDGET_BSS}\n")
endif()
foreach(operation IN LISTS operations)
    if(stack_${operation} GREATER BUDGET_STACK OR NOT kind_${operation} STREQUAL "static")
        string(APPEND failures "${operation} uses ${stack_${operation}} bytes of stack"
            " (${kind_${operation}}), over the budget of ${BUDGET_STACK} (static)\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "footprint of ${OBJECT}:\n${failures}")
endif()
message(STATUS "footprint within budget: code ${module_text} of ${BUDGET_TEXT}, .data ${module_data},"
    " .bss ${module_bss}, stack at most ${BUDGET_STACK} an operation; with its own index check (no budget):"
    " code ${hook_text}, .data ${hook_data}, .bss ${hook_bss}")

# The figures, for the datasheet, when FIGURES names the build's figures/ and
# BOARD and COMPILER what they were measured on and with.
if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    array_search_tool_version(compiler ${COMPILER})
    set(stacks "")
    set(hook_stacks "")
    foreach(operation IN ITEMS INITIALISATION get add contains)
        list(APPEND stacks stack.${operation} ${stack_ArraySearch__${operation}})
        list(APPEND hook_stacks stack.${operation} ${hook_stack_ArraySearch__${operation}})
    endforeach()
    array_search_figure_row(row footprint board "`${BOARD}`" code ${module_text} data ${module_data}
        bss ${module_bss} ${stacks} program.code ${program_text} program.data ${program_data}
        program.bss ${program_bss} workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`" compiler "${compiler}")
    # The hook build's object beside it, and what its index check adds.
    math(EXPR beyond "${hook_text} - ${module_text}")
    array_search_figure_row(hook_row hook board "`${BOARD}`" code ${hook_text} data ${hook_data}
        bss ${hook_bss} beyond ${beyond} ${hook_stacks}
        workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`" compiler "${compiler}")
    array_search_write_figures(footprint-${BOARD} TOOL "${compiler}" ROW "${row}" "${hook_row}")
endif()
