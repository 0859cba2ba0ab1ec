# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for Linux on another processor with Debian's cross compiler
# for the target triple ARRAY_SEARCH_TRIPLE (aarch64-linux-gnu, say), and runs
# what it builds under qemu-user, which finds the target's own libraries in
# /usr/<triple>.
if(NOT ARRAY_SEARCH_TRIPLE)
    message(FATAL_ERROR "set ARRAY_SEARCH_TRIPLE to a target triple, such as aarch64-linux-gnu")
endif()
# The qemu-user program of each triple that the presets build for; a new
# processor is a row here.
set(qemu_programs
    aarch64-linux-gnu=qemu-aarch64
    arm-linux-gnueabihf=qemu-arm
    riscv64-linux-gnu=qemu-riscv64
    s390x-linux-gnu=qemu-s390x)
set(qemu ${qemu_programs})
list(FILTER qemu INCLUDE REGEX "^${ARRAY_SEARCH_TRIPLE}=")
if(NOT qemu)
    list(JOIN qemu_programs ", " known)
    message(FATAL_ERROR "cmake/toolchains/linux-cross.cmake has no qemu-user program for the triple "
        "${ARRAY_SEARCH_TRIPLE}; its table has ${known}")
endif()
string(REGEX REPLACE "^[^=]*=" "" qemu "${qemu}")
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

find_program(ARRAY_SEARCH_QEMU ${qemu} REQUIRED)
# Parallel runs cannot race: each is one qemu process that writes and exits as the program does.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARRAY_SEARCH_QEMU} -L /usr/${ARRAY_SEARCH_TRIPLE})
