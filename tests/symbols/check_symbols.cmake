# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the names that a build defines, exports or imports, with the target's
# own nm or objdump. Fails, naming what is extra and what is missing, unless
# the names are exactly EXPECTED (in any order), as files.cmake compares sets.
#
#   KIND      object      global symbols that the object files define (nm):
#                         strong, weak (W, V), and vague ones such as an inline
#                         function that was not inlined or its static data
#                         (W, V, u); only the hidden helper that 32-bit x86
#                         position-independent code defines in every object
#                         that needs it (__x86.get_pc_thunk.*) does not count
#             undefined   symbols that the object files refer to but do not
#                         define (nm -u): what they need from outside; an
#                         import from a DLL keeps its __imp_ prefix
#             elf-library the symbols that a shared library's dynamic symbol
#                         table defines (nm -D), weak and vague ones included:
#                         each name of EXPECTED under the version VERSION_NODE
#                         (NAME@@VERSION_NODE), and the node's own entry
#             import-library  the functions that an import library for a DLL
#                         names, by its __imp_ symbols (nm)
#             elf-soname  the SONAME of a shared library (readelf -d)
#             pe-exports  the export table of a DLL (objdump -p)
#             pe-imports  the DLLs that each file imports (objdump -p)
#             coff-exports  the export table of a DLL (llvm-readobj)
#             coff-import-library  what an import library's short import
#                         objects import, as DLL!NAME, the DLL's name (the
#                         member's) in lower case and NAME without __imp_ and
#                         PREFIX (llvm-readobj)
#             coff-imports  what each file imports, as DLL!NAME, the DLL's
#                         name in lower case (llvm-readobj)
#   TOOL      that nm, readelf, objdump or llvm-readobj
#   FILES     the files, a list; pe-imports checks each file on its own
#   EXPECTED  the names, separated by blanks
#   ALLOWED   names that may also be there, or not (blanks between them)
#   ALLOWED_PATTERNS  regular expressions, separated by blanks: a name
#             that one of them matches in whole is left out before the
#             comparison, such as the names that a build's instrumentation
#             adds and that change with the source (the fuzz build's type
#             information, the MC/DC build's coverage records and counters)
#   SYSTEM, POINTER_SIZE  the target's CMAKE_SYSTEM_NAME and
#             CMAKE_SIZEOF_VOID_P, when set: what the C compiler puts before
#             every name follows from them (below), and is taken off each name
#   VERSION_NODE  for elf-library, the version node of the exports
#   NOTE      a line that a failure ends with: what the expected names stand for
#   INSTRUMENTATION  for undefined: a regular expression for the names that
#             the build's instrumentation refers to (a sanitizer's, coverage's),
#             which are left out
cmake_minimum_required(VERSION 3.25)

# What the C compiler puts before every name that it defines or refers to: _
# on 32-bit Windows.
set(PREFIX "")
if(SYSTEM STREQUAL "Windows" AND POINTER_SIZE EQUAL 4)
    set(PREFIX _)
endif()

foreach(var IN ITEMS KIND TOOL FILES EXPECTED)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_symbols: ${var} is not set")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

separate_arguments(EXPECTED)
separate_arguments(ALLOWED)
separate_arguments(ALLOWED_PATTERNS)

# Runs the tool with the given arguments and leaves its output in `output`.
function(run_tool)
    execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_symbols: ${TOOL} ${ARGN} failed (${status}):\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

# Compares the list in `names`, less those that ALLOWED_PATTERNS allows, with
# EXPECTED, beside which ALLOWED may be there; WHAT names them.
function(compare what)
    drop_allowed_patterns()
    list(REMOVE_DUPLICATES names)
    compare_sets(WHAT "${what}" ACTUAL ${names} EXPECTED ${EXPECTED} ALLOWED ${ALLOWED} NOTE "${NOTE}")
endfunction()

# Lines of nm: "[value] type name". A global definition has an upper-case type
# other than U (undefined): W and V are weak or vague definitions; or it has
# the type u (a unique global, as GCC makes the static data of an inline
# function) or i (an indirect function). A weak reference (w, v) defines nothing.
# COFF writes a weak definition of NAME as .weak.NAME.OTHER, counted as NAME.
function(nm_names)
    run_tool(${ARGN})
    string(REPLACE "\n" ";" lines "${output}")
    set(found "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[0-9a-fA-F]* *([A-TV-Zui]) (.+)$")
            continue()
        endif()
        set(name "${CMAKE_MATCH_2}")
        if(NOT name MATCHES "^__x86\\.get_pc_thunk\\.")
            string(REGEX REPLACE "^\\.weak\\.([^.]+)\\.[^.]*$" "\\1" name "${name}")
            if(PREFIX)
                string(REGEX REPLACE "^${PREFIX}(.*)$" "\\1" name "${name}")
            endif()
            list(APPEND found "${name}")
        endif()
    endforeach()
    set(names ${found} PARENT_SCOPE)
endfunction()

# Leaves out of `names` those that one of ALLOWED_PATTERNS matches in whole,
# and says which it left out.
function(drop_allowed_patterns)
    set(kept ${names})
    foreach(pattern IN LISTS ALLOWED_PATTERNS)
        list(FILTER kept EXCLUDE REGEX "^(${pattern})$")
    endforeach()
    set(dropped ${names})
    if(kept)
        list(REMOVE_ITEM dropped ${kept})
    endif()
    if(dropped)
        list(REMOVE_DUPLICATES dropped)
        list(LENGTH dropped count)
        list(JOIN ALLOWED_PATTERNS " " patterns)
        message(STATUS "left out: ${count} names that the allowed patterns match (${patterns})")
    endif()
    set(names ${kept} PARENT_SCOPE)
