# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The module's footprint on Windows for MSVC's ABI, for the datasheet
# (tests/support/figures.cmake): the code, read-only and zeroed bytes of its object
# and of its DLL, as SIZE (llvm-size) gives them, from the nested Release
# build of msvc/. clang-cl has no -fstack-usage, so there are no stack figures.
#
#   SIZE      llvm-size
#   OBJECT    the module's object; DLL, the DLL
#   FIGURES   the build's figures/; NAME, the figures' file (footprint-windows-ARCH)
#   TARGET    the target's triple, the first cell of its row of the datasheet
#   COMPILER  the compiler, named by its version
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SIZE OBJECT DLL FIGURES NAME TARGET COMPILER)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "footprint: ${var} is not set")
    endif()
endforeach()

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
sizes(dll ${DLL})
# The table is the module's whole state: 40 bytes of zeroed storage.
if(NOT module_bss EQUAL 40)
    message(FATAL_ERROR "footprint: ${OBJECT} has ${module_bss} zeroed bytes, not the table's 40")
endif()

include(${FIGURES}/context.cmake)
array_search_tool_version(compiler ${COMPILER})
array_search_figure_row(row windows target "`${TARGET}`" code ${module_text} data ${module_data}
    bss ${module_bss} dll.code ${dll_text} dll.data ${dll_data} dll.bss ${dll_bss}
    workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`" compiler "${compiler}")
array_search_write_figures(${NAME} TOOL "${compiler}" ROW "${row}")
message(STATUS "footprint: the module's code ${module_text}, data ${module_data}, bss ${module_bss};"
    " the DLL's code ${dll_text}, data ${dll_data}")
