# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The gatherer's refusal of a tree with uncommitted changes, on a scratch git
# repository: makes WORK a repository of one commit holding the scripts that
# the gatherer reads first and a file notes.txt, checks that
# array_search_commit() (tests/support/figures.cmake) gives that commit bare, then
# makes the change CHANGE and runs the gatherer GATHERER on WORK, and fails
# with its output, which must be its refusal of the change. CHANGE is
#
#   unstaged   notes.txt edited
#   staged     notes.txt edited and added to the index
#   untracked  a new file, not ignored, that git does not track
#   unstaged-in-worktree
#              notes.txt edited in a linked worktree of the repository,
#              whose .git is a file, not a folder; the gatherer then runs
#              on that worktree
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SOURCE_DIR WORK GATHERER CHANGE GIT)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "uncommitted: ${var} is not set")
    endif()
endforeach()

# Runs git with the arguments given in WORK, stopping when it fails.
function(scratch_git)
    execute_process(COMMAND ${GIT} -C ${WORK} -c user.name=scratch -c user.email=scratch@example.invalid
            -c commit.gpgsign=false ${ARGN}
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "uncommitted: git ${ARGN} failed (${status}):\n${out}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
foreach(file IN ITEMS tests/support/figures.cmake cmake/version.cmake tests/support/presets.cmake)
    get_filename_component(dir ${WORK}/${file} DIRECTORY)
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${dir})
endforeach()
file(WRITE ${WORK}/notes.txt "committed\n")
file(WRITE ${WORK}/.gitignore "build/\n")
scratch_git(init -q -b main)
scratch_git(add -A)
scratch_git(commit -q -m scratch)
set(tree ${WORK})
if(CHANGE STREQUAL "unstaged-in-worktree")
    scratch_git(worktree add -q ${WORK}/linked)
    set(tree ${WORK}/linked)
endif()
# What git ignores is no change.
file(WRITE ${tree}/build/figures.txt "a build's output\n")

include(${WORK}/tests/support/figures.cmake)
array_search_commit(clean ${tree} ${GIT})
if(NOT clean MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "uncommitted: the scratch repository, as committed, gave the commit '${clean}'")
endif()

if(CHANGE MATCHES "^unstaged")
    file(APPEND ${tree}/notes.txt "edited\n")
elseif(CHANGE STREQUAL "staged")
    file(APPEND ${WORK}/notes.txt "edited\n")
    scratch_git(add notes.txt)
elseif(CHANGE STREQUAL "untracked")
    file(WRITE ${WORK}/new.txt "not yet added\n")
else()
    message(FATAL_ERROR "uncommitted: unknown CHANGE '${CHANGE}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DBUILD_ROOT=${tree}/build -DVERSION=0.0.0
        -DGIT=${GIT} -DOUTPUT=${WORK}/page.md -P ${GATHERER}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
message(FATAL_ERROR "uncommitted: the gatherer, exiting ${status}, with the change ${CHANGE}:\n${out}")
