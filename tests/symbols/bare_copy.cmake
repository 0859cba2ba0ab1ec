# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies the module's header and source from SOURCE_DIR alone into DEST and compiles
# the source there with CC as C99 and with CXX as C++11, the oldest standards
# that the header promises, strictly (-pedantic-errors: no extension, not even
# a stray semicolon), with nothing on the include path and nothing defined,
# into array_search.c.o and array_search.cxx.o. What makes the compiler build
# for the build's target is all it is given beside: TARGET, when set, the
# compiler's target triple (clang --target), and FLAGS, the toolchain's
# target flags (ARRAY_SEARCH_TARGET_FLAGS: -mcpu, -mmcu, -march and -mabi, a
# C library's specs file). Fails with the compiler's message; and, when
# REFERENCE names the build's own object of the module, fails unless OBJDUMP
# (objdump -f) tells both copies' objects to be of its format and architecture.
# FAULT, when set, is a fault of the catalogue faults.cmake to plant in the copy.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/faults.cmake)

# Sets var to the object format and architecture that OBJDUMP gives for file
# on its standard output. They are read from there whatever its status:
# llvm-objdump 14 prints a WebAssembly object's format, then fails for want of
# the headers that it cannot print.
function(object_kind var file)
    execute_process(COMMAND ${OBJDUMP} -f ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT out MATCHES "file format ([^\n]+)")
        message(FATAL_ERROR "bare_copy: ${OBJDUMP} -f ${file} tells no object format (${status}):\n${out}${err}")
    endif()
    set(kind "${CMAKE_MATCH_1}")
    if(out MATCHES "\narchitecture: ([^,\n]+)")
        string(APPEND kind ", architecture ${CMAKE_MATCH_1}")
    endif()
    set(${var} "${kind}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
set(target ${FLAGS})
if(TARGET)
    list(PREPEND target --target=${TARGET})
endif()
file(COPY ${SOURCE_DIR}/array_search.h ${SOURCE_DIR}/array_search.cpp DESTINATION ${DEST})
if(DEFINED FAULT)
    file(READ ${DEST}/array_search.cpp text)
    plant_fault(text ${FAULT})
    file(WRITE ${DEST}/array_search.cpp "${text}")
endif()
set(strict -pedantic-errors -Wall -Wextra -Werror)
run_logged("compiling as C99" ${CC} ${target} -std=c99 ${strict} -x c -c ${DEST}/array_search.cpp
    -o ${DEST}/array_search.c.o)
run_logged("compiling as C++11" ${CXX} ${target} -std=c++11 ${strict} -c ${DEST}/array_search.cpp
    -o ${DEST}/array_search.cxx.o)

if(REFERENCE)
    if(NOT OBJDUMP)
        message(FATAL_ERROR "bare_copy: OBJDUMP is not set: the toolchain names no objdump (CMAKE_OBJDUMP) "
            "to tell the objects' format and architecture")
    endif()
    object_kind(expected ${REFERENCE})
    foreach(language IN ITEMS c cxx)
        object_kind(actual ${DEST}/array_search.${language}.o)
        if(NOT actual STREQUAL expected)
            list(JOIN target " " given)
            message(FATAL_ERROR "bare_copy: array_search.${language}.o is ${actual}, but the build's own "
                "object of the module is ${expected}: the flags that the bare copy was given (${given}) do not "
                "make the compiler build for the target; the toolchain file's ARRAY_SEARCH_TARGET_FLAGS "
                "lack what its compile flags have")
        endif()
    endforeach()
    message(STATUS "both copies' objects are ${expected}, as the build's own object of the module")
endif()
message(STATUS "a bare copy of the module compiles as C99 and as C++11, with -pedantic-errors")
