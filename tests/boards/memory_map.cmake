# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each fault, unless the linked program PROGRAM lies in the
# memory that its board declares (MEMORY_MAP of the port's contract,
# cmake/port.cmake), as objdump -h lists its allocated sections:
#   - a read-only section (code, constants) lies inside FLASH;
#   - a writable one runs inside RAM, and the image that a loaded one (.data)
#     is copied from lies inside FLASH;
#   - no two sections overlap where they run, nor two images where they load
#     (thread-local zeroed data, a template, aside);
#   - the initial stack pointer, the symbol of STACK_POINTER as nm gives it,
#     lies inside RAM or at its end, and is aligned as it says.
#
#   OBJDUMP, NM  the board's tools
#   REGIONS      FLASH=origin+length,RAM=origin+length
#   STACK        symbol=alignment, or empty for none
#   PLANT        when set, one fault planted in what objdump and nm said,
#                so that a test can show the check refusing it:
#                text-past-flash  the first read-only section moved to end
#                                 4 bytes past the end of FLASH
#                data-run-in-flash, data-load-in-ram  .data run where its
#                                 image is, or its image where it runs
#                overlap          the first section after .data (not a
#                                 template) moved onto it
#                stack-misaligned, stack-outside  the stack pointer 1 byte
#                                 lower, or one alignment past RAM's end
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

foreach(var IN ITEMS OBJDUMP NM PROGRAM REGIONS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "memory_map: ${var} is not set")
    endif()
endforeach()

