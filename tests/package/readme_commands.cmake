# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs the shell commands of the documents as a reader types them: every line
# of the ```sh blocks of README.md, then of every other Markdown file of the
# tree (in the order of their paths), in a snapshot of the checkout SOURCE,
# from the top of that tree, with a HOME of its own and the C example as
# your_program.c; a C program of a document whose first line names its file
# ("/* first.c: ...") is saved there by that name for the block that uses
# it. Each block runs in a shell of its own that stops at the
# first line that fails; the test then names that line of its document. A
# line that cannot run here says so in its comment, which starts with one of:
#   as root              (sudo apt-get install, say): skipped
#   needs PROGRAM...     run when each PROGRAM is on PATH; skipped otherwise,
#                        unless ARRAY_SEARCH_CI is set, which makes it a failure
#   not run here: WHY    skipped, for the reason given
# and the test lists every line that it skipped, with its reason. A sudo line
# without the first mark is refused rather than run. A line that builds
# your_program is followed by a run of it, which fails on a wrong answer. When
# every block has run, each program in PROGRAMS must print TRANSCRIPT.
#
#   SOURCE       the checkout whose working tree is copied
#   WORK         made anew: the snapshot in WORK/tree, HOME in WORK/home
#   EXAMPLE      the C program copied to the top of the tree as your_program.c
#   TARBALL      the tarball that this build packed, copied to TARBALL_DIR of
#                the tree, where the commands look for it
#   PROGRAMS     the programs that the commands must leave behind
#   TRANSCRIPT   what each of them must print
#
# The commands run with ARRAY_SEARCH_README_COMMANDS set, so that a workflow
# that they start leaves this test out, and this script refuses to run.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/run_logged.cmake)

foreach(var IN ITEMS SOURCE WORK EXAMPLE TARBALL TARBALL_DIR PROGRAMS TRANSCRIPT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "readme_commands: ${var} is not set")
    endif()
endforeach()
if(DEFINED ENV{ARRAY_SEARCH_README_COMMANDS})
    message(FATAL_ERROR "the documents' commands are already running, in $ENV{ARRAY_SEARCH_README_COMMANDS}:"
        " a workflow that they started registered this test again")
endif()
if(NOT EXISTS ${TARBALL})
    message(FATAL_ERROR "${TARBALL} is missing: run the package step, cpack, first")
endif()
find_program(SH sh REQUIRED)

set(tree ${WORK}/tree)
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home})
run_logged(snapshot ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDEST=${tree}
    -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/snapshot.cmake)
file(COPY ${TARBALL} DESTINATION ${tree}/${TARBALL_DIR})
configure_file(${EXAMPLE} ${tree}/your_program.c COPYONLY)

# Quotes TEXT for the shell, as one word.
function(shell_quote var text)
    string(REPLACE "'" "'\\''" text "${text}")
    set(${var} "'${text}'" PARENT_SCOPE)
endfunction()

# The reader's PATH, on which a line's "needs" are looked for: the CMake that
# runs this test first.
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
set(ENV{PATH} "${cmake_dir}:$ENV{PATH}")

