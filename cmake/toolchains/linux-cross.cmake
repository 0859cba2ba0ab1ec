# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for Linux on another processor with Debian's cross compiler
# for the target triple ARRAY_SEARCH_TRIPLE (aarch64-linux-gnu, say), and runs
# what it builds under qemu-user, which finds the target's own libraries in
# /usr/<triple>. The triple's first word names the qemu-user program.
if(NOT ARRAY_SEARCH_TRIPLE)
    message(FATAL_ERROR "set ARRAY_SEARCH_TRIPLE to a target triple, such as aarch64-linux-gnu")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARRAY_SEARCH_TRIPLE)
string(REGEX MATCH "^[^-]+" arch "${ARRAY_SEARCH_TRIPLE}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${arch})
set(CMAKE_C_COMPILER ${ARRAY_SEARCH_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ARRAY_SEARCH_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ARRAY_SEARCH_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ARRAY_SEARCH_QEMU qemu-${arch} REQUIRED)
# Parallel runs cannot race: each is one qemu process that writes and exits as the program does.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARRAY_SEARCH_QEMU} -L /usr/${ARRAY_SEARCH_TRIPLE})
