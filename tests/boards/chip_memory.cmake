# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each fault and the source of the figure it breaks, unless the
# memory that the port of BOARD declares (MEMORY_MAP of its contract,
# cmake/port.cmake) lies within the memory of its chip as the table of TABLE
# (ports/README.md, "Each board's memory") states it: the row of BOARD gives
# the chip's flash and RAM, each as `origin+length`, and the document they
# come from. The port's FLASH must lie inside the chip's flash, its RAM inside
# the chip's RAM, and the two must not overlap. Where the launcher EMULATOR
# gives qemu the size of the board's RAM (-m), it must give the table's.
#
#   TABLE    ports/README.md
#   BOARD    the board's folder name, as ARRAY_SEARCH_BOARD names it
#   REGIONS  the port's MEMORY_MAP: FLASH=origin+length,RAM=origin+length
#   EMULATOR the launcher's command, its arguments separated by commas
#   PLANT    when set, one fault planted in the port's map first, so that a
#            test can show the check refusing it: ram-larger makes its RAM
#            one byte larger than the chip's, ram-earlier starts its RAM one
#            byte before the chip's, ram-on-flash lays its RAM over its FLASH;
#            launcher-other-m has the launcher give qemu twice the chip's RAM,
#            launcher-without-m no -m at all
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS TABLE BOARD REGIONS)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "chip_memory: ${var} is not set")
    endif()
endforeach()

# Sets VAR to the number N (decimal or 0x hexadecimal) as 0x hexadecimal.
function(hex var n)
    math(EXPR n "${n}" OUTPUT_FORMAT HEXADECIMAL)
    set(${var} ${n} PARENT_SCOPE)
endfunction()

# The row of the board: | `BOARD` | chip | flash | RAM | source |
file(STRINGS ${TABLE} rows REGEX "^\\| `${BOARD}` \\|")
list(LENGTH rows count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "chip_memory: ${TABLE} has ${count} rows for the board ${BOARD} in its table of each "
        "board's memory, not one")
endif()
string(REGEX REPLACE "^\\|(.*)\\|[ \t]*$" "\\1" row "${rows}")
string(REPLACE "|" ";" cells "${row}")
list(LENGTH cells cell_count)
if(NOT cell_count EQUAL 5)
    message(FATAL_ERROR "chip_memory: the row of ${BOARD} in ${TABLE} has ${cell_count} cells, not 5 "
        "(board, chip, flash, RAM, source):\n${rows}")
