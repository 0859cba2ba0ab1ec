# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each object left out, unless the snapshots that a hook program
# PROGRAM takes on a board (hook_test.c), of [__data_start, __data_end)
# followed by [__bss_start, __bss_end), hold all static storage of the
# program: every writable allocated section, the stack's and the heap's
# aside, whole (a string in .data, as on the Uno, has no symbol), and every
# symbol of a non-zero size, but a function's, in such a section, as objdump -h
# and -t give them, the module's table ArraySearch__aa among them, which must
# be there. A section or an object of thread-local storage is a template that
# the C library's start-up places, and is left out; the room that it places it
# in is a section of its own (picolibc's .tbss_space).
#
#   OBJDUMP  the board's objdump
#   PROGRAM  the linked program
#   PLANT    when set, one fault planted in what objdump said, so that a test
#            can show the check refusing it: bss-empty moves __bss_end onto
#            __bss_start, as a linker script whose alias of the end of .bss
#            is set before .bss would; data-empty moves __data_end onto
#            __data_start, so that .data, a section held whole, lies outside
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

foreach(var IN ITEMS OBJDUMP PROGRAM)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "snapshot: ${var} is not set")
    endif()
endforeach()

# The writable allocated sections, thread-local ones aside: each one's run
# address and size, but for the stack's and the heap's, which hold no static
# object.
run_logged("listing the sections of ${PROGRAM}" ${OBJDUMP} -h -w ${PROGRAM})
set(listing "${log}")
string(REPLACE "\n" ";" lines "${listing}")
set(writable "")
set(storage "")
foreach(line IN LISTS lines)
    if(line MATCHES "^ *[0-9]+ +([^ ]+) +([0-9a-f]+) +([0-9a-f]+) +[0-9a-f]+ +[0-9a-f]+ +[^ ]+ +(.*)$")
        set(section ${CMAKE_MATCH_1})
        set(size ${CMAKE_MATCH_2})
        set(vma ${CMAKE_MATCH_3})
        set(flags "${CMAKE_MATCH_4}")
        if(flags MATCHES "ALLOC" AND NOT flags MATCHES "READONLY|CODE|THREAD_LOCAL")
            list(APPEND writable ${section})
            math(EXPR size "0x${size}")
            if(size GREATER 0 AND NOT section MATCHES "^\\.(stack|heap)$")
                list(APPEND storage "${vma}|${size}|section ${section}|${section}")
            endif()
        endif()
    endif()
endforeach()
if(NOT writable)
    message(FATAL_ERROR "snapshot: ${PROGRAM} has no writable section:\n${log}")
endif()

# The symbols: "VALUE FLAGS SECTION<tab>SIZE NAME", FLAGS seven columns.
run_logged("listing the symbols of ${PROGRAM}" ${OBJDUMP} -t -w ${PROGRAM})
set(table "${log}")
string(REPLACE "\n" ";" lines "${table}")
set(objects "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9a-f]+) (.......) ([^ \t]+)\t([0-9a-f]+) +(.+)$")
        continue()
    endif()
    set(value ${CMAKE_MATCH_1})
    set(flags "${CMAKE_MATCH_2}")
    set(section ${CMAKE_MATCH_3})
    set(size ${CMAKE_MATCH_4})
    set(name ${CMAKE_MATCH_5})
    if(name MATCHES "^__(data|bss)_(start|end)$")
        math(EXPR ${name} "0x${value}")
    endif()
    math(EXPR size "0x${size}")
    # An object's symbol, or one of no type with a size (GCC's unoptimised
    # ARM code gives a static object one); not a section's, a file's or a
    # function's.
    if(NOT flags MATCHES "[dfF]" AND size GREATER 0 AND section IN_LIST writable)
        list(APPEND objects "${value}|${size}|${name}|${section}")
    endif()
endforeach()
foreach(bound IN ITEMS __data_start __data_end __bss_start __bss_end)
    if(NOT DEFINED ${bound})
        message(FATAL_ERROR "snapshot: ${PROGRAM} defines no ${bound}, a bound of the snapshot")
    endif()
endforeach()
if(PLANT STREQUAL "bss-empty")
    set(__bss_end ${__bss_start})
elseif(PLANT STREQUAL "data-empty")
    set(__data_end ${__data_start})
elseif(DEFINED PLANT)
    message(FATAL_ERROR "snapshot: unknown PLANT '${PLANT}'")
endif()

# Sets VAR to the number N as 0x hexadecimal.
function(hex var n)
    math(EXPR n "${n}" OUTPUT_FORMAT HEXADECIMAL)
    set(${var} ${n} PARENT_SCOPE)
endfunction()

set(outside "")
set(table_seen OFF)
list(LENGTH objects count)
foreach(object IN LISTS storage objects)
    string(REPLACE "|" ";" object "${object}")
    list(GET object 0 value)
    list(GET object 1 size)
    list(GET object 2 name)
    list(GET object 3 section)
    math(EXPR begin "0x${value}")
    math(EXPR end "${begin} + ${size}")
    if(name MATCHES "ArraySearch__aa$")
        set(table_seen ON)
    endif()
    if(NOT ((begin GREATER_EQUAL __data_start AND end LESS_EQUAL __data_end)
            OR (begin GREATER_EQUAL __bss_start AND end LESS_EQUAL __bss_end)))
        hex(shown_begin ${begin})
        hex(shown_end ${end})
        string(APPEND outside "  ${name} [${shown_begin}, ${shown_end}) in ${section}\n")
    endif()
endforeach()
if(NOT table_seen)
    message(FATAL_ERROR "snapshot: ${PROGRAM} has no object ArraySearch__aa, the module's table, in a writable"
        " section:\n${table}")
endif()
hex(data_start ${__data_start})
hex(data_end ${__data_end})
hex(bss_start ${__bss_start})
hex(bss_end ${__bss_end})
set(bounds "[__data_start, __data_end) = [${data_start}, ${data_end}) and [__bss_start, __bss_end) = [${bss_start}, ${bss_end})")
if(outside)
    message(FATAL_ERROR "snapshot: static storage of ${PROGRAM} lies outside the snapshot's bounds ${bounds}:\n"
        "${outside}objdump -h -w:\n${listing}\nobjdump -t -w:\n${table}")
endif()
list(TRANSFORM storage REPLACE "^.*\\|" "")
list(JOIN storage ", " sections)
message(STATUS "${PROGRAM}: its sections ${sections} and each of its ${count} static objects, ArraySearch__aa"
    " among them, lie within ${bounds}")
