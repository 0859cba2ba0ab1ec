# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs the shell commands of the documents as a reader types them: every line
# of the ```sh blocks of README.md, then of every other Markdown file of the
# tree (in the order of their paths), in a snapshot of the checkout SOURCE,
# from the top of that tree, with a HOME of its own and the C example as
# your_program.c; a C program of a document whose first line names its file
# ("/* first.c: ...") is saved there by that name for the block that uses
# it. Each block runs in a shell of its own that stops at the
# first line that fails; the test then names that line of its document.
#
# Some lines are not run here, and the test lists each with its reason:
#   - a workflow line, "cmake --workflow --preset NAME" alone on its line:
#     CI runs every workflow as a gate of its own. NAME must be a workflow
#     preset. Where a line that runs uses such a workflow's build (names
#     --preset NAME or build/NAME/), the preset is configured and built once
#     in the snapshot, without its tests, before any block runs.
#   - a line of SKIP_LIST (not_run.txt beside this file), which gives the
#     reason; an entry that no document has any more is refused.
#   - a line whose comment starts "as root" (sudo apt-get install, say);
#     a sudo line without it is refused rather than run.
#   - a line whose comment starts "needs PROGRAM...": run when each PROGRAM
#     is on PATH; skipped otherwise, unless ARRAY_SEARCH_CI is set, which
#     makes it a failure.
# Both comments tell the reader what the line needs, too. A comment "not run
# here: ..." is refused: a reader takes it for advice not to run the line.
# A line that builds your_program is followed by a run of it, which fails on a
# wrong answer. When every block has run, each program in PROGRAMS must print
# TRANSCRIPT.
#
#   SOURCE       the checkout whose working tree is copied
#   WORK         made anew: the snapshot in WORK/tree, HOME in WORK/home
#   EXAMPLE      the C program copied to the top of the tree as your_program.c
#   TARBALL      the tarball that this build packed, copied to TARBALL_DIR of
#                the tree, where the commands look for it
#   PROGRAMS     the programs that the commands must leave behind
#   TRANSCRIPT   what each of them must print
#   SKIP_LIST    the lines not run, with their reasons (not_run.txt)
#   PARSE_ONLY   if ON, stops once the documents and SKIP_LIST are read,
#                having refused what they must not hold; needs only SOURCE
#                and WORK
#   PLANT        DOCUMENT|LINE: a block of that one line is added to the
#                snapshot's DOCUMENT first, for the refusal tests
#   PLANT_LISTED DOCUMENT: LINE, an entry added to SKIP_LIST, for the same
#
# The commands run with ARRAY_SEARCH_README_COMMANDS set, so that a build that
# they start leaves this test out, and this script refuses to run.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

set(required SOURCE WORK)
if(NOT PARSE_ONLY)
    list(APPEND required EXAMPLE TARBALL TARBALL_DIR PROGRAMS TRANSCRIPT)
endif()
foreach(var IN LISTS required)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "readme_commands: ${var} is not set")
    endif()
endforeach()
if(NOT DEFINED SKIP_LIST)
    set(SKIP_LIST ${CMAKE_CURRENT_LIST_DIR}/not_run.txt)
endif()
if(DEFINED ENV{ARRAY_SEARCH_README_COMMANDS})
    message(FATAL_ERROR "the documents' commands are already running, in $ENV{ARRAY_SEARCH_README_COMMANDS}:"
        " a build that they started registered this test again")
endif()
if(NOT PARSE_ONLY AND NOT EXISTS ${TARBALL})
    message(FATAL_ERROR "${TARBALL} is missing: run the package step, cpack, first")
endif()
find_program(SH sh REQUIRED)

set(tree ${WORK}/tree)
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home})
run_logged(snapshot ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDEST=${tree}
    -P ${CMAKE_CURRENT_LIST_DIR}/../support/snapshot.cmake)
if(NOT PARSE_ONLY)
    file(COPY ${TARBALL} DESTINATION ${tree}/${TARBALL_DIR})
    configure_file(${EXAMPLE} ${tree}/your_program.c COPYONLY)
endif()
if(DEFINED PLANT)
    string(FIND "${PLANT}" "|" bar)
    string(SUBSTRING "${PLANT}" 0 ${bar} planted_document)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${PLANT}" ${bar} -1 planted_line)
    file(APPEND ${tree}/${planted_document} "\n```sh\n${planted_line}\n```\n")
endif()