endif()
list(GET cells 1 chip)
list(GET cells 4 source)
string(STRIP "${chip}" chip)
string(STRIP "${source}" source)
set(names FLASH RAM)
set(columns 2 3)
foreach(name column IN ZIP_LISTS names columns)
    list(GET cells ${column} cell)
    if(NOT cell MATCHES "`(0x[0-9a-fA-F]+)\\+(0x[0-9a-fA-F]+)`")
        message(FATAL_ERROR "chip_memory: the ${name} cell of ${BOARD} in ${TABLE} gives no `origin+length`:${cell}")
    endif()
    math(EXPR chip_${name}_begin "${CMAKE_MATCH_1}")
    math(EXPR chip_${name}_length "${CMAKE_MATCH_2}")
    math(EXPR chip_${name}_end "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
    set(chip_${name}_shown "${CMAKE_MATCH_1}+${CMAKE_MATCH_2}")
endforeach()

string(REPLACE "," ";" REGIONS "${REGIONS}")
foreach(region IN LISTS REGIONS)
    if(NOT region MATCHES "^(FLASH|RAM)=([0-9a-fA-Fx]+)\\+([0-9a-fA-Fx]+)$")
        message(FATAL_ERROR "chip_memory: REGIONS entry '${region}' is not NAME=origin+length")
    endif()
    math(EXPR ${CMAKE_MATCH_1}_begin "${CMAKE_MATCH_2}")
    math(EXPR ${CMAKE_MATCH_1}_length "${CMAKE_MATCH_3}")
endforeach()
if(NOT DEFINED FLASH_begin OR NOT DEFINED RAM_begin)
    message(FATAL_ERROR "chip_memory: REGIONS '${REGIONS}' lacks FLASH or RAM")
endif()
if(PLANT STREQUAL "ram-larger")
    math(EXPR RAM_length "${chip_RAM_length} + 1")
elseif(PLANT STREQUAL "ram-earlier")
    math(EXPR RAM_begin "${chip_RAM_begin} - 1")
elseif(PLANT STREQUAL "ram-on-flash")
    set(RAM_begin ${FLASH_begin})
    set(RAM_length ${FLASH_length})
elseif(DEFINED PLANT AND NOT PLANT MATCHES "^launcher-(without|other)-m$")
    message(FATAL_ERROR "chip_memory: no fault '${PLANT}' to plant")
endif()

set(failures "")
foreach(name IN LISTS names)
    math(EXPR ${name}_end "${${name}_begin} + ${${name}_length}")
    hex(begin ${${name}_begin})
    hex(length ${${name}_length})
    hex(end ${${name}_end})
    if(${name}_begin LESS chip_${name}_begin OR ${name}_end GREATER chip_${name}_end)
        string(APPEND failures "  the port's ${name}=${begin}+${length} (to ${end}) does not lie within the "
            "chip's ${name} ${chip_${name}_shown}\n")
    endif()
endforeach()
if(FLASH_begin LESS RAM_end AND RAM_begin LESS FLASH_end)
    string(APPEND failures "  the port's FLASH and RAM overlap\n")
endif()

# qemu's -m: a number of MiB, or a number with the suffix K, M or G. Where the
# chip's source says that its RAM is as large as -m says, the launcher must
# give -m.
string(REPLACE "," ";" EMULATOR "${EMULATOR}")
list(FIND EMULATOR -m at)
if(PLANT STREQUAL "launcher-without-m" AND NOT at EQUAL -1)
    list(REMOVE_AT EMULATOR ${at} ${at})
    set(at -1)
elseif(PLANT STREQUAL "launcher-other-m")
    math(EXPR doubled "${chip_RAM_length} >> 19")
    if(at EQUAL -1)
        list(PREPEND EMULATOR -m ${doubled}M)
        set(at 0)
    else()
        math(EXPR value_at "${at} + 1")
        list(REMOVE_AT EMULATOR ${value_at})
        list(INSERT EMULATOR ${value_at} ${doubled}M)
    endif()
endif()
if(at EQUAL -1 AND source MATCHES "`-m`")
    string(APPEND failures "  the chip's RAM is as large as qemu's -m says (${source}), and the launcher gives"
        " no -m\n")
endif()
if(NOT at EQUAL -1)
    math(EXPR at "${at} + 1")
    list(GET EMULATOR ${at} size)
    if(NOT size MATCHES "^([0-9]+)([KkMmGg]?)$")
        message(FATAL_ERROR "chip_memory: the launcher's -m ${size} is not a size")
    endif()
    set(number ${CMAKE_MATCH_1})
    string(TOUPPER "${CMAKE_MATCH_2}" unit)
    set(shift 20)
    if(unit STREQUAL "K")
        set(shift 10)
    elseif(unit STREQUAL "G")
        set(shift 30)
    endif()
    math(EXPR given "${number} << ${shift}")
    if(NOT given EQUAL chip_RAM_length)
        hex(given ${given})
        string(APPEND failures "  the launcher gives qemu -m ${size} (${given} bytes) of RAM, not the length of "
            "the chip's RAM ${chip_RAM_shown}\n")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "chip_memory: the memory of ${BOARD} is not within its chip's (${chip}), as ${TABLE} "
        "states it from ${source}:\n${failures}")
endif()
message(STATUS "chip_memory: ${BOARD}'s FLASH and RAM lie within its chip's (${chip}) flash ${chip_FLASH_shown} "
    "and RAM ${chip_RAM_shown}, from ${source}")
