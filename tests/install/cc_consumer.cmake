# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds the C example with the compiler CC alone against the module installed
# in PREFIX, and runs it; a shared library is found through LD_LIBRARY_PATH.
# OUTPUT is the program to make.
#   WAY       pkg-config  the flags that PKG_CONFIG gives from PREFIX/lib/pkgconfig
#             plain       -I"PREFIX/include" -L"PREFIX/lib" -larray_search
#             library     -I"PREFIX/include" and the library file LIBRARY, named
#                         by its full path
#   EMULATOR  when set, the launcher that runs the program (wine, for Windows)
#   COPY      when set, files copied beside the program before it runs: a
#             Windows program finds its DLL there
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

if(WAY STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
    run_logged(pkg-config ${PKG_CONFIG} --cflags --libs array_search)
    string(STRIP "${log}" used)
    separate_arguments(flags UNIX_COMMAND "${used}")
elseif(WAY STREQUAL "plain")
    set(flags -I${PREFIX}/include -L${PREFIX}/lib -larray_search)
    list(JOIN flags " " used)
elseif(WAY STREQUAL "library")
    set(flags -I${PREFIX}/include ${LIBRARY})
    list(JOIN flags " " used)
else()
    message(FATAL_ERROR "cc_consumer: unknown WAY '${WAY}'")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(REMOVE ${OUTPUT})
run_logged(compile ${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror ${SOURCE} ${flags} -o ${OUTPUT})
foreach(file IN LISTS COPY)
    file(COPY ${file} DESTINATION ${output_dir})
endforeach()
set(ENV{LD_LIBRARY_PATH} ${PREFIX}/lib)
run_logged(${OUTPUT} ${EMULATOR} ${OUTPUT})
message(STATUS "built with ${CC} ${used}, and passed")