# The workflow presets, as CI lists them.
execute_process(COMMAND ${CMAKE_COMMAND} --workflow --list-presets WORKING_DIRECTORY ${tree}
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing RESULT_VARIABLE status)
string(REGEX MATCHALL "\n  \"[^\"]+\"" workflow_presets "${listing}")
list(TRANSFORM workflow_presets REPLACE "^\n  \"([^\"]+)\"$" "\\1")
if(NOT status EQUAL 0 OR NOT workflow_presets)
    message(FATAL_ERROR "cmake --workflow --list-presets failed in ${tree} (${status}):\n${listing}")
endif()

# The lines not run, from SKIP_LIST: listed_documents, listed_lines and
# listed_reasons, one element each an entry, and listed_used, the entries
# that a document has.
file(READ ${SKIP_LIST} text)
if(DEFINED PLANT_LISTED)
    string(APPEND text "${PLANT_LISTED}\n    planted\n")
endif()
string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
if(text MATCHES "[;[]")
    message(FATAL_ERROR "${SKIP_LIST} holds a ';' or a '[', which this script cannot read: list the command"
        " by a first line without either")
endif()
set(listed_documents "")
set(listed_lines "")
set(listed_reasons "")
set(listed_used "")
set(entries 0)
set(reasons 0)
# Walked through by position: a list would join a line that ends in a
# backslash to the next.
string(APPEND text "\n")
while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" newline)
    string(SUBSTRING "${text}" 0 ${newline} line)
    math(EXPR newline "${newline} + 1")
    string(SUBSTRING "${text}" ${newline} -1 text)
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
        continue()
    elseif(line MATCHES "^[ \t]+(.*[^ \t])[ \t]*$")
        if(entries EQUAL reasons)
            message(FATAL_ERROR "${SKIP_LIST}: a reason under no entry, or the second of one: ${line}")
        endif()
        list(APPEND listed_reasons "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^: \t]+): (.+)$")
        if(NOT entries EQUAL 0 AND NOT entries EQUAL reasons)
            list(GET listed_lines -1 last)
            message(FATAL_ERROR "${SKIP_LIST}: the entry ${last} gives no reason, an indented line under it")
        endif()
        list(APPEND listed_documents "${CMAKE_MATCH_1}")
        # A backslash at the end of an element would join it to the next.
        string(REPLACE "\\" "<backslash>" listed_line "${CMAKE_MATCH_2}")
        list(APPEND listed_lines "${listed_line}")
        list(APPEND listed_used OFF)
    else()
        message(FATAL_ERROR "${SKIP_LIST}: neither \"DOCUMENT: COMMAND\" nor an indented reason: ${line}")
    endif()
    list(LENGTH listed_lines entries)
    list(LENGTH listed_reasons reasons)
endwhile()
if(NOT entries EQUAL reasons)
    message(FATAL_ERROR "${SKIP_LIST}: its last entry gives no reason, an indented line under it")
endif()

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
            string(REGEX REPLACE "\n.*" "" key "${command}")
            string(REGEX REPLACE "^[ \t]+" "" key "${key}")
            string(REPLACE "\\" "<backslash>" key "${key}")
            set(listed -1)
            foreach(entry RANGE ${entries})
                if(entry LESS entries)
                    list(GET listed_documents ${entry} listed_document)
                    list(GET listed_lines ${entry} listed_line)
                    if(listed_document STREQUAL document AND listed_line STREQUAL key)
                        set(listed ${entry})
                        break()
                    endif()
                endif()
            endforeach()
            if(command MATCHES "^[ \t]*(#|$)")
                # blank, or a comment alone
                set(command "")
                continue()
            elseif(command MATCHES "[ \t]#[ \t]*not run here")
                message(FATAL_ERROR "${where} marks its command \"not run here\", which a reader takes for"
                    " advice: take the mark out, and list the line in ${SKIP_LIST} with its reason: ${command}")
            elseif(NOT listed EQUAL -1)
                list(GET listed_reasons ${listed} skip)
                list(REMOVE_AT listed_used ${listed})
                list(INSERT listed_used ${listed} ON)
            elseif(command MATCHES "^[ \t]*cmake[ \t]+--workflow[ \t]+--preset[ \t=]+([^ \t#]+)[ \t]*(#.*)?$")
                set(preset "${CMAKE_MATCH_1}")
                if(NOT preset IN_LIST workflow_presets)
                    list(JOIN workflow_presets ", " known)
                    message(FATAL_ERROR "${where} runs the workflow preset ${preset}, which is none of the"
                        " project's (${known}): ${command}")
                endif()
                set(skip "CI's ${preset} gate runs that workflow")
                list(APPEND skipped_workflows ${preset})
            elseif(command MATCHES "cmake[ \t]+--workflow")
                message(FATAL_ERROR "${where} runs a workflow other than as a line of its own,"
                    " cmake --workflow --preset NAME, which this test leaves to CI's gate: ${command}")
            elseif(command MATCHES "[ \t]#[ \t]*as root([;,.]|[ \t]|$)")
                set(skip "as root")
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
                # The presets whose builds the line uses.
                string(REGEX MATCHALL "--preset[ \t=]+[A-Za-z0-9_-]+|build/[A-Za-z0-9_-]+/" uses "${command}")
                list(TRANSFORM uses REPLACE "^--preset[ \t=]+|^build/|/$" "")
                list(APPEND used_presets ${uses})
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
    set(listed_used ${listed_used} PARENT_SCOPE)
    set(skipped_workflows ${skipped_workflows} PARENT_SCOPE)
    set(used_presets ${used_presets} PARENT_SCOPE)
