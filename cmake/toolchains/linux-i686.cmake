# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds 32-bit x86 Linux programs with the host compiler (Debian: g++-12-multilib, linux-libc-dev:i386).
# Another processor than the host's: a cross build, whose programs the host
# runs directly.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
# What makes the compiler build for this processor, and nothing else: the
# bare copy of the module is compiled with these alone.
set(ARRAY_SEARCH_TARGET_FLAGS -m32)
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
