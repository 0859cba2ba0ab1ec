# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The figures that a workflow measures, for the datasheet (bench/datasheet).
# Each check that measures one writes a small file into figures/ of its build
# tree, FIGURES below, at the time it measures: the project's version, the
# commit it measured and the workflow (the build tree's name, as the presets
# name it), the tools it measured with, and its rows of the datasheet, already
# in the page's form; ctest's JUnit file of the workflow's tests lands beside
# them (outputJUnitFile in presets/base.json). The gatherer,
# tools/datasheet.cmake, only orders the rows, refuses what is missing or
# stale, and adds the tests and the tools.
#
# Included by a script, through FIGURES/context.cmake, or by the gatherer, it
# gives
#
#   array_search_figure_row(OUT SECTION KEY value [KEY value]...)
#
# which sets OUT to a row of the datasheet's section SECTION, with each cell
# given by its column's KEY, as array_search_section() below declares them:
# every column once, no other, so that no figure lands under another column;
#
#   array_search_write_figures(NAME [TOOL "name version"]... [ROW row]...)
#
# which writes FIGURES/NAME.txt: "version V", "commit C" and "workflow W",
# then "tool ..." and "row ..." lines in the order given, through a file that
# is renamed into place, so that a reader never sees half of one; and
#
#   array_search_commit(OUT SOURCE_DIR GIT)
#
# which sets OUT to the commit of the source tree, followed by "+" and the
# start of a hash of its uncommitted changes when it has any: to tracked
# files, staged or not, and files that git neither tracks nor ignores; or to
# "none" outside a git checkout. The datasheet refuses a figure of a
# commit with uncommitted changes.
#
# Included by the top level, array_search_figures() makes figures/ with
# context.cmake in it; tests/datasheet then adds the marker
# datasheet.whole-run-marker, which runs this file as a script to write
# tests.txt: the compilers and emulators of the run, and the version and commit
# that the JUnit file beside it is of. A JUnit file without the marker is of a
# part of a run, which the datasheet refuses.
#
# A new section of the datasheet is one array_search_section() call below, in
# the page's order, with a row in tests/datasheet/cells.cmake for each of its
# columns; a new row is one array_search_figure_row() in the check that
# measures it, and that check's figures file in the gatherer's list of what it
# requires (tools/datasheet.cmake) and in tests/datasheet/fixture/.
include_guard(GLOBAL)

# Declares the section NAME of the datasheet, its HEADING and TEXT, and its
# columns, each a KEY and its label; the sections come in the page's order.
set(ARRAY_SEARCH_SECTIONS "")
macro(array_search_section name heading text)
    list(APPEND ARRAY_SEARCH_SECTIONS ${name})
    set(ARRAY_SEARCH_SECTION_${name}_HEADING "${heading}")
    set(ARRAY_SEARCH_SECTION_${name}_TEXT "${text}")
    set(ARRAY_SEARCH_SECTION_${name}_KEYS "")
    set(ARRAY_SEARCH_SECTION_${name}_LABELS "")
    # A macro sets its includer's variables: only names of its own.
    set(array_search_section_columns ${ARGN})
    while(array_search_section_columns)
        list(POP_FRONT array_search_section_columns array_search_section_key array_search_section_label)
        list(APPEND ARRAY_SEARCH_SECTION_${name}_KEYS "${array_search_section_key}")
        list(APPEND ARRAY_SEARCH_SECTION_${name}_LABELS "${array_search_section_label}")
    endwhile()
    unset(array_search_section_key)
    unset(array_search_section_label)
endmacro()

array_search_section(footprint "Footprint at -Os"
    "The module's object, `src/array_search.cpp`, from the target's `size`, each operation's stack from `-fstack-usage` (on the ATmega328P it counts the return address), and the whole program's sections."
    board "board" code "code (.text)" data "initialised RAM (.data)" bss "zeroed RAM (.bss)"
    stack.INITIALISATION "stack: `INITIALISATION`" stack.get "stack: `get`" stack.add "stack: `add`"
    stack.contains "stack: `contains`" program.code "whole program: code" program.data "whole program: .data"
    program.bss "whole program: .bss" workflow "workflow" compiler "compiler")
array_search_section(hook "The module built with a build's own index check (hook)"
    "The module's object as a build that defines its own index check compiles it (`ARRAY_SEARCH_ASSERT` with `NDEBUG`, as `tests/hook/` builds it), at -Os beside the default build above, from the same `size` and `-fstack-usage`; the footprint's budgets are the default build's alone."
    board "board" code "code (.text)" data "initialised RAM (.data)" bss "zeroed RAM (.bss)"
    beyond "code beyond the default build" stack.INITIALISATION "stack: `INITIALISATION`"
    stack.get "stack: `get`" stack.add "stack: `add`" stack.contains "stack: `contains`"
    workflow "workflow" compiler "compiler")