# Writes each ```sh block of the document DOCUMENT (relative to the tree) as a
# script WORK/blockN.sh: the lines that run, each announced with its place
# first; adds to the caller's blocks, ran and skipped. The document is walked
# through by position, not as a list, since its lines hold semicolons.
function(write_blocks document)
    file(READ ${tree}/${document} text)
    # The C programs of the document that a reader saves by the name that
    # their first line gives ("/* first.c: ..."), kept in WORK.
    set(saved "")
    set(rest "${text}")
    while(TRUE)
        string(FIND "${rest}" "```c\n/* " start)
        if(start EQUAL -1)
            break()
        endif()
        math(EXPR start "${start} + 5")
        string(SUBSTRING "${rest}" ${start} -1 rest)
        string(FIND "${rest}" "```" end)
        string(SUBSTRING "${rest}" 0 ${end} program)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        if(program MATCHES "^/\\* ([A-Za-z0-9_]+)\\.c[: ]")
            file(WRITE ${WORK}/programs/${CMAKE_MATCH_1}.c "${program}")
            list(APPEND saved ${CMAKE_MATCH_1})
        endif()
    endwhile()
    set(line_number 1)
    set(rest "${text}")
    while(TRUE)
        string(FIND "${rest}" "```sh\n" start)
        if(start EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${start} before)
        string(REGEX MATCHALL "\n" newlines "${before}")
        list(LENGTH newlines count)
        math(EXPR line_number "${line_number} + ${count} + 1")
        math(EXPR start "${start} + 6")
        string(SUBSTRING "${rest}" ${start} -1 rest)
        string(FIND "${rest}" "```" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "${document}:${line_number}: a ```sh block is not closed")
        endif()
        string(SUBSTRING "${rest}" 0 ${end} block)
        string(SUBSTRING "${rest}" ${end} -1 rest)

        math(EXPR blocks "${blocks} + 1")
        set(script "set -e\n")
        # A block that names a saved program gets it at the top of the tree,
        # and leaves neither it nor what it built behind, so that the tree
        # that the package workflow packs holds no file but the project's.
        set(cleanup "")
        foreach(name IN LISTS saved)
            string(FIND "${block}" "${name}.c" named)
            if(NOT named EQUAL -1)
                string(APPEND script "cp '${WORK}/programs/${name}.c' ${name}.c\n")
                string(APPEND cleanup "rm -f ${name}.c ${name}\n")
            endif()
        endforeach()
        set(command "")
        while(NOT block STREQUAL "")
            string(FIND "${block}" "\n" newline)
            if(newline EQUAL -1)
                set(line "${block}")
                set(block "")
            else()
                string(SUBSTRING "${block}" 0 ${newline} line)
                math(EXPR newline "${newline} + 1")
                string(SUBSTRING "${block}" ${newline} -1 block)
            endif()
            if(command STREQUAL "")
                set(first_line ${line_number})
            endif()
            math(EXPR line_number "${line_number} + 1")
            # A line that ends in a backslash goes on on the next one.
            if(line MATCHES "\\\\$")
                string(APPEND command "${line}\n")
                continue()
            endif()
            string(APPEND command "${line}")
            set(where "${document}:${first_line}")
            set(skip "")
            if(command MATCHES "^[ \t]*(#|$)")
                # blank, or a comment alone
                set(command "")
                continue()
            elseif(command MATCHES "[ \t]#[ \t]*as root([;,.]|[ \t]|$)")
                set(skip "as root")
            elseif(command MATCHES "[ \t]#[ \t]*not run here: *([^\n]*)$")
                set(skip "${CMAKE_MATCH_1}")
                if(skip STREQUAL "")
                    message(FATAL_ERROR "${where} says \"not run here:\" without a reason: ${command}")
                endif()
            elseif(command MATCHES "^[ \t]*sudo[ \t]")
                message(FATAL_ERROR "${where} runs sudo, but its comment does not start \"as root\", which would"
                    " leave it out of this test: ${command}")
            elseif(command MATCHES "[ \t]#[ \t]*needs[ \t]+([^#\n]*)$")
                string(REGEX REPLACE "[,;. \t]+" ";" needed "${CMAKE_MATCH_1}")
                set(missing "")
                foreach(program IN LISTS needed)
                    if(NOT program STREQUAL "")
                        find_program(found ${program} NO_CACHE)
                        if(NOT found)
                            list(APPEND missing ${program})
                        endif()
                        unset(found)
                    endif()
                endforeach()
                if(missing)
                    list(JOIN missing ", " missing)
                    if("$ENV{ARRAY_SEARCH_CI}")
                        message(FATAL_ERROR "${where} needs ${missing}, not on PATH, and under ARRAY_SEARCH_CI"
                            " it may not be skipped: ${command}")
                    endif()
                    set(skip "${missing} not on PATH")
                endif()
            endif()
            if(NOT skip STREQUAL "")
                string(APPEND skipped "  ${where} (${skip}): ${command}\n")
            else()
                shell_quote(announced "==> ${where}: ${command}")
                string(APPEND script "printf '%s\\n' ${announced}\n${command}\n")
                math(EXPR ran "${ran} + 1")
                # The reader builds their program in a folder of their own;
                # here it is removed once it has run, so that the tree that
                # the package workflow packs holds no file but the project's.
                if(command MATCHES "-o your_program([ \t]|$)")
                    shell_quote(announced "==> ${where}: ./your_program, the program that the line made")
                    string(APPEND script "printf '%s\\n' ${announced}\n./your_program\nrm -f your_program\n")
                endif()
            endif()
            set(command "")
        endwhile()
        string(APPEND script "${cleanup}printf '%s\\n' '==> the block ran to its end'\n")
        file(WRITE ${WORK}/block${blocks}.sh "${script}")
    endwhile()
    set(blocks ${blocks} PARENT_SCOPE)
    set(ran ${ran} PARENT_SCOPE)
    set(skipped "${skipped}" PARENT_SCOPE)
