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

# Programs run under wine in the prefix that every build of this clone shares
# for the architecture, build/wine/win32 or build/wine/win64 at the top of the
# source tree, which wine-run boots once under a lock; or in one given, as a
# nested build of the tests does with its parent's. wine runs a 64-bit
# program only where wine64 is installed. A cache of an older build that
# names a prefix of the build's own is moved to the shared one.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(wine_arch win64)
else()
    set(wine_arch win32)
endif()
get_filename_component(wine_top "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(ARRAY_SEARCH_WINEPREFIX STREQUAL "${CMAKE_BINARY_DIR}/wineprefix")
    unset(ARRAY_SEARCH_WINEPREFIX CACHE)
endif()
set(ARRAY_SEARCH_WINEPREFIX "${wine_top}/build/wine/${wine_arch}" CACHE PATH "The wine prefix that programs run in")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run;${ARRAY_SEARCH_WINEPREFIX}")

# kernel32's import library, which the tests' programs built with clang-cl and
# lld-link for MSVC's ABI take too (tests/install/).
set(ARRAY_SEARCH_KERNEL32 /usr/${ARRAY_SEARCH_MINGW_TRIPLE}/lib/libkernel32.a)
