# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Compiles the README's first program as it is printed, the one fenced c block
# that defines main(), with the module's two files as they are, runs it, and
# fails unless it prints exactly the plain fenced block that follows it. The
# C compiler CC is strict (-std=c99, every warning an error), as a program
# that a reader copies should build cleanly anywhere. Fails, naming the cause,
# on no such block or more than one, on the compiler's output, and on what the
# program printed instead.
#
#   README   the README
#   SOURCE   the module's folder, src/
#   CC       the C compiler
#   WORK     scratch directory, made anew
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

foreach(var IN ITEMS README SOURCE CC WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "readme_program: ${var} is not set")
    endif()
endforeach()
file(READ ${README} text)
# The program's block, then the next plain fenced block: what it prints.
set(block "```c\n/\\* ([A-Za-z0-9_]+\\.c)[^`]*int main\\([^`]*```")
# Semicolons would split the blocks of a list.
string(REPLACE ";" "," unlisted "${text}")
string(REGEX MATCHALL "${block}" programs "${unlisted}")
list(LENGTH programs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${README} holds ${count} c blocks that start with a file's name and define main();"
        " expected one, the first program")
endif()
string(REGEX MATCH "${block}" programs "${text}")
set(name ${CMAKE_MATCH_1})
string(REGEX REPLACE "^```c\n(.*)```$" "\\1" program "${programs}")
string(FIND "${text}" "${programs}" at)
string(LENGTH "${programs}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${text}" ${at} -1 after)
# Fenced blocks with a language (the command that builds it, say) are passed by.
set(expected "")
while(TRUE)
    string(FIND "${after}" "\n```" open)
    if(open EQUAL -1)
        message(FATAL_ERROR "${README}: no plain fenced block after ${name} says what it prints")
    endif()
    math(EXPR open "${open} + 4")
    string(SUBSTRING "${after}" ${open} -1 after)
    string(FIND "${after}" "\n```" close)
    if(close EQUAL -1)
        message(FATAL_ERROR "${README}: a fenced block after ${name} is not closed")
    endif()
    string(SUBSTRING "${after}" 0 ${close} fenced)
    math(EXPR close "${close} + 4")
    string(SUBSTRING "${after}" ${close} -1 after)
    if(fenced MATCHES "^\n")
        string(SUBSTRING "${fenced}" 1 -1 expected)
        string(APPEND expected "\n")
        break()
    endif()
endwhile()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/${name} "${program}")
run_logged("compiling ${name}, as the README prints it" ${CC} -std=c99 -Wall -Wextra -pedantic -Werror
    -I ${SOURCE} -o ${WORK}/program ${WORK}/${name} -x c ${SOURCE}/array_search.cpp)
execute_process(COMMAND ${WORK}/program OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${name}, the README's program, exited ${status} and printed:\n${output}\n"
        "and on standard error:\n${errors}\ninstead of what the README says:\n${expected}")
endif()
message(STATUS "${name}, the README's program, builds and prints what the README says:\n${output}")