# Sets VAR to the number N (decimal or 0x hexadecimal) as 0x hexadecimal.
function(hex var n)
    math(EXPR n "${n}" OUTPUT_FORMAT HEXADECIMAL)
    set(${var} ${n} PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" REGIONS "${REGIONS}")
foreach(region IN LISTS REGIONS)
    if(NOT region MATCHES "^(FLASH|RAM)=([0-9a-fA-Fx]+)\\+([0-9a-fA-Fx]+)$")
        message(FATAL_ERROR "memory_map: REGIONS entry '${region}' is not NAME=origin+length")
    endif()
    math(EXPR ${CMAKE_MATCH_1}_begin "${CMAKE_MATCH_2}")
    math(EXPR ${CMAKE_MATCH_1}_end "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
endforeach()
if(NOT DEFINED FLASH_begin OR NOT DEFINED RAM_begin)
    message(FATAL_ERROR "memory_map: REGIONS '${REGIONS}' lacks FLASH or RAM")
endif()

# Each allocated section of a non-zero size: its name, size, run address
# (VMA), load address (LMA) and whether it is loaded and writable.
run_logged("listing the sections of ${PROGRAM}" ${OBJDUMP} -h -w ${PROGRAM})
set(listing "${log}")
string(REPLACE "\n" ";" lines "${listing}")
set(sections "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^ *[0-9]+ +([^ ]+) +([0-9a-f]+) +([0-9a-f]+) +([0-9a-f]+) +[0-9a-f]+ +[^ ]+ +(.*)$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(flags "${CMAKE_MATCH_5}")
    math(EXPR size "0x${CMAKE_MATCH_2}")
    math(EXPR vma "0x${CMAKE_MATCH_3}")
    math(EXPR lma "0x${CMAKE_MATCH_4}")
    if(NOT flags MATCHES "ALLOC" OR size EQUAL 0)
        continue()
    endif()
    list(APPEND sections ${name})
    set(${name}_size ${size})
    set(${name}_vma ${vma})
    set(${name}_lma ${lma})
    set(${name}_load OFF)
    if(flags MATCHES "LOAD")
        set(${name}_load ON)
    endif()
    set(${name}_writable ON)
    if(flags MATCHES "READONLY")
        set(${name}_writable OFF)
    endif()
    # Thread-local zeroed data (.tbss) is a template that takes no room of
    # its own: the linker lays what follows over it, and the C library
    # reserves the room elsewhere (.tbss_space, picolibc's).
    set(${name}_template OFF)
    if(flags MATCHES "THREAD_LOCAL" AND NOT flags MATCHES "LOAD")
        set(${name}_template ON)
    endif()
endforeach()
if(NOT sections)
    message(FATAL_ERROR "memory_map: objdump listed no allocated section of ${PROGRAM}:\n${listing}")
endif()

set(stack_symbol "")
if(STACK MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=([0-9]+)$")
    set(stack_symbol ${CMAKE_MATCH_1})
    set(alignment ${CMAKE_MATCH_2})
    run_logged("reading the symbols of ${PROGRAM}" ${NM} ${PROGRAM})
    if(NOT log MATCHES "(^|\n)([0-9a-f]+) [A-Za-z] ${stack_symbol}\n")
        message(FATAL_ERROR "${PROGRAM} defines no ${stack_symbol}, its initial stack pointer")
    endif()
    math(EXPR stack "0x${CMAKE_MATCH_2}")
elseif(NOT STACK STREQUAL "")
    message(FATAL_ERROR "memory_map: STACK '${STACK}' is not symbol=alignment")
endif()

if(DEFINED PLANT)
    set(first_readonly "")
    foreach(name IN LISTS sections)
        if(NOT ${name}_writable AND NOT first_readonly)
            set(first_readonly ${name})
        endif()
    endforeach()
    if(PLANT MATCHES "^data-" AND NOT .data IN_LIST sections)
        message(FATAL_ERROR "memory_map: ${PROGRAM} has no .data to plant ${PLANT} in")
    endif()
    if(PLANT STREQUAL "text-past-flash")
        math(EXPR ${first_readonly}_vma "${FLASH_end} + 4 - ${${first_readonly}_size}")
        set(${first_readonly}_lma ${${first_readonly}_vma})
    elseif(PLANT STREQUAL "data-run-in-flash")
        set(.data_vma ${.data_lma})
    elseif(PLANT STREQUAL "data-load-in-ram")
        set(.data_lma ${.data_vma})
    elseif(PLANT STREQUAL "overlap")
        list(FIND sections .data at)
        set(next "")
        foreach(name IN LISTS sections)
            list(FIND sections ${name} index)
            if(index GREATER at AND NOT ${name}_template AND NOT next)
                set(next ${name})
            endif()
        endforeach()
        set(${next}_vma ${.data_vma})
    elseif(PLANT STREQUAL "stack-misaligned")
        math(EXPR stack "${stack} - 1")
    elseif(PLANT STREQUAL "stack-outside")
        math(EXPR stack "${RAM_end} + ${alignment}")
    else()
        message(FATAL_ERROR "memory_map: unknown PLANT '${PLANT}'")
    endif()
endif()

set(failures "")
set(runs "")
set(loads "")
# Appends to failures unless [begin, begin + size) lies inside REGION.
macro(inside what begin size region)
    math(EXPR end "${begin} + ${size}")
    if(${begin} LESS ${region}_begin OR end GREATER ${region}_end)
        hex(shown_begin ${begin})
        hex(shown_end ${end})
        hex(region_begin ${${region}_begin})
        hex(region_end ${${region}_end})
        string(APPEND failures "${what} [${shown_begin}, ${shown_end}) lies outside ${region} "
            "[${region_begin}, ${region_end})\n")
    endif()
endmacro()
foreach(name IN LISTS sections)
    if(${name}_writable)
        inside("${name} runs at" ${${name}_vma} ${${name}_size} RAM)
        if(${name}_load)
            inside("the image of ${name}" ${${name}_lma} ${${name}_size} FLASH)
            list(APPEND loads "${${name}_lma}|${name} image")
        endif()
    else()
        inside("${name}" ${${name}_vma} ${${name}_size} FLASH)
        if(NOT ${name}_lma EQUAL ${name}_vma)
            inside("the image of ${name}" ${${name}_lma} ${${name}_size} FLASH)
            list(APPEND loads "${${name}_lma}|${name} image")
        endif()
    endif()
    if(NOT ${name}_template)
        list(APPEND runs "${${name}_vma}|${name}")
        list(APPEND loads "${${name}_vma}|${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES loads)

# Appends to failures each pair of neighbours, in order of address, of which
# the first ends after the second begins: for RUNS, where they run; for the
# loaded images with what runs in flash, where they are stored.
function(overlaps entries where)
    list(SORT entries COMPARE NATURAL)
    set(previous "")
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 begin)
        list(GET entry 1 what)
        string(REGEX REPLACE " image$" "" name "${what}")
        if(previous)
            math(EXPR previous_end "${previous_begin} + ${${previous_name}_size}")
            if(previous_end GREATER begin)
                hex(shown_end ${previous_end})
                hex(shown_begin ${begin})
                string(APPEND failures "${previous} ends at ${shown_end}, after ${what} begins at "
                    "${shown_begin}, where they ${where}\n")
            endif()
        endif()
        set(previous "${what}")
        set(previous_name ${name})
        set(previous_begin ${begin})
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
overlaps("${runs}" run)
# What runs in RAM is stored nowhere; the images share flash with code.
set(stored "")
foreach(entry IN LISTS loads)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 what)
    if(what MATCHES " image$" OR NOT ${what}_writable)
        list(APPEND stored "${entry}")
    endif()
endforeach()
overlaps("${stored}" "are stored")

if(stack_symbol)
    hex(shown ${stack})
    if(stack LESS_EQUAL RAM_begin OR stack GREATER RAM_end)
        string(APPEND failures "the initial stack pointer ${stack_symbol} = ${shown} lies outside RAM\n")
    endif()
    math(EXPR rest "${stack} % ${alignment}")
    if(NOT rest EQUAL 0)
        string(APPEND failures "the initial stack pointer ${stack_symbol} = ${shown} is not aligned to "
            "${alignment} bytes\n")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "the memory map of ${PROGRAM} does not fit its board:\n${failures}"
        "objdump -h -w:\n${listing}")
endif()
list(JOIN sections ", " shown)
set(stack_note "")
if(stack_symbol)
    set(stack_note "; the initial stack pointer ${stack_symbol} in RAM, aligned to ${alignment}")
endif()
message(STATUS "${PROGRAM}: ${shown}, each in its region, none overlapping${stack_note}")