endfunction()

if(KIND STREQUAL "object")
    nm_names(--defined-only -g ${FILES})
    compare("the global names that the module's objects define")
elseif(KIND STREQUAL "undefined")
    run_tool(-u ${FILES})
    string(REGEX MATCHALL "[^ \t\n]+\n" names "${output}")
    string(REPLACE "\n" "" names "${names}")
    # nm names each object before its symbols when it is given several.
    list(FILTER names EXCLUDE REGEX ":$")
    if(PREFIX)
        set(unprefixed "")
        foreach(name IN LISTS names)
            if(name MATCHES "^__imp_${PREFIX}(.+)$")
                set(name "__imp_${CMAKE_MATCH_1}")
            elseif(name MATCHES "^${PREFIX}(.+)$")
                set(name "${CMAKE_MATCH_1}")
            endif()
            list(APPEND unprefixed "${name}")
        endforeach()
        set(names ${unprefixed})
    endif()
    if(INSTRUMENTATION)
        list(FILTER names EXCLUDE REGEX "${INSTRUMENTATION}")
    endif()
    compare("the names that the module's objects refer to")
elseif(KIND STREQUAL "import-library")
    # The prefix follows __imp_: __imp__NAME on 32-bit Windows.
    set(prefix "${PREFIX}")
    set(PREFIX "")
    nm_names(--defined-only -g ${FILES})
    list(FILTER names INCLUDE REGEX "^__imp_")
    list(TRANSFORM names REPLACE "^__imp_${prefix}" "")
    compare("the functions that ${FILES} imports from its DLL")
elseif(KIND STREQUAL "elf-library")
    if(NOT VERSION_NODE)
        message(FATAL_ERROR "check_symbols: VERSION_NODE is not set: a shared library's exports are versioned")
    endif()
    list(TRANSFORM EXPECTED APPEND "@@${VERSION_NODE}")
    list(APPEND EXPECTED ${VERSION_NODE})
    nm_names(-D --defined-only ${FILES})
    compare("the names that ${FILES} exports")
elseif(KIND STREQUAL "elf-soname")
    run_tool(-d ${FILES})
    string(REGEX MATCHALL "Library soname: \\[[^]\n]*\\]" names "${output}")
    list(TRANSFORM names REPLACE "^Library soname: \\[(.*)\\]$" "\\1")
    compare("the SONAME of ${FILES}")
elseif(KIND STREQUAL "pe-exports")
    run_tool(-p ${FILES})
    # The names follow the line "[Ordinal/Name Pointer] Table", up to a blank line.
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([^\n]+\n)*)" table "${output}")
    string(REGEX MATCHALL "[^ \t\n]+\n" names "${CMAKE_MATCH_1}")
    string(REPLACE "\n" "" names "${names}")
    compare("the names that ${FILES} exports")
elseif(KIND STREQUAL "pe-imports")
    foreach(file IN LISTS FILES)
        run_tool(-p ${file})
        string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${output}")
        set(names "")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^DLL Name: " "" name "${line}")
            string(TOLOWER "${name}" name)
            list(APPEND names "${name}")
        endforeach()
        compare("the DLLs that ${file} imports")
    endforeach()
elseif(KIND STREQUAL "coff-exports")
    run_tool(--coff-exports ${FILES})
    # An entry without a name (llvm-readobj shows ordinal 0 so) exports nothing.
    string(REGEX MATCHALL "\n  Name: [^\n]+" names "${output}")
    list(TRANSFORM names REPLACE "^\n  Name: " "")
    compare("the names that ${FILES} exports")
elseif(KIND STREQUAL "coff-import-library")
    run_tool(${FILES})
    string(REGEX MATCHALL "File: [^\n]+\nFormat: COFF-import-file(\n[^\n]+)*" blocks "${output}")
    set(names "")
    foreach(block IN LISTS blocks)
        # The member's name, which llvm-readobj may give as LIBRARY(MEMBER).
        string(REGEX MATCH "^File: ([^\n]+)" dll "${block}")
        string(REGEX REPLACE "^.*\\(([^()]+)\\)$" "\\1" dll "${CMAKE_MATCH_1}")
        string(TOLOWER "${dll}" dll)
        string(REGEX MATCHALL "\nSymbol: __imp_${PREFIX}[^\n]+" symbols "${block}")
        list(TRANSFORM symbols REPLACE "^\nSymbol: __imp_${PREFIX}" "${dll}!")
        list(APPEND names ${symbols})
    endforeach()
    compare("what the import library ${FILES} imports")
elseif(KIND STREQUAL "coff-imports")
    foreach(file IN LISTS FILES)
        run_tool(--coff-imports ${file})
        set(names "")
        string(REGEX MATCHALL "Import {\n  Name: [^\n]+(\n  [^\n]+)*" blocks "${output}")
        foreach(block IN LISTS blocks)
            string(REGEX MATCH "^Import {\n  Name: ([^\n]+)" dll "${block}")
            string(TOLOWER "${CMAKE_MATCH_1}" dll)
            string(REGEX MATCHALL "\n  Symbol: [^ \n]+" symbols "${block}")
            list(TRANSFORM symbols REPLACE "^\n  Symbol: " "${dll}!")
            list(APPEND names ${symbols})
        endforeach()
        compare("what ${file} imports")
    endforeach()
else()
    message(FATAL_ERROR "check_symbols: unknown KIND '${KIND}'")
endif()
