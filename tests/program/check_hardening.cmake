# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each missing property, unless the ELF program PROGRAM carries
# the hardening of the package build: position independence (PIE), full RELRO
# with immediate binding, a stack protector and a fortified printf. READELF is
# the target's readelf. Debian's compiler and linker make PIE and RELRO by
# default, so those checks guard against a toolchain that does not; the others
# see what the package build's own flags add.
cmake_minimum_required(VERSION 3.25)

# Leaves what readelf prints with the given option in `output`.
function(readelf option)
    execute_process(COMMAND ${READELF} ${option} -W ${PROGRAM}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${READELF} ${option} ${PROGRAM} failed (${status}):\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

set(missing "")
readelf(-h)
if(NOT output MATCHES "Type: +DYN")
    list(APPEND missing "position independence (ELF type is not DYN; the toolchain makes no PIE)")
endif()
readelf(-d)
if(NOT output MATCHES "FLAGS_1[^\n]*PIE")
    list(APPEND missing "the PIE flag (the toolchain makes no PIE)")
endif()
if(NOT output MATCHES "BIND_NOW" AND NOT output MATCHES "FLAGS[^\n]* NOW")
    list(APPEND missing "immediate binding (BIND_NOW)")
endif()
readelf(-l)
if(NOT output MATCHES "GNU_RELRO")
    list(APPEND missing "a RELRO segment (the toolchain makes no RELRO)")
endif()
readelf(--dyn-syms)
if(NOT output MATCHES "__stack_chk_fail")
    list(APPEND missing "the stack protector (__stack_chk_fail)")
endif()
if(NOT output MATCHES "__printf_chk")
    list(APPEND missing "a fortified printf (__printf_chk)")
endif()

if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${PROGRAM} lacks:\n  ${missing}")
endif()
message(STATUS "${PROGRAM}: PIE, full RELRO, immediate binding, stack protector, fortified printf")