array_search_section(windows "Windows, MSVC's ABI"
    "The module's object and its DLL from the Release build of the module with clang-cl and lld-link, by `llvm-size`; its data counts read-only data too. In the DLL, lld-link puts the table's zeroed bytes in a `.data` section with no bytes in the file, which `llvm-size` counts in neither column. clang-cl has no `-fstack-usage`, so there are no stack figures."
    target "target" code "module: code" data "module: data" bss "module: zeroed (.bss)"
    dll.code "DLL: code" dll.data "DLL: data" dll.bss "DLL: zeroed (.bss)" workflow "workflow" compiler "compiler")
array_search_section(compilers "Other compilers"
    "The module's C copy as compilers that share no code with GCC or Clang build it, with `NDEBUG` (`tests/compilers/`): SDCC's areas from its `.rel`, binutils' `size` on the host. Data counts static data and, on SDCC's targets, the locals that it overlays in static memory; SDCC's register banks are the target's."
    row "row" compiler "compiler" code "module: code" data "module: data" workflow "workflow")
array_search_section(cycles "Cycles per call"
    "From the call to the return, counted by simavr on the board at -Os; each figure with the case that gives it."
    board "board" operation "operation" best "best case: cycles" best.case "best case"
    worst "worst case: cycles" worst.case "worst case" workflow "workflow")
array_search_section(instructions "Instructions per call"
    "From an operation's first instruction to its return, that included, as qemu executes them on the board at -Os (one instruction a block, a line of its log each); each figure with the case that gives it, and the budget of the worst case (`INSTRUCTION_BUDGET` of the board's port). qemu counts instructions, not cycles: the cycles above are the ATmega328P's alone."
    board "board" operation "operation" best "best case: instructions" best.case "best case"
    worst "worst case: instructions" worst.case "worst case" budget "budget: instructions" workflow "workflow")
array_search_section(proof "Proof"
    "The contracts in the module's source, and what a caller relies on across calls (`proof/`), with Frama-C's WP and run-time error checks."
    proved "goals proved" goals "goals" workflow "workflow")
array_search_section(coverage "Coverage"
    "Of `src/array_search.cpp` by llvm-cov (MC/DC conditions, regions, lines, branches), of it as the hook build compiles it, with its own index check, by llvm-cov too, and of `src/` by gcovr (lines, branches)."
    measure "measure" covered "covered" of "of" share "share" workflow "workflow")
array_search_section(trace "Requirements trace"
    "Each requirement of [docs/requirements.md](../../docs/requirements.md), with the tests, the proof's goals and the MC/DC decisions that name it, read from the sources; `trace.both-ways` holds the trace both ways."
    requirement "requirement" tests "tests" goals "goals" decisions "MC/DC decisions" workflow "workflow")
array_search_section(misra "MISRA C:2012"
    "The findings of cppcheck's misra addon on the module as C99, each a deviation that [docs/misra.md](../../docs/misra.md) records with its reason."
    rule "rule" findings "findings" workflow "workflow")
array_search_section(tests "Tests"
    "Each workflow preset whose tests ran whole in this tree, none failing, from ctest's JUnit file, with the compilers and emulators of the run."
    workflow "workflow" passed "passed" skipped "skipped" tools "tools")
array_search_section(tools "Tools" "The tools behind the figures." tool "tool" made "made")

function(array_search_figure_row out section)
    if(NOT section IN_LIST ARRAY_SEARCH_SECTIONS)
        message(FATAL_ERROR "array_search_figure_row: no section '${section}' (${ARRAY_SEARCH_SECTIONS})")
    endif()
    set(pairs ${ARGN})
    set(given "")
    while(pairs)
        list(POP_FRONT pairs key value)
        if(NOT key IN_LIST ARRAY_SEARCH_SECTION_${section}_KEYS OR key IN_LIST given)
            message(FATAL_ERROR "array_search_figure_row: '${key}' is no column of ${section}, or given twice")
        endif()
        if(value MATCHES "[|\n]" OR value STREQUAL "")
            message(FATAL_ERROR "array_search_figure_row: ${section}'s ${key} is '${value}', empty or with | or a newline")
        endif()
        list(APPEND given "${key}")
        string(MAKE_C_IDENTIFIER "${key}" id)
        set(cell_${id} "${value}")
    endwhile()
    set(row "${section} |")
    foreach(key IN LISTS ARRAY_SEARCH_SECTION_${section}_KEYS)
        if(NOT key IN_LIST given)
            message(FATAL_ERROR "array_search_figure_row: ${section}'s ${key} is not given")
        endif()
        string(MAKE_C_IDENTIFIER "${key}" id)
        string(APPEND row " ${cell_${id}} |")
    endforeach()
    set(${out} "${row}" PARENT_SCOPE)
