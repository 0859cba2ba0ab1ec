# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The figures that a workflow measures, for the datasheet (bench/datasheet).
# Each check that measures one writes a small file into figures/ of its build
# tree, FIGURES below, at the time it measures, with the project's version, the
# commit it measured and the workflow (the build tree's name, as the presets
# name it); ctest's JUnit file of the workflow's tests lands beside them
# (outputJUnitFile in presets/base.json).
#
# Included by the top level, array_search_figures() makes figures/ with
# context.cmake in it, and adds the test figures.tests, which runs this file as
# a script to write tests.txt: the compilers and emulators of the run, and the
# version and commit that the JUnit file beside it is of; a JUnit file without
# that test is of a part of a run, which the datasheet refuses.
#
# Included by a script, through FIGURES/context.cmake, it gives
#
#   array_search_write_figures(NAME [TOOL "name version"]... [FIGURE "key value"]...)
#
# which writes FIGURES/NAME.txt: "version V", "commit C" and "workflow W",
# then "tool ..." and "figure ..." lines in the order given, through a file
# that is renamed into place, so that a reader never sees half of one; and
#
#   array_search_commit(OUT SOURCE_DIR GIT)
#
# which sets OUT to the commit of the source tree, followed by "+" and the
# start of a hash of its uncommitted changes to tracked files when it has any,
# or to "none" outside a git checkout. Both are used by the datasheet too.
include_guard(GLOBAL)

function(array_search_commit out source_dir git)
    set(commit none)
    if(git AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${git} -C ${source_dir} rev-parse HEAD
            OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0)
            set(commit ${head})
            execute_process(COMMAND ${git} -C ${source_dir} diff HEAD --no-ext-diff --binary
                OUTPUT_VARIABLE diff RESULT_VARIABLE status ERROR_QUIET)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "figures: git diff HEAD failed in ${source_dir}")
            elseif(NOT diff STREQUAL "")
                string(SHA256 hash "${diff}")
                string(SUBSTRING ${hash} 0 12 hash)
                string(APPEND commit "+${hash}")
            endif()
        endif()
    endif()
    set(${out} ${commit} PARENT_SCOPE)
endfunction()

# In a script: what FIGURES/context.cmake set, and the figures' file.
function(array_search_write_figures name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TOOL;FIGURE")
    foreach(var IN ITEMS ARRAY_SEARCH_FIGURES_DIR ARRAY_SEARCH_FIGURES_VERSION ARRAY_SEARCH_FIGURES_WORKFLOW)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "array_search_write_figures: ${var} is not set: include FIGURES/context.cmake")
        endif()
    endforeach()
    array_search_commit(commit ${ARRAY_SEARCH_FIGURES_SOURCE_DIR} "${ARRAY_SEARCH_FIGURES_GIT}")
    set(text "# Figures that the workflow ${ARRAY_SEARCH_FIGURES_WORKFLOW} measured, for bench/datasheet.\n")
    string(APPEND text "version ${ARRAY_SEARCH_FIGURES_VERSION}\ncommit ${commit}\n"
        "workflow ${ARRAY_SEARCH_FIGURES_WORKFLOW}\n")
    foreach(kind IN ITEMS TOOL FIGURE)
        string(TOLOWER ${kind} word)
        foreach(line IN LISTS arg_${kind})
            string(REGEX REPLACE "[\r\n]+" " " line "${line}")
            string(APPEND text "${word} ${line}\n")
        endforeach()
    endforeach()
    set(file ${ARRAY_SEARCH_FIGURES_DIR}/${name}.txt)
    file(WRITE ${file}.new "${text}")
    file(RENAME ${file}.new ${file})
    message(STATUS "figures: wrote ${file}")
endfunction()

# Sets out to the first line of what `tool --version` prints (or `tool
# OPTION`, when an option follows), after the tool's name unless the line
# starts with it, as most do; "unknown" when it prints nothing.
function(array_search_tool_version out tool)
    set(option --version)
    if(ARGC GREATER 2)
        set(option ${ARGN})
    endif()
    execute_process(COMMAND ${tool} ${option} OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
    if(text STREQUAL "")
        set(text "${error}")
    endif()
    string(REGEX MATCH "[^\r\n]+" line "${text}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
        set(line unknown)
    endif()
    get_filename_component(name "${tool}" NAME)
    string(FIND "${line}" "${name}" at)
    if(NOT at EQUAL 0)
        set(line "${name}: ${line}")
    endif()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

# Run as a script, it is the test figures.tests: with FIGURES, COMPILERS and
# EMULATOR set, it writes FIGURES/tests.txt, naming each compiler and each tool
# that the emulator's command runs, or that a launcher script of it names, by
# its version.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    include(${FIGURES}/context.cmake)
    set(tools "")
    foreach(compiler IN LISTS COMPILERS)
        array_search_tool_version(version ${compiler})
        list(APPEND tools "${version}")
    endforeach()
    set(runs "")
    foreach(word IN LISTS EMULATOR)
        get_filename_component(name "${word}" NAME)
        if(name MATCHES "^(qemu-[a-z0-9_]+(-[a-z0-9_]+)*|node|wine|wine64)$")
            list(APPEND runs ${word})
        elseif(IS_ABSOLUTE "${word}" AND EXISTS "${word}" AND NOT IS_DIRECTORY "${word}")
            file(STRINGS "${word}" named REGEX "qemu-system-|wine")
            string(REGEX MATCHALL "qemu-system-[a-z0-9_]+|wine(64)?" found "${named}")
            list(APPEND runs ${found})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES runs)
    foreach(run IN LISTS runs)
        array_search_tool_version(version ${run})
        list(APPEND tools "${version}")
    endforeach()
    array_search_write_figures(tests TOOL ${tools})
    return()
elseif(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

# Makes figures/ in the top build tree, where its context.cmake tells the
# scripts that write figures what they measure, and adds the test that writes
# tests.txt for the JUnit file beside it.
function(array_search_figures)
    set(dir ${PROJECT_BINARY_DIR}/figures)
    find_package(Git QUIET)
    get_filename_component(workflow ${PROJECT_BINARY_DIR} NAME)
    file(CONFIGURE OUTPUT ${dir}/context.cmake CONTENT [[
# What the scripts that write this build's figures read (cmake/figures.cmake).
set(ARRAY_SEARCH_FIGURES_DIR [=[@dir@]=])
set(ARRAY_SEARCH_FIGURES_VERSION @PROJECT_VERSION@)
set(ARRAY_SEARCH_FIGURES_WORKFLOW [=[@workflow@]=])
set(ARRAY_SEARCH_FIGURES_SOURCE_DIR [=[@PROJECT_SOURCE_DIR@]=])
set(ARRAY_SEARCH_FIGURES_GIT [=[@GIT_EXECUTABLE@]=])
include([=[@CMAKE_CURRENT_FUNCTION_LIST_FILE@]=])
]] @ONLY)
    set(ARRAY_SEARCH_FIGURES ${dir} PARENT_SCOPE)

    # The compilers, and the emulator with what it runs, by their versions.
    set(compilers ${CMAKE_C_COMPILER})
    if(CMAKE_CXX_COMPILER_LOADED)
        list(APPEND compilers ${CMAKE_CXX_COMPILER})
    endif()
    enable_testing()
    add_test(NAME figures.tests
        COMMAND ${CMAKE_COMMAND} -DFIGURES=${dir} "-DCOMPILERS=${compilers}"
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
endfunction()
