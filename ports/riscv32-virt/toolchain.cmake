# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for a bare 32-bit RISC-V core (RV32IMAC, soft float) with
# riscv64-unknown-elf-gcc, whose multilib holds the 32-bit libraries, and
# picolibc, and runs what it builds on qemu's virt board, whose programs talk
# to the host through semihosting: the standard streams, and the exit status.
# ports/common/include/ holds small stand-ins for the C++ headers that the
# compiler, which comes without a C++ library, lacks.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
# Without start-up code a test program cannot link; libraries need none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# What makes the compiler build for this core and its C library, and nothing
# else: the bare copy of the module is compiled with these alone. The
# --specs option names picolibc's headers and libraries; gcc refuses it when
# it comes twice on one command line, since the second would redefine the
# link rule that the first already replaced, so it is in the compile flags
# only, which CMake passes to the link too.
set(ARRAY_SEARCH_TARGET_FLAGS -march=rv32imac -mabi=ilp32 --specs=picolibc.specs)
list(JOIN ARRAY_SEARCH_TARGET_FLAGS " " target_flags)
# -fstack-usage writes each unit's stack use beside its object (.su).
set(CMAKE_C_FLAGS_INIT "${target_flags} -fstack-usage")
set(CMAKE_CXX_FLAGS_INIT
    "${target_flags} -fstack-usage -fno-exceptions -fno-rtti -isystem ${CMAKE_CURRENT_LIST_DIR}/../common/include")
# g++ would add -lstdc++, which this target does not have; the C driver links
# C++ programs, which need nothing of a C++ runtime with exceptions and RTTI
# off.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")

# Parallel runs cannot race: qemu itself writes the semihosted output and exits with the status.
# The board's DRAM is 8 MiB (-m), the flash and RAM of riscv32-virt.ld and no more.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-system-riscv32 -M virt -m 8M -bios none -nographic -monitor none -serial none
    -semihosting-config enable=on,target=native -kernel)
