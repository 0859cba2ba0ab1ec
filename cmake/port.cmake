# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The contract between the project and a board in ports/. The top level adds
# the board with array_search_add_board(); the board's CMakeLists.txt makes its
# start-up (an object library named board, which every program links) and
# declares, in one call of array_search_port(), what the tests check of the
# module there and what clang-tidy reads of the board's own sources:
#
#   array_search_port(
#       FOOTPRINT_BUDGET   TEXT=n DATA=n BSS=n STACK=n  the module's size at -Os
#       ASSERTION_HANDLER  name      what a debug build of the module must call
#       ASSERTION_OUTPUT   regex     what a failed assertion writes on standard
#                                    error there (^$ for nothing)
#       ASSERTION_STATUS   n         the exit status it ends the program with
#       STARTUP_HELPERS    name...   what else the module may refer to
#       TIDY_FILES         file...   the board's sources, and the tests' board
#                                    programs built for it, for clang-tidy
#       [TIDY_ARGS         arg...]   what clang needs to read them as the
#                                    board's compiler does (--target=...)
#       [TRANSCRIPT_SKIPS  condition...]  launch conditions the board cannot show
#       [CYCLE_BUDGET      OPERATION=n...]  each operation's worst case in cycles
#       [INSTRUCTION_BUDGET OPERATION=n...] each operation's worst case in
#                                    instructions, on a board whose emulator
#                                    is qemu, which counts them
#       MEMORY_MAP         FLASH=origin+length RAM=origin+length
#                                    the board's memory, where the linked
#                                    program's sections must lie
#       STACK_POINTER      symbol=alignment  the symbol of the initial stack
#                                    pointer, and the alignment in bytes that
#                                    the processor's ABI asks of it (no value
#                                    where the C library's start-up sets it and
#                                    the ABI asks none)
#   )
#
# Budgets name the module's own figures (TEXT, DATA, BSS, STACK) and
# operations (INITIALISATION, GET, ADD, CONTAINS), each with a whole number;
# the status is one whole number from 0 to 255; the assertion's output is a
# pattern anchored at the start of the output (^); names are C identifiers;
# origins and lengths are whole numbers, decimal or 0x hexadecimal, and an
# alignment a power of two.
#
# Each key without brackets must be given, though it may be given no value. The
# values reach the top level as ARRAY_SEARCH_FOOTPRINT_BUDGET,
# ARRAY_SEARCH_ASSERT_HANDLER, ARRAY_SEARCH_ASSERTION_OUTPUT,
# ARRAY_SEARCH_ASSERTION_STATUS, ARRAY_SEARCH_STARTUP_HELPERS,
# ARRAY_SEARCH_TRANSCRIPT_SKIPS, ARRAY_SEARCH_CYCLE_BUDGET,
# ARRAY_SEARCH_INSTRUCTION_BUDGET, ARRAY_SEARCH_MEMORY_MAP and
# ARRAY_SEARCH_STACK_POINTER, which
# tests/boards/, tests/assertions/ and tests/transcripts/ read; the clang-tidy
# files and arguments are written to board-tidy.txt in the top build
# directory, which .ci/run reads.
include_guard(GLOBAL)

