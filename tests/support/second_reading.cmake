# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# A second reading of the sizes in a figures file, by another tool than the
# writer's: fails, naming each cell, unless the row of SECTION whose first
# cell is KEY, in the figures file or the datasheet FILE, gives the sizes that OBJDUMP's
# section headers (objdump -h) add up to for the files it was measured on.
#
#   OBJDUMP  binutils' objdump for the artifacts' target
#   FILE     the figures file (tests/support/figures.cmake's form: "row SECTION | KEY | ..."),
#            or the datasheet's page, a .md file
#   SECTION  the datasheet's section, whose columns tests/support/figures.cmake declares
#   KEY      the row's first cell, as written (`mps2-an385`)
#   READS    CODE,DATA,BSS=PATH, or several joined by |: the columns of
#            PATH's code, data and zeroed bytes
#   BEYOND   optionally a column that gives the code of the file MORE beyond
#            that of the file LESS
#   PLANT    when set, a column whose cell is read one more than it is
#            written, so that a test can show the reading refusing it
#
# The sections are added up as the writers' tools count them: for ELF as
# binutils' size does (of the sections that take memory, code and read-only
# ones are code, others with contents data, the rest zeroed), for COFF as
# llvm-size does (code, then initialised data, read-only data among it, then
# the rest).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/figures.cmake)
foreach(var IN ITEMS OBJDUMP FILE SECTION KEY READS)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "second_reading: ${var} is not set")
    endif()
endforeach()

# Sets <prefix>_code, _data and _bss to the bytes of file's sections, added
# up from objdump -h.
function(read_sections prefix file)
    execute_process(COMMAND ${OBJDUMP} -h ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT out MATCHES "file format ([^\n]*)\n")
        message(FATAL_ERROR "second_reading: ${OBJDUMP} -h ${file} failed (${status}):\n${out}${err}")
    endif()
    set(coff OFF)
    if(CMAKE_MATCH_1 MATCHES "^pei?-")
        set(coff ON)
    endif()
    set(code 0)
    set(data 0)
    set(bss 0)
    # Each section is a line "index name size ..." and a line of its flags.
    string(REGEX MATCHALL "\n *[0-9]+ [^ \n]+ +[0-9a-f]+ [^\n]*\n +[A-Z][^\n]*" sections "${out}")
    foreach(section IN LISTS sections)
        string(REGEX MATCH "\n *[0-9]+ [^ \n]+ +([0-9a-f]+) [^\n]*\n +([^\n]*)" _ "${section}")
        math(EXPR bytes "0x${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "[A-Z_]+" flags "${CMAKE_MATCH_2}")
        if(NOT "ALLOC" IN_LIST flags)
            continue()
        elseif("CODE" IN_LIST flags OR (NOT coff AND "READONLY" IN_LIST flags))
            math(EXPR code "${code} + ${bytes}")
        elseif((coff AND "DATA" IN_LIST flags) OR (NOT coff AND "CONTENTS" IN_LIST flags))
            math(EXPR data "${data} + ${bytes}")
        else()
            math(EXPR bss "${bss} + ${bytes}")
        endif()
    endforeach()
    set(${prefix}_code ${code} PARENT_SCOPE)
    set(${prefix}_data ${data} PARENT_SCOPE)
    set(${prefix}_bss ${bss} PARENT_SCOPE)
endfunction()

# The row's cells, by the columns' keys: from the figures file, or from the
# page's table of the section.
if(FILE MATCHES "\\.md$")
    file(READ ${FILE} page)
    string(FIND "${page}" "\n## ${ARRAY_SEARCH_SECTION_${SECTION}_HEADING}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "second_reading: ${FILE} has no section \"${ARRAY_SEARCH_SECTION_${SECTION}_HEADING}\"")
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${page}" ${at} -1 page)
    string(FIND "${page}" "\n## " end)
    string(SUBSTRING "${page}" 0 ${end} page)
    string(REGEX MATCHALL "\n\\| ${KEY} \\|[^\n]*" rows "${page}")
    set(form "^\n\\| (.*) \\|$")
else()
    file(STRINGS ${FILE} rows REGEX "^row ${SECTION} \\| ${KEY} \\|")
    set(form "^row ${SECTION} \\| (.*) \\|$")
endif()
list(LENGTH rows count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "second_reading: ${FILE} has ${count} rows of ${SECTION} for ${KEY}, not one")
endif()
string(REGEX REPLACE "${form}" "\\1" row "${rows}")
string(REPLACE " | " ";" cells "${row}")
foreach(key cell IN ZIP_LISTS ARRAY_SEARCH_SECTION_${SECTION}_KEYS cells)
    set("cell_${key}" "${cell}")
endforeach()
if(DEFINED PLANT)
    math(EXPR "cell_${PLANT}" "${cell_${PLANT}} + 1")
endif()

set(failures "")
set(checked "")
# Fails unless the cell of column is value, read from what.
macro(compare column value what)
    if(NOT DEFINED "cell_${column}")
        message(FATAL_ERROR "second_reading: ${SECTION} has no column ${column}")
    endif()
    if(NOT "${cell_${column}}" STREQUAL "${value}")
        string(APPEND failures "  ${column} is ${cell_${column}}, but objdump -h gives ${value} for ${what}\n")
    endif()
    list(APPEND checked "${column} ${value}")
endmacro()
string(REPLACE "|" ";" reads "${READS}")
foreach(read IN LISTS reads)
    if(NOT read MATCHES "^([^,=]+),([^,=]+),([^,=]+)=(.+)$")
        message(FATAL_ERROR "second_reading: '${read}' is not CODE,DATA,BSS=PATH")
    endif()
    set(columns ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    set(path ${CMAKE_MATCH_4})
    read_sections(file ${path})
    set(kinds code data bss)
    foreach(column kind IN ZIP_LISTS columns kinds)
        compare(${column} ${file_${kind}} "the ${kind} of ${path}")
    endforeach()
endforeach()
if(DEFINED BEYOND AND NOT BEYOND STREQUAL "")
    read_sections(more ${MORE})
    read_sections(less ${LESS})
    math(EXPR beyond "${more_code} - ${less_code}")
    compare(${BEYOND} ${beyond} "the code of ${MORE} beyond ${LESS}'s")
endif()
if(failures)
    message(FATAL_ERROR "second_reading: the row of ${SECTION} for ${KEY} in ${FILE} differs from ${OBJDUMP} -h:\n"
        "${failures}")
endif()
list(JOIN checked ", " checked)
message(STATUS "second_reading: ${SECTION} ${KEY}: ${checked}, as ${OBJDUMP} -h gives them")
