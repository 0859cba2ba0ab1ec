# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles a Windows console program with Debian's mingw-w64 compilers
# for the target triple in ARRAY_SEARCH_MINGW_TRIPLE, which the file of each
# triple (mingw-w64-i686.cmake, mingw-w64-x86_64.cmake) sets before it
# includes this one, and runs what it builds under wine.
if(NOT ARRAY_SEARCH_MINGW_TRIPLE MATCHES "^([^-]+)-w64-mingw32$")
    message(FATAL_ERROR "include this file from mingw-w64-i686.cmake or mingw-w64-x86_64.cmake")
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_MATCH_1})

# The -posix compilers: GoogleTest uses std::mutex, which the C++ library of
# GCC 12's -win32 compilers lacks.
set(CMAKE_C_COMPILER ${ARRAY_SEARCH_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ARRAY_SEARCH_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ARRAY_SEARCH_MINGW_TRIPLE}-windres)
set(CMAKE_DLLTOOL ${ARRAY_SEARCH_MINGW_TRIPLE}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${ARRAY_SEARCH_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link the C and C++ runtimes in, so that an .exe or a DLL needs no runtime
# DLL beside it. A DLL's export table carries no time of its link, so that
# two builds make the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Programs run under wine, in the clone's shared prefix of the architecture.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(wine_arch win64)
else()
    set(wine_arch win32)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/wine.cmake)

# kernel32's import library, which the tests' programs built with clang-cl and
# lld-link for MSVC's ABI take too (tests/install/).
set(ARRAY_SEARCH_KERNEL32 /usr/${ARRAY_SEARCH_MINGW_TRIPLE}/lib/libkernel32.a)
