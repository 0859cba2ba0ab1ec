# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for a bare Cortex-M3 with arm-none-eabi-gcc and newlib, and
# runs what it builds on qemu's MPS2 AN385 board, whose programs talk to the
# host through semihosting: standard output, and the exit status.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# Without start-up code a test program cannot link; libraries need none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# What makes the compiler build for this core, and nothing else: the bare
# copy of the module is compiled with these alone.
set(ARRAY_SEARCH_TARGET_FLAGS -mcpu=cortex-m3 -mthumb)
list(JOIN ARRAY_SEARCH_TARGET_FLAGS " " target_flags)
# -fstack-usage writes each unit's stack use beside its object (.su).
set(CMAKE_C_FLAGS_INIT "${target_flags} -fstack-usage")
set(CMAKE_CXX_FLAGS_INIT "${target_flags} -fstack-usage -fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${target_flags}")

# Parallel runs cannot race: qemu itself writes the semihosted output and exits with the status.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-system-arm -M mps2-an385 -cpu cortex-m3 -nographic -monitor none -serial none
    -semihosting-config enable=on,target=native -kernel)
