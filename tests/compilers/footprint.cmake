# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The module's code and data as each row's compiler builds it, with NDEBUG,
# read from its object: from the sizes of the areas that SDCC's .rel lists (a
# text file: "A NAME size HEX flags ..."), and from binutils' size for an ELF
# object on the host. Fails when a row's data cannot hold the table's 40
# bytes, as when the table has gone to code memory. With FIGURES set, writes
# the rows of the datasheet's section compilers.
#
#   cmake -DINPUTS=file [-DFIGURES=dir] [-DPLANT=fault] -P footprint.cmake
# where INPUTS sets ROWS, each "name|compiler|object", and SIZE. PLANT, so
# that a test can show the check refusing it: table-in-code reads each row's
# data 40 bytes short, as a table in code memory would leave it;
# unknown-area adds to each .rel an area that is neither code nor data.
cmake_minimum_required(VERSION 3.25)
include(${INPUTS})

# SDCC's areas of code and constants, and of data, by name; the register
# banks and the absolute areas are the target's, not the module's.
set(code_areas CSEG CODE _CODE HOME _HOME CONST _CONST XINIT INITIALIZER _INITIALIZER GSINIT GSINIT0 GSINIT1
    GSINIT2 GSINIT3 GSINIT4 GSINIT5 _GSINIT GSFINAL _GSFINAL)
set(data_areas DSEG DATA _DATA OSEG ISEG BSEG PSEG XSEG XISEG INITIALIZED _INITIALIZED)
set(ignored_areas REG_BANK_0 RSEG RSEG0 RSEG1 IABS XABS CABS _CABS DABS _DABS)

set(rows "")
set(failures "")
set(tools "")
foreach(row IN LISTS ROWS)
    string(REPLACE "|" ";" row "${row}")
    list(POP_FRONT row name compiler object)
    set(code 0)
    set(data 0)
    if(object MATCHES "\\.rel$")
        file(STRINGS ${object} areas REGEX "^A ")
        if(PLANT STREQUAL "unknown-area")
            list(APPEND areas "A PLANTED size 4 flags 0 addr 0")
        endif()
        foreach(area IN LISTS areas)
            if(NOT area MATCHES "^A ([A-Z0-9_]+) size ([0-9A-F]+) ")
                string(APPEND failures "${object}: an area line that this script cannot read: ${area}\n")
                continue()
            endif()
            set(area_name ${CMAKE_MATCH_1})
            math(EXPR bytes "0x${CMAKE_MATCH_2}")
            if(area_name IN_LIST code_areas)
                math(EXPR code "${code} + ${bytes}")
            elseif(area_name IN_LIST data_areas)
                math(EXPR data "${data} + ${bytes}")
            elseif(NOT area_name IN_LIST ignored_areas AND bytes GREATER 0)
                string(APPEND failures "${object}: the area ${area_name} (${bytes} bytes) is neither code nor data here\n")
            endif()
        endforeach()
    else()
        execute_process(COMMAND ${SIZE} ${object} OUTPUT_VARIABLE table RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT table MATCHES "\n *([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)")
            string(APPEND failures "${SIZE} ${object} failed: ${table}\n")
            continue()
        endif()
        set(code ${CMAKE_MATCH_1})
        math(EXPR data "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
    endif()
    if(PLANT STREQUAL "table-in-code")
        math(EXPR data "${data} - 40")
    endif()
    if(data LESS 40)
        string(APPEND failures "${name}: the module's data is ${data} bytes, less than its table's 40\n")
    endif()
    execute_process(COMMAND ${compiler} --version OUTPUT_VARIABLE version ERROR_VARIABLE version)
    if(compiler MATCHES "tcc$")
        execute_process(COMMAND ${compiler} -v OUTPUT_VARIABLE version ERROR_VARIABLE version)
    endif()
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+[^ \n]*" version "${version}")
    get_filename_component(program ${compiler} NAME)
    message(STATUS "${name}: code ${code} bytes, data ${data} bytes (${program} ${version})")
    list(APPEND rows "${name}|${program} ${version}|${code}|${data}")
endforeach()
if(failures)
    message(FATAL_ERROR "footprint of the compilers' rows:\n${failures}")
endif()

if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    set(figure_rows "")
    set(figure_tools "")
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(POP_FRONT row name compiler code data)
        array_search_figure_row(figure compilers row "`${name}`" compiler "${compiler}" code ${code} data ${data}
            workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
        list(APPEND figure_rows ROW "${figure}")
        if(NOT "${compiler}" IN_LIST figure_tools)
            list(APPEND figure_tools "${compiler}")
        endif()
    endforeach()
    set(tool_arguments "")
    foreach(tool IN LISTS figure_tools)
        list(APPEND tool_arguments TOOL "${tool}")
    endforeach()
    array_search_write_figures(compilers ${tool_arguments} ${figure_rows})
endif()
