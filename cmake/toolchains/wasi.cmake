# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for WebAssembly with WASI (wasm32-wasi) with clang and
# Debian's wasi-libc and libc++ for wasm32, and runs what it builds under
# node's WASI through wasi-run.mjs. CMake 3.25 knows no WASI platform, so the
# system is Generic.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# WebAssembly here has no exceptions and no threads.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
find_program(CMAKE_NM NAMES llvm-nm-14 llvm-nm REQUIRED)
find_program(CMAKE_AR NAMES llvm-ar-14 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-14 llvm-ranlib REQUIRED)
# The bare copy's check reads the objects' format with it, which GNU objdump cannot.
find_program(CMAKE_OBJDUMP NAMES llvm-objdump-14 llvm-objdump REQUIRED)

set(gtest_disable_pthreads ON CACHE BOOL "")
# GoogleTest, built from source here, without threads, exceptions or the
# redirection of standard streams, which WASI lacks.
set(ARRAY_SEARCH_GTEST_DEFINITIONS GTEST_HAS_STREAM_REDIRECTION=0 CACHE STRING "")
set(ARRAY_SEARCH_GTEST_OPTIONS -fno-exceptions CACHE STRING "")

# node's WASI, in node 20 or later; the machine's node may be newer than the
# distribution's, so take the first on PATH and check it.
find_program(ARRAY_SEARCH_NODE node REQUIRED)
execute_process(COMMAND ${ARRAY_SEARCH_NODE} --version OUTPUT_VARIABLE node_version
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT node_version MATCHES "^v([0-9]+)\\." OR CMAKE_MATCH_1 LESS 20)
    message(FATAL_ERROR "${ARRAY_SEARCH_NODE} is node ${node_version}; WASI programs need node 20 or later")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARRAY_SEARCH_NODE} ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs)

# node gives a closed standard output back to the program as a fresh one, so
# that condition cannot be shown. A failed assertion writes its message and
# traps, and node ends with status 1 on the uncaught error.
set(ARRAY_SEARCH_TRANSCRIPT_SKIPS stdout-closed CACHE STRING "")
set(ARRAY_SEARCH_ASSERTION_OUTPUT "Assertion failed: .*index outside the table.*RuntimeError: unreachable"
    CACHE STRING "")
set(ARRAY_SEARCH_ASSERTION_STATUS 1 CACHE STRING "")
