# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for the ATmega328P of an Arduino Uno with avr-gcc and avr-libc,
# and runs what it builds on qemu's arduino-uno board through run-on-uno.
# ports/common/include/ holds small stand-ins for the C++ headers that avr-g++,
# which comes without a C++ library, lacks.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_CXX_COMPILER avr-g++)
# Without start-up code a test program cannot link; libraries need none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# What makes the compiler build for this part, and nothing else: the bare
# copy of the module is compiled with these alone.
set(ARRAY_SEARCH_TARGET_FLAGS -mmcu=atmega328p)
list(JOIN ARRAY_SEARCH_TARGET_FLAGS " " target_flags)
# -fstack-usage writes each unit's stack use beside its object (.su).
set(CMAKE_C_FLAGS_INIT "${target_flags} -fstack-usage")
set(CMAKE_CXX_FLAGS_INIT
    "${target_flags} -fstack-usage -fno-exceptions -fno-rtti -isystem ${CMAKE_CURRENT_LIST_DIR}/../common/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${target_flags}")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-on-uno)
