# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the linker directives (the .drectve section) of every COFF object
# and of every object member of a library, as llvm-readobj (READOBJ) shows
# them, whole: none at all in each of FILES, and in each of EXPORTING exactly
# /EXPORT:NAME for each name of EXPORTS, in that order, and nothing else,
# each NAME the object's own symbol: the C name with the prefix PREFIX (the
# underscore of 32-bit x86's C names, empty elsewhere). A
# /DEFAULTLIB: directive, which an object compiled without /Zl carries, would
# make every user link that C runtime; the short import objects of an import
# library have no sections and are passed over. Fails naming each object whose
# directives differ, with what it carries and what was expected.
cmake_minimum_required(VERSION 3.25)
if(NOT READOBJ)
    message(FATAL_ERROR "check_directives: READOBJ is not set")
endif()
if(NOT FILES AND NOT EXPORTING)
    message(FATAL_ERROR "check_directives: neither FILES nor EXPORTING is set")
endif()

# Appends to the caller's `failures` each object of FILE whose directives are
# not exactly EXPECTED (a list), and adds the objects read to its `count`.
function(check_file file expected)
    execute_process(COMMAND ${READOBJ} --coff-directives ${file}
        OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_directives: ${READOBJ} --coff-directives ${file} failed (${status}):\n${error}")
    endif()
    # One block for each object, from its "File:" line to the next.
    string(REPLACE ";" "," blocks "${output}")
    string(REPLACE "\nFile: " ";File: " blocks "${blocks}")
    list(FILTER blocks INCLUDE REGEX "^File: ")
    if(NOT blocks)
        string(APPEND failures "${file}: llvm-readobj names no object in it\n")
    endif()
    list(JOIN expected " " expected_shown)
    if(expected_shown STREQUAL "")
        set(expected_shown "none")
    endif()
    foreach(block IN LISTS blocks)
        if(block MATCHES "\nFormat: COFF-import-file")
            continue()
        endif()
        string(REGEX MATCH "^File: ([^\n]*)" line "${block}")
        set(name "${CMAKE_MATCH_1}")
        math(EXPR count "${count} + 1")
        set(directives "")
        if(block MATCHES "\nDirective\\(s\\): *([^\n]*)")
            string(STRIP "${CMAKE_MATCH_1}" directives)
            string(REGEX REPLACE " +" ";" directives "${directives}")
        endif()
        if(NOT directives STREQUAL expected)
            list(JOIN directives " " shown)
            string(APPEND failures "${name}: its directives are '${shown}', expected ${expected_shown}\n")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
    set(count ${count} PARENT_SCOPE)
endfunction()

set(failures "")
set(count 0)
foreach(file IN LISTS FILES)
    check_file(${file} "")
endforeach()
set(exports ${EXPORTS})
list(TRANSFORM exports PREPEND /EXPORT:${PREFIX})
foreach(file IN LISTS EXPORTING)
    check_file(${file} "${exports}")
endforeach()
if(failures)
    message(FATAL_ERROR "check_directives: not every object's linker directives are the expected ones:\n${failures}")
endif()
message(STATUS "check_directives: ${count} objects, each with exactly the directives expected")
