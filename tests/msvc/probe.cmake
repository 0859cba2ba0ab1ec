# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds probe.c as an MSVC project would, with clang-cl for the MSVC ABI and
# lld-link, against the module's libraries given, and runs it under wine.
#
#   CLANG_CL   clang-cl, and LLD_LINK, lld-link
#   TRIPLE     the target, x86_64-pc-windows-msvc or i686-pc-windows-msvc
#   INCLUDE    the directories of the module's header and export header, a list
#   LIBRARIES  what the program links: the module's .lib (static, or a DLL's
#              import library) and kernel32's import library, a list
#   DEFINES    definitions for the compiler, a list (PROBE_INDEX_OUTSIDE)
#   OUTPUT     the program to make; its directory is made anew
#   COPY       files to put beside it before it runs: the DLL, a list
#   EMULATOR   what runs it (wine-run and its prefix)
#   EXPECTED   the file of its exact output, with LF line ends, which the
#              program writes as CR LF
#   STATUS     the exit status that it must end with (0 unless set)
#   RUN        OFF to build it only (ON unless set)
#   BUILT      ON when OUTPUT is a program built already, by the build's own
#              link (CLANG_CL, LLD_LINK, TRIPLE and LIBRARIES are then not
#              used): it is only run
#
# Fails, with what the compiler, linker or program said, unless the program
# builds, writes exactly what EXPECTED holds and nothing on standard error,
# and ends with STATUS.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
set(required CLANG_CL LLD_LINK TRIPLE LIBRARIES OUTPUT)
if(BUILT)
    set(required OUTPUT)
endif()
foreach(var IN LISTS required)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "probe: ${var} is not set")
    endif()
endforeach()
if(NOT DEFINED STATUS OR STATUS STREQUAL "")
    set(STATUS 0)
endif()
if(NOT DEFINED RUN OR RUN STREQUAL "")
    set(RUN ON)
endif()

get_filename_component(dir ${OUTPUT} DIRECTORY)
if(NOT BUILT)
    # lld-link's /machine, and for 32-bit x86 no table of safe exception handlers,
    # which mingw-w64's kernel32 does not carry.
    set(link_flags "")
    if(TRIPLE MATCHES "^x86_64-")
        set(machine x64)
    elseif(TRIPLE MATCHES "^i[3-6]86-")
        set(machine x86)
        set(link_flags /safeseh:no)
    else()
        message(FATAL_ERROR "probe: no lld-link machine for the triple ${TRIPLE}")
    endif()

    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    set(object ${dir}/probe.obj)
    list(TRANSFORM INCLUDE PREPEND /I)
    list(TRANSFORM DEFINES PREPEND /D)
    # No default library in the object (/Zl), no stack cookie (/GS-): neither is
    # there without the C runtime. The source comes after --, so that clang-cl
    # does not read its absolute path as an option.
    run_logged(compiling ${CLANG_CL} --target=${TRIPLE} /nologo /c /W4 /WX /Zl /GS- ${INCLUDE} ${DEFINES}
        /Fo${object} -- ${CMAKE_CURRENT_LIST_DIR}/probe.c)
    run_logged(linking ${LLD_LINK} /nologo /nodefaultlib /entry:start /subsystem:console /machine:${machine}
        ${link_flags} /out:${OUTPUT} ${object} ${LIBRARIES})
    if(NOT RUN)
        message(STATUS "probe: built ${OUTPUT}, which is not run")
        return()
    endif()
endif()

if(NOT EXPECTED)
    message(FATAL_ERROR "probe: EXPECTED is not set: the file of the output that the program must write")
endif()
foreach(file IN LISTS COPY)
    file(COPY ${file} DESTINATION ${dir})
endforeach()
# Its output goes to a file, compared byte for byte, CR included.
execute_process(COMMAND ${EMULATOR} ${OUTPUT} WORKING_DIRECTORY ${dir} INPUT_FILE /dev/null
    OUTPUT_FILE ${dir}/stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
string(REPLACE "\n" "\r\n" expected "${expected}")
file(WRITE ${dir}/expected "${expected}")
file(READ ${dir}/expected expected_hex HEX)
file(READ ${dir}/stdout actual_hex HEX)
set(failures "")
if(NOT status STREQUAL STATUS)
    string(APPEND failures "it ended with status ${status}, not ${STATUS}\n")
endif()
if(NOT actual_hex STREQUAL expected_hex)
    file(READ ${dir}/stdout stdout)
    string(APPEND failures "its output is not exactly ${EXPECTED} with CR LF line ends "
        "(${dir}/expected), but:\n${stdout}\n")
endif()
if(NOT stderr STREQUAL "")
    string(APPEND failures "it wrote on standard error:\n${stderr}\n")
endif()
if(failures)
    message(FATAL_ERROR "probe: ${OUTPUT}, linked with ${LIBRARIES}:\n${failures}")
endif()
message(STATUS "probe: ${OUTPUT} wrote what it should and ended with status ${STATUS}")
