# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The module compiled as C99, for a build that enables no C++ (the top level's
# ARRAY_SEARCH_C_ONLY) and for the tests that run its C path. Any C compiler
# takes a file named .c as C by itself, which a file named .cpp marked
# LANGUAGE C leaves to a flag (-x c) that not every vendor's compiler has; so
# the module is compiled from a copy of its source named array_search.c.
include_guard(GLOBAL)

# Sets out to array_search.c in the directory dir, a copy of the module's
# source that the build makes again whenever the source changes; its caller
# adds it to a target of the same directory.
function(array_search_c_copy out dir)
    set(copy ${dir}/array_search.c)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/array_search.cpp ${copy}
        DEPENDS ${PROJECT_SOURCE_DIR}/src/array_search.cpp
        COMMENT "Copying the module's source to ${copy}, to compile it as C"
        VERBATIM)
    set(${out} ${copy} PARENT_SCOPE)
endfunction()

# What a C-only top-level build makes beside the module: the board's start-up
# when ARRAY_SEARCH_BOARD names one, and with BUILD_TESTING the examples'
# tests (tests/examples/), of which a build without C++ has the C ones alone.
macro(array_search_c_only_examples)
    set(ARRAY_SEARCH_BOARD "" CACHE STRING "Board in ports/ to build the programs for")
    if(ARRAY_SEARCH_BOARD)
        include(cmake/port.cmake)
        array_search_add_board(${ARRAY_SEARCH_BOARD})
    endif()
    if(BUILD_TESTING)
        enable_testing()
        add_subdirectory(tests/examples)
    endif()
endmacro()
