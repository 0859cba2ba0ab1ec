# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Cross-compiles for Windows with the MSVC ABI and MSVC's command line: Debian's
# clang-cl for the target triple ARRAY_SEARCH_TRIPLE (x86_64-pc-windows-msvc or
# i686-pc-windows-msvc), lld-link in place of link.exe, llvm-lib in place of
# lib.exe, llvm-rc and llvm-mt for resources and manifests. CMake takes its
# MSVC branch for such a build (MSVC is true). Programs run under wine, as the
# mingw-w64 builds' do.
#
# No MSVC C runtime and no Windows SDK are reachable from here, so the build is
# of the module and its tests that need no C runtime (ARRAY_SEARCH_NO_C_RUNTIME,
# which this file turns on): no object names a default library (/Zl), no
# program or DLL links one (/NODEFAULTLIB), and a DLL has no entry point.
# A program's own entry point is start(), and it reaches Windows through
# kernel32 alone, by mingw-w64's import library of it (ARRAY_SEARCH_KERNEL32),
# which lld-link reads as it reads the SDK's.
#
# The index check: with no assert.h to reach, every source is compiled with
# clang-cl-assert.h included first (/FI), which defines the build's own
# ARRAY_SEARCH_ASSERT to stop the process at once by __fastfail, an intrinsic
# that needs no C runtime and calls no function: a failed check ends the
# process with STATUS_STACK_BUFFER_OVERRUN, whatever NDEBUG says, and the
# module refers to nothing outside itself (ARRAY_SEARCH_ASSERT_HANDLER is
# empty).
set(machines x86_64-pc-windows-msvc=x64 i686-pc-windows-msvc=x86)
set(machine ${machines})
list(FILTER machine INCLUDE REGEX "^${ARRAY_SEARCH_TRIPLE}=")
if(NOT ARRAY_SEARCH_TRIPLE OR NOT machine)
    message(FATAL_ERROR "cmake/toolchains/clang-cl.cmake: set ARRAY_SEARCH_TRIPLE to x86_64-pc-windows-msvc "
        "or i686-pc-windows-msvc, not '${ARRAY_SEARCH_TRIPLE}'")
endif()
string(REGEX REPLACE "^[^=]*=" "" machine "${machine}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARRAY_SEARCH_TRIPLE)
string(REGEX MATCH "^[^-]+" arch "${ARRAY_SEARCH_TRIPLE}")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${arch})
set(CMAKE_C_COMPILER clang-cl-14)
set(CMAKE_CXX_COMPILER clang-cl-14)
set(CMAKE_C_COMPILER_TARGET ${ARRAY_SEARCH_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${ARRAY_SEARCH_TRIPLE})
set(CMAKE_LINKER lld-link-14)
set(CMAKE_AR llvm-lib-14)
set(CMAKE_RC_COMPILER llvm-rc-14)
set(CMAKE_MT llvm-mt-14)
set(CMAKE_NM llvm-nm-14)
set(ARRAY_SEARCH_READOBJ llvm-readobj-14)
set(ARRAY_SEARCH_SIZE llvm-size-14)

# The compiler's checks make a static library, which links nothing: a program
# would need the C runtime's entry point.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# No program asks for kernel32.lib and the others by name: there is no SDK.
set(CMAKE_C_STANDARD_LIBRARIES "")
set(CMAKE_CXX_STANDARD_LIBRARIES "")

# /GS- : no stack cookies, whose __security_cookie is the C runtime's.
set(CMAKE_C_FLAGS_INIT "/Zl /GS- \"/FI${CMAKE_CURRENT_LIST_DIR}/clang-cl-assert.h\"")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "/NOENTRY /NODEFAULTLIB")
set(CMAKE_EXE_LINKER_FLAGS_INIT "/NODEFAULTLIB /ENTRY:start")
if(machine STREQUAL "x86")
    # mingw-w64's kernel32 carries no table of safe exception handlers.
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " /SAFESEH:NO")
endif()
# The .pdb is left out: every object carries its CodeView debug information
# (clang-cl takes /Zi as /Z7), and the static .lib with them, and no link
# writes a .pdb (no /DEBUG, which CMake's Debug and RelWithDebInfo would give),
# so that no image names a path in the build tree. A .pdb is one /DEBUG away.
foreach(kind IN ITEMS EXE SHARED MODULE)
    foreach(config IN ITEMS DEBUG RELWITHDEBINFO)
        set(CMAKE_${kind}_LINKER_FLAGS_${config} "" CACHE STRING "Linker flags of ${config} builds")
    endforeach()
endforeach()
set(ARRAY_SEARCH_MINGW_TRIPLE ${arch}-w64-mingw32)
set(ARRAY_SEARCH_KERNEL32 /usr/${ARRAY_SEARCH_MINGW_TRIPLE}/lib/libkernel32.a)

# The top level builds no program and no GoogleTest, and the
# self-containment check (tests/boards/) expects the module to call nothing.
set(ARRAY_SEARCH_NO_C_RUNTIME ON CACHE BOOL "Build the module and only those of its tests that need no C runtime")
set(ARRAY_SEARCH_ASSERT_HANDLER "")

# Programs run under wine, in the clone's shared prefix of the architecture.
if(arch STREQUAL "x86_64")
    set(wine_arch win64)
else()
    set(wine_arch win32)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/wine.cmake)