# Declares a board's contract; its caller is ports/<board>/CMakeLists.txt. A
# macro, so that what it sets in the caller's parent scope reaches the top level.
macro(array_search_port)
    set(_port_required FOOTPRINT_BUDGET ASSERTION_HANDLER ASSERTION_OUTPUT ASSERTION_STATUS STARTUP_HELPERS TIDY_FILES
        MEMORY_MAP STACK_POINTER)
    set(_port_keys ${_port_required} TIDY_ARGS TRANSCRIPT_SKIPS CYCLE_BUDGET INSTRUCTION_BUDGET)
    cmake_parse_arguments(_port "" "" "${_port_keys}" ${ARGN})
    get_filename_component(_port_board ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(_port_where "array_search_port() in ports/${_port_board}/CMakeLists.txt")
    # A misspelt key after the first would pass for a value of the key before
    # it; no value has the form of a key (capitals and underscores).
    set(_port_unknown ${_port_UNPARSED_ARGUMENTS})
    foreach(_port_key IN LISTS _port_keys)
        foreach(_port_value IN LISTS _port_${_port_key})
            if(_port_value MATCHES "^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$")
                list(APPEND _port_unknown ${_port_value})
            endif()
        endforeach()
    endforeach()
    if(_port_unknown)
        list(JOIN _port_unknown " " _port_unknown)
        list(JOIN _port_keys ", " _port_known)
        message(FATAL_ERROR "${_port_where}: unknown arguments: ${_port_unknown} (its keys are ${_port_known})")
    endif()
    foreach(_port_key IN LISTS _port_required)
        if(NOT DEFINED _port_${_port_key} AND NOT _port_key IN_LIST _port_KEYWORDS_MISSING_VALUES)
            message(FATAL_ERROR "${_port_where}: lacks the key ${_port_key}; give it, with no value if "
                "there is none")
        endif()
    endforeach()
    # Each key's entries against their form; every pattern is anchored at
    # both ends, so that a well-formed part does not pass for the whole.
    set(_port_names_FOOTPRINT_BUDGET TEXT DATA BSS STACK)
    set(_port_names_CYCLE_BUDGET INITIALISATION GET ADD CONTAINS)
    set(_port_names_INSTRUCTION_BUDGET INITIALISATION GET ADD CONTAINS)
    foreach(_port_key IN ITEMS FOOTPRINT_BUDGET CYCLE_BUDGET INSTRUCTION_BUDGET)
        set(_port_seen "")
        foreach(_port_entry IN LISTS _port_${_port_key})
            if(NOT _port_entry MATCHES "^([A-Z]+)=[0-9]+$")
                message(FATAL_ERROR "${_port_where}: ${_port_key} ${_port_entry} is not NAME=number")
            elseif(NOT CMAKE_MATCH_1 IN_LIST _port_names_${_port_key} OR CMAKE_MATCH_1 IN_LIST _port_seen)
                list(JOIN _port_names_${_port_key} ", " _port_known)
                message(FATAL_ERROR "${_port_where}: ${_port_key} ${_port_entry}: each name once, one of ${_port_known}")
            endif()
            list(APPEND _port_seen ${CMAKE_MATCH_1})
        endforeach()
    endforeach()
    if(NOT _port_ASSERTION_STATUS MATCHES "^[0-9]+$" OR _port_ASSERTION_STATUS GREATER 255)
        message(FATAL_ERROR "${_port_where}: ASSERTION_STATUS ${_port_ASSERTION_STATUS} is not a number from 0 to 255")
    endif()
    list(LENGTH _port_ASSERTION_OUTPUT _port_count)
    if(NOT _port_count EQUAL 1 OR NOT _port_ASSERTION_OUTPUT MATCHES "^\\^")
        message(FATAL_ERROR "${_port_where}: ASSERTION_OUTPUT ${_port_ASSERTION_OUTPUT} is not one pattern that starts with ^")
    endif()
    set(_port_identifier "^[A-Za-z_][A-Za-z0-9_]*$")
    foreach(_port_key IN ITEMS ASSERTION_HANDLER STARTUP_HELPERS)
        foreach(_port_entry IN LISTS _port_${_port_key})
            if(NOT _port_entry MATCHES "${_port_identifier}")
                message(FATAL_ERROR "${_port_where}: ${_port_key} ${_port_entry} is not a C identifier")
            endif()
        endforeach()
    endforeach()
    # An instruction budget names every operation, as its test counts each.
    if(DEFINED _port_INSTRUCTION_BUDGET)
        foreach(_port_name IN LISTS _port_names_INSTRUCTION_BUDGET)
            if(NOT "${_port_INSTRUCTION_BUDGET}" MATCHES "(^|;)${_port_name}=")
                message(FATAL_ERROR "${_port_where}: INSTRUCTION_BUDGET has no budget for ${_port_name}")
            endif()
        endforeach()
    endif()
    list(LENGTH _port_ASSERTION_HANDLER _port_count)
    if(NOT _port_count EQUAL 1)
        message(FATAL_ERROR "${_port_where}: ASSERTION_HANDLER names ${_port_count} functions, not one")
    endif()
    foreach(_port_entry IN LISTS _port_TRANSCRIPT_SKIPS)
        if(NOT _port_entry MATCHES "^[a-z]+(-[a-z]+)*$")
            message(FATAL_ERROR "${_port_where}: TRANSCRIPT_SKIPS ${_port_entry} is not a launch condition's name")
        endif()
    endforeach()
    foreach(_port_entry IN LISTS _port_TIDY_ARGS)
        if(NOT _port_entry MATCHES "^-")
            message(FATAL_ERROR "${_port_where}: TIDY_ARGS ${_port_entry} is not an option")
        endif()
    endforeach()
    set(_port_number "(0x[0-9A-Fa-f]+|[0-9]+)")
    set(_port_regions "")
    foreach(_port_entry IN LISTS _port_MEMORY_MAP)
        set(_port_length 0)
        if(_port_entry MATCHES "^(FLASH|RAM)=${_port_number}\\+${_port_number}$")
            math(EXPR _port_length "${CMAKE_MATCH_3}")
        endif()
        if(_port_length EQUAL 0 OR CMAKE_MATCH_1 IN_LIST _port_regions)
            message(FATAL_ERROR "${_port_where}: MEMORY_MAP ${_port_entry} is not FLASH=origin+length or "
                "RAM=origin+length, each once, the length not 0")
        endif()
        list(APPEND _port_regions ${CMAKE_MATCH_1})
    endforeach()
    if(NOT "FLASH;RAM" STREQUAL "${_port_regions}" AND NOT "RAM;FLASH" STREQUAL "${_port_regions}")
        message(FATAL_ERROR "${_port_where}: MEMORY_MAP must give both FLASH and RAM")
    endif()
    if(DEFINED _port_STACK_POINTER AND (NOT _port_STACK_POINTER MATCHES "^[A-Za-z_][A-Za-z0-9_]*=([0-9]+)$"
            OR NOT CMAKE_MATCH_1 MATCHES "^(1|2|4|8|16|32|64)$"))
        message(FATAL_ERROR "${_port_where}: STACK_POINTER ${_port_STACK_POINTER} is not one symbol=alignment, "
            "the alignment a power of two up to 64")
    endif()
    set(_port_tidy "board ${_port_board}\n")
    foreach(_port_file IN LISTS _port_TIDY_FILES)
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_port_file})
            message(FATAL_ERROR "${_port_where}: TIDY_FILES names ${_port_file}, which is not there")
        endif()
        cmake_path(ABSOLUTE_PATH _port_file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
            OUTPUT_VARIABLE _port_path)
        string(APPEND _port_tidy "file ${_port_path}\n")
    endforeach()
    foreach(_port_arg IN LISTS _port_TIDY_ARGS)
        string(APPEND _port_tidy "arg ${_port_arg}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/board-tidy.txt CONTENT "${_port_tidy}" @ONLY)

    set(ARRAY_SEARCH_PORT ${_port_board} PARENT_SCOPE)
    set(ARRAY_SEARCH_FOOTPRINT_BUDGET "${_port_FOOTPRINT_BUDGET}" PARENT_SCOPE)
    set(ARRAY_SEARCH_ASSERT_HANDLER "${_port_ASSERTION_HANDLER}" PARENT_SCOPE)
    set(ARRAY_SEARCH_ASSERTION_OUTPUT "${_port_ASSERTION_OUTPUT}" PARENT_SCOPE)
    set(ARRAY_SEARCH_ASSERTION_STATUS "${_port_ASSERTION_STATUS}" PARENT_SCOPE)
    set(ARRAY_SEARCH_STARTUP_HELPERS "${_port_STARTUP_HELPERS}" PARENT_SCOPE)
    set(ARRAY_SEARCH_TRANSCRIPT_SKIPS "${_port_TRANSCRIPT_SKIPS}" PARENT_SCOPE)
    set(ARRAY_SEARCH_CYCLE_BUDGET "${_port_CYCLE_BUDGET}" PARENT_SCOPE)
    set(ARRAY_SEARCH_INSTRUCTION_BUDGET "${_port_INSTRUCTION_BUDGET}" PARENT_SCOPE)
    set(ARRAY_SEARCH_MEMORY_MAP "${_port_MEMORY_MAP}" PARENT_SCOPE)
    set(ARRAY_SEARCH_STACK_POINTER "${_port_STACK_POINTER}" PARENT_SCOPE)
endmacro()

# Adds the board BOARD, a folder of ports/ beside the caller's CMakeLists.txt,
# and fails unless it declared its contract. A macro, so that the contract's
# variables land in the caller's scope.
macro(array_search_add_board board)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ports/${board}/CMakeLists.txt)
        message(FATAL_ERROR "ARRAY_SEARCH_BOARD is ${board}, but ports/${board}/CMakeLists.txt is not there")
    endif()
    unset(ARRAY_SEARCH_PORT)
    add_subdirectory(ports/${board})
    if(NOT ARRAY_SEARCH_PORT STREQUAL "${board}")
        message(FATAL_ERROR "ports/${board}/CMakeLists.txt does not declare its contract: it must call "
            "array_search_port() (cmake/port.cmake)")
    endif()
endmacro()
