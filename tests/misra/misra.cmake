# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the module against MISRA C:2012 with cppcheck's misra addon, as C99,
# and fails on any finding that the deviation record does not list, and on any
# row of the record that no finding matches any longer. A row of the record's
# table gives a rule, a file and a symbol; it matches a finding of that rule in
# that file on a line that holds the symbol. The addon decides between C and
# C++ from the file's name, so the module's source is checked as a copy named
# array_search.c, with the header beside it; in two configurations, as it
# ships and as the hook build configures it, with tests/hook/hook_config.h.
#
#   CPPCHECK    the cppcheck program (empty or NOTFOUND when there is none)
#   PROJECT_DIR the source tree: src/ holds the module, docs/misra.md the record
#   WORK        a directory of its own for the copy, emptied first
#   FAULT       when set, the name of a fault of faults.cmake to plant in the
#               copy, which the check must then refuse
#   FIGURES     when set, the build's figures/, where the findings by rule are
#               written for the datasheet (tests/support/figures.cmake)
#
# Without cppcheck, or with a version other than the one the record names, the
# check prints "misra: skipped:" and why, which the test takes for a skip;
# where the environment variable ARRAY_SEARCH_CI is true, as CI sets it, it
# fails instead.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/faults.cmake)

set(record_name docs/misra.md)
set(record ${PROJECT_DIR}/${record_name})

# Skips the check, saying why, or fails in CI, where it must run.
macro(skip_check reason)
    if("$ENV{ARRAY_SEARCH_CI}")
        message(FATAL_ERROR "misra: cannot check, and ARRAY_SEARCH_CI forbids a skip: ${reason}")
    endif()
    message("misra: skipped: ${reason}")
    return()
endmacro()

# Sets out to the lines of text, a list with ; [ ] and \ replaced by stand-ins
# that no identifier contains, so that each line stays one element.
function(split_lines out text)
    string(REPLACE "\\" "<backslash>" text "${text}")
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets out to a line from split_lines() as it was written.
function(restore_line out line)
    string(REPLACE "<close>" "]" line "${line}")
    string(REPLACE "<open>" "[" line "${line}")
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<backslash>" "\\" line "${line}")
    string(STRIP "${line}" line)
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

file(READ ${record} record_text)
if(NOT record_text MATCHES "[Mm]ade with cppcheck ([0-9]+(\\.[0-9]+)+)")
    message(FATAL_ERROR "misra: ${record_name} does not say which cppcheck it was made with (\"made with cppcheck N.N\")")
endif()
set(recorded_version ${CMAKE_MATCH_1})

if(NOT CPPCHECK)
    skip_check("cppcheck was not found; ${record_name} was made with cppcheck ${recorded_version}")
endif()
execute_process(COMMAND ${CPPCHECK} --version OUTPUT_VARIABLE version_text RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version_text MATCHES "^Cppcheck ([0-9.]+)")
    message(FATAL_ERROR "misra: ${CPPCHECK} --version failed (${status}): ${version_text}")
endif()
set(version ${CMAKE_MATCH_1})
if(NOT version VERSION_EQUAL recorded_version)
    skip_check("cppcheck ${version} is not ${recorded_version}, the version that ${record_name} was made with, and another version finds other things")
endif()

# The record's rows: rule, file and symbol, the first three cells.
set(row_pattern "\n\\| *([0-9]+\\.[0-9]+) *\\| *`([^`\n]+)` *\\| *`([A-Za-z_][A-Za-z0-9_]*)` *\\|")
string(REGEX MATCHALL "${row_pattern}" rows "${record_text}")
set(row_count 0)
foreach(row IN LISTS rows)
    string(REGEX MATCH "${row_pattern}" row "${row}")
    set(row_${row_count}_rule ${CMAKE_MATCH_1})
    set(row_${row_count}_file ${CMAKE_MATCH_2})
    set(row_${row_count}_symbol ${CMAKE_MATCH_3})
    set(row_${row_count}_matched OFF)
    math(EXPR row_count "${row_count} + 1")
endforeach()

# The copy, with the fault planted if one is asked for; each file of the copy
# is known by the name that the record gives it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${PROJECT_DIR}/src/array_search.cpp source)
file(READ ${PROJECT_DIR}/src/array_search.h header)
if(DEFINED FAULT)
    plant_fault(source ${FAULT})
endif()
file(READ ${PROJECT_DIR}/tests/hook/hook_config.h hook_config)
file(WRITE ${WORK}/array_search.c "${source}")
file(WRITE ${WORK}/array_search.h "${header}")
file(WRITE ${WORK}/hook_config.h "${hook_config}")
set(name_array_search.c src/array_search.cpp)
set(name_array_search.h src/array_search.h)
set(name_hook_config.h tests/hook/hook_config.h)
split_lines(lines_array_search.c "${source}")
split_lines(lines_array_search.h "${header}")
split_lines(lines_hook_config.h "${hook_config}")