endfunction()

# README.md first, as a reader starts there, then every other document.
file(GLOB_RECURSE documents RELATIVE ${tree} ${tree}/*.md)
list(SORT documents)
list(REMOVE_ITEM documents README.md)
list(PREPEND documents README.md)
set(blocks 0)
set(skipped "")
set(ran 0)
set(skipped_workflows "")
set(used_presets "")
foreach(document IN LISTS documents)
    write_blocks(${document})
endforeach()
if(blocks EQUAL 0 OR ran EQUAL 0)
    message(FATAL_ERROR "the documents have no shell command in a ```sh block to run")
endif()
foreach(entry RANGE ${entries})
    if(entry LESS entries)
        list(GET listed_used ${entry} used)
        if(NOT used)
            list(GET listed_documents ${entry} listed_document)
            list(GET listed_lines ${entry} listed_line)
            string(REPLACE "<backslash>" "\\" listed_line "${listed_line}")
            message(FATAL_ERROR "${SKIP_LIST} lists a line that no shell block of ${listed_document} has any"
                " more (remove its entry, or list the line as the document has it now): ${listed_line}")
        endif()
    endif()
endforeach()
list(JOIN documents ", " read)
message(STATUS "the shell blocks of ${read}")
if(skipped STREQUAL "")
    message(STATUS "no line of the documents is skipped")
else()
    message(STATUS "skipped, as ${SKIP_LIST} or their comments say:\n${skipped}")
endif()
if(PARSE_ONLY)
    return()
endif()

# The reader's environment: a HOME of their own, and nothing that points a
# build at this one's files.
set(ENV{HOME} ${home})
set(ENV{ARRAY_SEARCH_README_COMMANDS} ${tree})
foreach(var IN ITEMS PKG_CONFIG_PATH LD_LIBRARY_PATH CMAKE_PREFIX_PATH CMAKE_INSTALL_PREFIX DESTDIR)
    unset(ENV{${var}})
endforeach()

# The builds of the workflows that CI runs and the commands use, each
# configured and built once in the snapshot, without its tests; but for the
# one whose folder holds the tarball, which this build packed and put there.
list(REMOVE_DUPLICATES skipped_workflows)
get_filename_component(tarball_preset ${TARBALL_DIR} NAME)
list(REMOVE_ITEM used_presets ${tarball_preset})
foreach(preset IN LISTS skipped_workflows)
    if(preset IN_LIST used_presets)
        execute_process(COMMAND ${CMAKE_COMMAND} --preset ${preset} WORKING_DIRECTORY ${tree}
            OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
        if(status EQUAL 0)
            execute_process(COMMAND ${CMAKE_COMMAND} --build --preset ${preset} WORKING_DIRECTORY ${tree}
                OUTPUT_VARIABLE build_log ERROR_VARIABLE build_log RESULT_VARIABLE status)
            string(APPEND log "${build_log}")
        endif()
        file(WRITE ${WORK}/build-${preset}.log "${log}")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the ${preset} preset, whose build the documents' commands use, did not configure"
                " and build in ${tree} (${status}):\n${log}")
        endif()
        message(STATUS "the ${preset} preset is configured and built in the snapshot, for the commands that use it")
    endif()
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