endfunction()

# Sets OUT to the heading, the text and the head of the table of SECTION.
function(array_search_section_head out section)
    set(head "## ${ARRAY_SEARCH_SECTION_${section}_HEADING}\n\n${ARRAY_SEARCH_SECTION_${section}_TEXT}\n\n|")
    set(rule "|")
    foreach(label IN LISTS ARRAY_SEARCH_SECTION_${section}_LABELS)
        string(APPEND head " ${label} |")
        string(APPEND rule "---|")
    endforeach()
    set(${out} "${head}\n${rule}\n" PARENT_SCOPE)
endfunction()

function(array_search_commit out source_dir git)
    set(commit none)
    if(git AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${git} -C ${source_dir} rev-parse HEAD
            OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0)
            set(commit ${head})
            # The changes staged or not, against HEAD, and each file that git
            # neither tracks nor ignores, by its name and its content.
            execute_process(COMMAND ${git} -C ${source_dir} diff HEAD --no-ext-diff --binary
                OUTPUT_VARIABLE diff RESULT_VARIABLE status ERROR_QUIET)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "figures: git diff HEAD failed in ${source_dir}")
            endif()
            execute_process(COMMAND ${git} -C ${source_dir} ls-files --others --exclude-standard
                OUTPUT_VARIABLE untracked RESULT_VARIABLE status ERROR_QUIET)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "figures: git ls-files --others failed in ${source_dir}")
            endif()
            string(REGEX MATCHALL "[^\n]+" untracked "${untracked}")
            foreach(file IN LISTS untracked)
                set(content "")
                if(NOT IS_DIRECTORY ${source_dir}/${file})
                    file(SHA256 ${source_dir}/${file} content)
                endif()
                string(APPEND diff "untracked ${file} ${content}\n")
            endforeach()
            if(NOT diff STREQUAL "")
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
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TOOL;ROW;FIGURE")
    if(DEFINED arg_FIGURE OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "array_search_write_figures(${name}): a figure is a cell of a ROW, made by"
            " array_search_figure_row(); not ${arg_FIGURE} ${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(var IN ITEMS ARRAY_SEARCH_FIGURES_DIR ARRAY_SEARCH_FIGURES_VERSION ARRAY_SEARCH_FIGURES_WORKFLOW)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "array_search_write_figures: ${var} is not set: include FIGURES/context.cmake")
        endif()
    endforeach()
    array_search_commit(commit ${ARRAY_SEARCH_FIGURES_SOURCE_DIR} "${ARRAY_SEARCH_FIGURES_GIT}")
    set(text "# Figures that the workflow ${ARRAY_SEARCH_FIGURES_WORKFLOW} measured, for bench/datasheet.\n")
    string(APPEND text "version ${ARRAY_SEARCH_FIGURES_VERSION}\ncommit ${commit}\n"
        "workflow ${ARRAY_SEARCH_FIGURES_WORKFLOW}\n")
    foreach(kind IN ITEMS TOOL ROW)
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

# Run as a script, it is the marker datasheet.whole-run-marker: with FIGURES, COMPILERS and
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
    # One compiler for both languages is one tool.
    list(REMOVE_DUPLICATES tools)
    array_search_write_figures(tests TOOL ${tools})
    return()
elseif(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

# Makes figures/ in the top build tree, where its context.cmake tells the
# scripts that write figures what they measure, and sets ARRAY_SEARCH_FIGURES
# to it.
function(array_search_figures)
    set(dir ${PROJECT_BINARY_DIR}/figures)
    find_package(Git QUIET)
    get_filename_component(workflow ${PROJECT_BINARY_DIR} NAME)
    file(CONFIGURE OUTPUT ${dir}/context.cmake CONTENT [[
# What the scripts that write this build's figures read (tests/support/figures.cmake).
set(ARRAY_SEARCH_FIGURES_DIR [=[@dir@]=])
set(ARRAY_SEARCH_FIGURES_VERSION @PROJECT_VERSION@)
set(ARRAY_SEARCH_FIGURES_WORKFLOW [=[@workflow@]=])
set(ARRAY_SEARCH_FIGURES_SOURCE_DIR [=[@PROJECT_SOURCE_DIR@]=])
set(ARRAY_SEARCH_FIGURES_GIT [=[@GIT_EXECUTABLE@]=])
include([=[@CMAKE_CURRENT_FUNCTION_LIST_FILE@]=])
]] @ONLY)
    set(ARRAY_SEARCH_FIGURES ${dir} PARENT_SCOPE)
endfunction()