# Without rule texts the addon gives every finding the same message, and
# cppcheck shows one finding a line of those that share a message. A file of
# rule texts that holds no rule's text makes each message name its rule, so
# that no finding hides behind another on its line.
file(WRITE ${WORK}/rule-numbers.txt "Appendix A Summary of guidelines\nRule 0.0\nNo text: each finding names its rule\n")
file(WRITE ${WORK}/misra.json "{\"script\": \"misra.py\", \"args\": [\"--rule-texts=${WORK}/rule-numbers.txt\"]}\n")
# Two configurations of the module: as it ships, without a configuration
# header, and as the hook build configures it (tests/hook/hook_config.h), with
# its own index check and the guard on the index that comes with it. A finding
# of both is counted once.
set(configurations -UARRAY_SEARCH_CONFIG_HEADER [[-DARRAY_SEARCH_CONFIG_HEADER="hook_config.h"]])
set(all_findings "")
foreach(configuration IN LISTS configurations)
    execute_process(
        COMMAND ${CPPCHECK} --quiet --std=c99 --addon=${WORK}/misra.json -I ${WORK} ${configuration}
            "--template={file}:{line}:{column}: {id}" array_search.c
        WORKING_DIRECTORY ${WORK}
        OUTPUT_VARIABLE output ERROR_VARIABLE findings RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "misra: cppcheck ${configuration} failed (${status}):\n${output}${findings}")
    endif()
    split_lines(findings "${findings}")
    list(APPEND all_findings ${findings})
endforeach()
list(REMOVE_DUPLICATES all_findings)
set(findings "${all_findings}")

# Each finding is matched with a row of the record, or listed as unrecorded.
set(finding_count 0)
set(unrecorded "")
set(rules_found "")
foreach(finding IN LISTS findings)
    if(finding STREQUAL "")
        continue()
    endif()
    if(NOT finding MATCHES "^(.+):([0-9]+):([0-9]+): ([A-Za-z0-9_.-]+)$")
        restore_line(finding "${finding}")
        message(FATAL_ERROR "misra: cppcheck printed what is not a finding:\n${finding}\n\n${output}")
    endif()
    set(path ${CMAKE_MATCH_1})
    set(line ${CMAKE_MATCH_2})
    set(column ${CMAKE_MATCH_3})
    set(id ${CMAKE_MATCH_4})
    math(EXPR finding_count "${finding_count} + 1")
    get_filename_component(file ${path} NAME)
    set(text "")
    if(DEFINED name_${file})
        math(EXPR index "${line} - 1")
        list(LENGTH lines_${file} length)
        if(index GREATER_EQUAL 0 AND index LESS length)
            list(GET lines_${file} ${index} text)
        endif()
        set(file ${name_${file}})
    else()
        set(file ${path})
    endif()
    if(id MATCHES "^misra-c2012-([0-9]+\\.[0-9]+)$")
        set(rule ${CMAKE_MATCH_1})
        set(what "rule ${rule}")
        if(NOT rule IN_LIST rules_found)
            list(APPEND rules_found ${rule})
            set(rule_count_${rule} 0)
        endif()
        math(EXPR rule_count_${rule} "${rule_count_${rule}} + 1")
    else()
        set(rule "")
        set(what "${id}")
    endif()
    set(recorded OFF)
    if(NOT rule STREQUAL "" AND row_count GREATER 0)
        math(EXPR last_row "${row_count} - 1")
        foreach(i RANGE ${last_row})
            if(row_${i}_rule STREQUAL rule AND row_${i}_file STREQUAL file
                    AND text MATCHES "(^|[^A-Za-z0-9_])${row_${i}_symbol}([^A-Za-z0-9_]|$)")
                set(row_${i}_matched ON)
                set(recorded ON)
            endif()
        endforeach()
    endif()
    if(NOT recorded)
        restore_line(text "${text}")
        string(APPEND unrecorded "\n  ${what} at ${file}:${line}:${column}: ${text}")
    endif()
endforeach()

set(stale "")
if(row_count GREATER 0)
    math(EXPR last_row "${row_count} - 1")
    foreach(i RANGE ${last_row})
        if(NOT row_${i}_matched)
            string(APPEND stale "\n  rule ${row_${i}_rule} in ${row_${i}_file} at ${row_${i}_symbol}")
        endif()
    endforeach()
endif()

if(DEFINED FAULT)
    set(planted " (with the fault '${FAULT}' planted)")
else()
    set(planted "")
endif()
set(problems "")
if(NOT unrecorded STREQUAL "")
    string(APPEND problems "\nfindings that ${record_name} does not record:${unrecorded}\n"
        "Mend the code, or record each deviation in ${record_name}.")
endif()
if(NOT stale STREQUAL "")
    string(APPEND problems "\nrows of ${record_name} that no finding matches any longer:${stale}\n"
        "Remove each such row, or give it the symbol on its finding's line.")
endif()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "misra: cppcheck ${version} on the module${planted}:${problems}")
endif()
message(STATUS "misra: cppcheck ${version} makes ${finding_count} findings on the module, each recorded in ${record_name}")

# The figures, for the datasheet, when FIGURES names the build's figures/: the
# findings by rule, each recorded, and cppcheck's version.
if(DEFINED FIGURES AND NOT DEFINED FAULT)
    include(${FIGURES}/context.cmake)
    list(SORT rules_found COMPARE NATURAL)
    set(rows "")
    foreach(rule IN LISTS rules_found)
        array_search_figure_row(row misra rule ${rule} findings ${rule_count_${rule}}
            workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
        list(APPEND rows "${row}")
    endforeach()
    array_search_write_figures(misra TOOL "cppcheck ${version}" ROW ${rows})
endif()
