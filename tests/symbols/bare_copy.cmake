# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies the module's header and source from SOURCE_DIR alone into DEST and compiles
# the source there with CC as C99 and with CXX as C++11, the oldest standards
# that the header promises, strictly (-pedantic-errors: no extension, not even
# a stray semicolon), with nothing on the include path and nothing defined,
# into array_search.c.o and array_search.cxx.o; TARGET, when set, is the
# compiler's target triple (clang --target). Fails with the compiler's message.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/run_logged.cmake)

file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
set(target "")
if(TARGET)
    set(target --target=${TARGET})
endif()
file(COPY ${SOURCE_DIR}/array_search.h ${SOURCE_DIR}/array_search.cpp DESTINATION ${DEST})
set(strict -pedantic-errors -Wall -Wextra -Werror)
run_logged("compiling as C99" ${CC} ${target} -std=c99 ${strict} -x c -c ${DEST}/array_search.cpp
    -o ${DEST}/array_search.c.o)
run_logged("compiling as C++11" ${CXX} ${target} -std=c++11 ${strict} -c ${DEST}/array_search.cpp
    -o ${DEST}/array_search.cxx.o)
message(STATUS "a bare copy of the module compiles as C99 and as C++11, with -pedantic-errors")