endfunction()

# README.md first, as a reader starts there, then every other document.
file(GLOB_RECURSE documents RELATIVE ${tree} ${tree}/*.md)
list(SORT documents)
list(REMOVE_ITEM documents README.md)
list(PREPEND documents README.md)
set(blocks 0)
set(skipped "")
set(ran 0)
foreach(document IN LISTS documents)
    write_blocks(${document})
endforeach()
if(blocks EQUAL 0 OR ran EQUAL 0)
    message(FATAL_ERROR "the documents have no shell command in a ```sh block to run")
endif()
list(JOIN documents ", " read)
message(STATUS "the shell blocks of ${read}")
if(skipped STREQUAL "")
    message(STATUS "no line of the documents is skipped")
else()
    message(STATUS "skipped, as their comments say:\n${skipped}")
endif()

# The reader's environment: a HOME of their own, and nothing that points a
# build at this one's files.
set(ENV{HOME} ${home})
set(ENV{ARRAY_SEARCH_README_COMMANDS} ${tree})
foreach(var IN ITEMS PKG_CONFIG_PATH LD_LIBRARY_PATH CMAKE_PREFIX_PATH CMAKE_INSTALL_PREFIX DESTDIR)
    unset(ENV{${var}})
endforeach()
foreach(block RANGE 1 ${blocks})
    execute_process(COMMAND ${SH} ${WORK}/block${block}.sh WORKING_DIRECTORY ${tree} INPUT_FILE /dev/null
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    file(WRITE ${WORK}/block${block}.log "${log}")
    if(NOT status EQUAL 0 OR NOT log MATCHES "==> the block ran to its end\n$")
        # The output from the last line announced on.
        string(FIND "${log}" "\n==> " at REVERSE)
        if(at EQUAL -1)
            set(at 0)
        else()
            math(EXPR at "${at} + 1")
        endif()
        string(SUBSTRING "${log}" ${at} -1 tail)
        string(REGEX MATCH "^==> ([^\n]*)" failed "${tail}")
        message(FATAL_ERROR "the documents' command ${CMAKE_MATCH_1} failed (${status}), run in ${tree}"
            " with HOME=${home}:\n${tail}")
    endif()
endforeach()
message(STATUS "ran ${ran} lines of the documents' ${blocks} shell blocks")

# What the documents say those commands leave behind.
file(READ ${TRANSCRIPT} expected)
foreach(program IN LISTS PROGRAMS)
    if(NOT EXISTS ${program})
        message(FATAL_ERROR "the documents' commands left no ${program}")
    endif()
    execute_process(COMMAND ${program} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${program}, which the documents' commands made, exited ${status} and printed:\n"
            "${output}\nand on standard error:\n${errors}\ninstead of:\n${expected}")
    endif()
    message(STATUS "${program} prints the transcript")
endforeach()
