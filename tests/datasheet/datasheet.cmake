# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Gathers the figures that the workflows measured into one Markdown page, the
# datasheet, and fails, naming the workflow to run, when a figure is missing or
# stale: of another version, another commit, or another workflow than the one
# that measures it. Every figure is taken from figures/ of a workflow's build
# tree, as cmake/figures.cmake writes it; nothing is typed in.
#
#   SOURCE_DIR  the source tree: CMakePresets.json (and the files that it
#               includes) says which workflow builds which board, ports/ which
#               boards there are (a folder whose CMakeLists.txt declares its
#               contract with array_search_port()) and which of them count
#               cycles (a cycles/ folder)
#   BUILD_ROOT  where each workflow's build tree is, by its configure preset's
#               name: build/, or a scratch copy of the figures/ folders
#   VERSION     the project's version, which every figure must be of
#   COMMIT      the commit that every figure must be of; by default the source
#               tree's, as array_search_commit() gives it, with GIT
#   OUTPUT      the page to write
#   COMPARE     when set, a page that OUTPUT must equal; a difference fails,
#               naming each line that differs
#
# The figures: per board, the module's code, data, bss and stack at -Os, from
# the MinSizeRel workflow that builds for it (module.footprint); on a board
# that counts cycles, each operation's best and worst case (cycles.budget);
# the goals proved (proof); MC/DC, regions, lines and branches (mcdc, llvm-cov);
# lines and branches (coverage, gcovr); the MISRA findings by rule (test); and
# the workflows whose tests pass, from their JUnit files, each with tests.txt
# of the same run (figures.tests). The workflows above must have run; any other
# is listed if it ran, and with ARRAY_SEARCH_CI set in the environment, as CI
# sets it, every workflow with a test step must have.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/figures.cmake)

foreach(var IN ITEMS SOURCE_DIR BUILD_ROOT VERSION OUTPUT)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "datasheet: ${var} is not set")
    endif()
endforeach()
if(NOT DEFINED COMMIT)
    array_search_commit(COMMIT ${SOURCE_DIR} "${GIT}")
endif()

# The presets, and whether each workflow tests.
include(${SOURCE_DIR}/cmake/scripts/presets.cmake)
array_search_read_presets(${SOURCE_DIR}/CMakePresets.json)

set(failures "")
# Notes a failure about what the workflow measures, and what to run.
function(fail workflow what)
    set(failures "${failures}  ${what}: run cmake --workflow --preset ${workflow}\n" PARENT_SCOPE)
endfunction()

# Reads the figures NAME of the workflow into fig_<key>, tool lines into tools,
# and the workflow into read_<name>; notes a failure, naming the workflow,
# when the file is missing or stale. WHAT is what the figures are, for the
# message.
macro(read_figures workflow name what)
    set(file ${BUILD_ROOT}/${workflow_${workflow}}/figures/${name}.txt)
    set(read_${name} OFF)
    set(tools_${name} "")
    if(NOT EXISTS ${file})
        fail(${workflow} "${what}: ${file} is missing")
    else()
        file(STRINGS ${file} lines)
        set(file_version "")
        set(file_commit "")
        set(file_workflow "")
        foreach(line IN LISTS lines)
            if(line MATCHES "^version (.*)$")
                set(file_version "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^commit (.*)$")
                set(file_commit "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^workflow (.*)$")
                set(file_workflow "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^tool (.*)$")
                list(APPEND tools_${name} "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^figure ([^ ]+) (.*)$")
                set(fig_${name}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
            endif()
        endforeach()
        if(NOT file_version STREQUAL VERSION OR NOT file_commit STREQUAL COMMIT
                OR NOT file_workflow STREQUAL workflow_${workflow})
            fail(${workflow} "${what}: ${file} is stale: of version '${file_version}' at commit '${file_commit}' from the workflow '${file_workflow}', not of version ${VERSION} at commit ${COMMIT} from ${workflow_${workflow}}")
        else()
            set(read_${name} ON)
        endif()
    endif()
endmacro()

# Sets value to figure key of the figures name, noting a failure when the
# file was read but lacks it.
macro(figure value name key)
    if(DEFINED fig_${name}_${key})
        set(${value} "${fig_${name}_${key}}")
    else()
        set(${value} "?")
        if(read_${name})
            set(failures "${failures}  ${name}.txt has no figure ${key}\n")
        endif()
    endif()
endmacro()

# Records the tools of the figures name, for the table of tools.
set(tool_names "")
macro(note_tools name label)
    foreach(tool IN LISTS tools_${name})
        string(MAKE_C_IDENTIFIER "${tool}" id)
        if(NOT DEFINED tool_${id})
            list(APPEND tool_names ${id})
            set(tool_${id} "${tool}")
            set(tool_${id}_for "")
        endif()
        if(NOT "${label}" IN_LIST tool_${id}_for)
            list(APPEND tool_${id}_for "${label}")
        endif()
    endforeach()
endmacro()

# Fails at once unless the named workflow is a workflow preset.
macro(require_workflow workflow what)
    if(NOT "${workflow}" IN_LIST workflows)
        message(FATAL_ERROR "datasheet: ${what} come from the workflow preset ${workflow}, which is not there")
    endif()
endmacro()

# The boards, and the workflow that builds each at -Os.
file(GLOB ports RELATIVE ${SOURCE_DIR}/ports ${SOURCE_DIR}/ports/*/CMakeLists.txt)
set(boards "")
foreach(port IN LISTS ports)
    get_filename_component(board ${port} DIRECTORY)
    file(READ ${SOURCE_DIR}/ports/${port} text)
    if(NOT text MATCHES "\narray_search_port\\(")
        continue()
    endif()
    list(APPEND boards ${board})
    set(footprint_${board} "")
    foreach(workflow IN LISTS workflows)
        array_search_preset_value(preset_board ${workflow_${workflow}} cacheVariables ARRAY_SEARCH_BOARD)
        array_search_preset_value(build_type ${workflow_${workflow}} cacheVariables CMAKE_BUILD_TYPE)
        if(preset_board STREQUAL board AND build_type STREQUAL "MinSizeRel")
            set(footprint_${board} ${workflow})
            break()
        endif()
    endforeach()
    if(footprint_${board} STREQUAL "")
        message(FATAL_ERROR "datasheet: no workflow preset builds the board ${board} at MinSizeRel "
            "(ARRAY_SEARCH_BOARD ${board}, CMAKE_BUILD_TYPE MinSizeRel), which measures its footprint")
    endif()
endforeach()
foreach(workflow IN ITEMS proof mcdc coverage test)
    require_workflow(${workflow} "figures")
endforeach()

# The page, a section at a time.
string(JOIN "\n" page
    "# array_search ${VERSION}: datasheet"
    ""
    "Made by `bench/datasheet` from the figures that the workflows measured, each"
    "of version ${VERSION} at commit `${COMMIT}`; a figure of any other version"
    "or commit fails it. `cmake --workflow --preset NAME` remakes each figure."
    "")

# The footprint on each board.
string(APPEND page "\n## Footprint at -Os\n\n"
    "The module's object, `src/array_search.cpp`, from the target's `size`, and each operation's stack"
    " from `-fstack-usage` (on the ATmega328P it counts the return address).\n\n"
    "| board | code (.text) | initialised RAM (.data) | zeroed RAM (.bss) | stack, bytes: "
    "`INITIALISATION`, `get`, `add`, `contains` | whole program: code, .data, .bss | workflow | compiler |\n"
    "|---|---:|---:|---:|---|---|---|---|\n")
foreach(board IN LISTS boards)
    set(workflow ${footprint_${board}})
    read_figures(${workflow} footprint-${board} "the footprint on ${board}")
    note_tools(footprint-${board} "footprint on ${board}")
    figure(code footprint-${board} code)
    figure(data footprint-${board} data)
    figure(bss footprint-${board} bss)
    set(stacks "")
    foreach(operation IN ITEMS INITIALISATION get add contains)
        figure(stack footprint-${board} stack.${operation})
        list(APPEND stacks "${stack}")
    endforeach()
    list(JOIN stacks ", " stacks)
    figure(program_code footprint-${board} program.code)
    figure(program_data footprint-${board} program.data)
    figure(program_bss footprint-${board} program.bss)
    list(JOIN tools_footprint-${board} ", " compiler)
    string(APPEND page "| `${board}` | ${code} | ${data} | ${bss} | ${stacks} |"
        " ${program_code}, ${program_data}, ${program_bss} | `${workflow}` | ${compiler} |\n")
endforeach()

# The cycles, on each board that counts them.
set(cycle_rows "")
foreach(board IN LISTS boards)
    if(NOT EXISTS ${SOURCE_DIR}/ports/${board}/cycles/CMakeLists.txt)
        continue()
    endif()
    set(workflow ${footprint_${board}})
    read_figures(${workflow} cycles-${board} "the cycles on ${board}")
    note_tools(cycles-${board} "cycles on ${board}")
    foreach(operation IN ITEMS INITIALISATION get add contains)
        figure(best cycles-${board} best.${operation})
        figure(worst cycles-${board} worst.${operation})
        string(REPLACE " " ", " best "${best}")
        string(REPLACE " " ", " worst "${worst}")
        string(APPEND cycle_rows "| `${board}` | `ArraySearch__${operation}` | ${best} | ${worst} | `${workflow}` |\n")
    endforeach()
endforeach()
if(NOT cycle_rows STREQUAL "")
    string(APPEND page "\n## Cycles per call\n\n"
        "From the call to the return, counted by simavr on the board at -Os; each figure with the case"
        " that gives it.\n\n"
        "| board | operation | best case: cycles, case | worst case: cycles, case | workflow |\n"
        "|---|---|---|---|---|\n${cycle_rows}")
endif()

# The proof.
read_figures(proof proof "the goals proved")
note_tools(proof "proof")
figure(goals proof goals)
string(REPLACE " " " of " goals "${goals}")
string(APPEND page "\n## Proof\n\n"
    "The contracts in the module's source, and what a caller relies on across calls (`proof/`), with"
    " Frama-C's WP and run-time error checks.\n\n"
    "| goals proved | workflow |\n|---|---|\n| ${goals} | `proof` |\n")

# Coverage.
read_figures(mcdc mcdc "the MC/DC of the module")
note_tools(mcdc "MC/DC")
read_figures(coverage coverage "the line and branch coverage of src/")
note_tools(coverage "line and branch coverage")
string(APPEND page "\n## Coverage\n\n"
    "| measure | covered | of | share | workflow |\n|---|---:|---:|---:|---|\n")
set(measures conditions regions lines branches)
set(labels "MC/DC conditions" "regions" "lines" "branches")
foreach(measure label IN ZIP_LISTS measures labels)
    figure(value mcdc ${measure})
    if(value MATCHES "^([0-9]+) ([0-9]+) ([0-9.]+%)$")
        math(EXPR covered "${CMAKE_MATCH_1} - ${CMAKE_MATCH_2}")
        string(APPEND page "| ${label} of `src/array_search.cpp` (llvm-cov) | ${covered} | ${CMAKE_MATCH_1} |"
            " ${CMAKE_MATCH_3} | `mcdc` |\n")
    elseif(read_mcdc)
        string(APPEND failures "  mcdc.txt: the figure ${measure} is '${value}', not 'count missed share'\n")
    endif()
endforeach()
foreach(measure IN ITEMS lines branches)
    figure(value coverage ${measure})
    if(value MATCHES "^([0-9]+) ([0-9]+) ([0-9.]+%)$")
        string(APPEND page "| ${measure} of `src/` (gcovr) | ${CMAKE_MATCH_1} | ${CMAKE_MATCH_2} |"
            " ${CMAKE_MATCH_3} | `coverage` |\n")
    elseif(read_coverage)
        string(APPEND failures "  coverage.txt: the figure ${measure} is '${value}', not 'covered total share'\n")
    endif()
endforeach()

# MISRA.
read_figures(test misra "the MISRA findings")
note_tools(misra "MISRA findings")
string(APPEND page "\n## MISRA C:2012\n\n"
    "The findings of cppcheck's misra addon on the module as C99, each a deviation that"
    " [docs/misra.md](../../docs/misra.md) records with its reason.\n\n"
    "| rule | findings | workflow |\n|---|---:|---|\n")
figure(rules misra rules)
if(NOT rules STREQUAL "?")
    string(REPLACE " " ";" rules "${rules}")
    foreach(rule IN LISTS rules)
        figure(count misra rule.${rule})
        string(APPEND page "| ${rule} | ${count} | `test` |\n")
    endforeach()
endif()

# The workflows whose tests pass.
string(APPEND page "\n## Tests\n\n"
    "Each workflow preset whose tests ran in this tree, from ctest's JUnit file, with the compilers and"
    " emulators of the run.\n\n"
    "| workflow | tests | passed | skipped | tools |\n|---|---:|---:|---:|---|\n")
set(required proof mcdc coverage test)
foreach(board IN LISTS boards)
    list(APPEND required ${footprint_${board}})
endforeach()
set(not_run "")
foreach(workflow IN LISTS workflows)
    if(NOT tests_${workflow})
        continue()
    endif()
    set(junit ${BUILD_ROOT}/${workflow_${workflow}}/figures/junit.xml)
    if(NOT EXISTS ${junit} AND NOT workflow IN_LIST required AND NOT "$ENV{ARRAY_SEARCH_CI}")
        list(APPEND not_run ${workflow})
        continue()
    endif()
    if(NOT EXISTS ${junit})
        fail(${workflow} "the tests of ${workflow}: ${junit} is missing")
        continue()
    endif()
    read_figures(${workflow} tests "the tests of ${workflow}")
    note_tools(tests "tests of ${workflow}")
    file(READ ${junit} xml)
    string(REGEX MATCH "<testsuite[^>]*>" suite "${xml}")
    set(attributes "")
    foreach(attribute IN ITEMS tests failures skipped)
        if(suite MATCHES "[ \t\n]${attribute}=\"([0-9]+)\"")
            set(junit_${attribute} ${CMAKE_MATCH_1})
            list(APPEND attributes ${attribute})
        endif()
    endforeach()
    if(NOT attributes STREQUAL "tests;failures;skipped")
        fail(${workflow} "the tests of ${workflow}: ${junit} is no JUnit file of ctest's")
        continue()
    endif()
    set(count ${junit_tests})
    set(failed ${junit_failures})
    set(skipped ${junit_skipped})
    math(EXPR passed "${count} - ${failed} - ${skipped}")
    if(NOT xml MATCHES "<testcase name=\"figures\\.tests\"[^>]* status=\"run\"")
        fail(${workflow} "the tests of ${workflow}: ${junit} is of a part of their run, without figures.tests")
    elseif(NOT failed EQUAL 0)
        string(REGEX MATCHALL "<testcase name=\"[^\"]+\"[^>]*status=\"fail\"" failing "${xml}")
        string(REGEX REPLACE "<testcase name=\"([^\"]+)\"[^;]*" "\\1" failing "${failing}")
        list(JOIN failing ", " failing)
        fail(${workflow} "the tests of ${workflow}: ${failed} of ${count} failed (${failing})")
    endif()
    list(JOIN tools_tests ", " tools)
    string(APPEND page "| `${workflow}` | ${count} | ${passed} | ${skipped} | ${tools} |\n")
endforeach()
if(not_run)
    list(JOIN not_run "`, `" not_run)
    string(APPEND page "\nNot run in this tree, and so not listed: `${not_run}`.\n")
endif()

# The tools behind the figures.
string(APPEND page "\n## Tools\n\n| tool | made |\n|---|---|\n")
list(SORT tool_names)
foreach(id IN LISTS tool_names)
    list(JOIN tool_${id}_for ", " made)
    string(APPEND page "| ${tool_${id}} | ${made} |\n")
endforeach()

# bench/README.md's copies of the figures: per board, the row of the module
# ("the module on ..., `board`") and of the whole program ("the whole program
# on `board`"), and on a board that counts cycles its table (its heading names
# the board), where each operation's row gives its cycles: the worst case, and
# the best as well for the operations that take the same in every case.
if(DEFINED BENCH_README)
    file(READ ${BENCH_README} bench)
    set(mismatches "")
    foreach(board IN LISTS boards)
        set(rows "the module on [^|\n]*`${board}`" "the whole program on `${board}`")
        set(prefixes "" program.)
        foreach(row prefix IN ZIP_LISTS rows prefixes)
            if(NOT bench MATCHES "\n\\| (${row}[^|\n]*) \\| ([0-9]+) \\| ([0-9]+) \\| ([0-9]+) \\|")
                string(APPEND mismatches "  no row \"${row}\" with code, .data and .bss\n")
                continue()
            endif()
            set(label "${CMAKE_MATCH_1}")
            set(copies ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
            set(keys code data bss)
            foreach(key copy IN ZIP_LISTS keys copies)
                figure(value footprint-${board} ${prefix}${key})
                if(NOT copy STREQUAL value)
                    string(APPEND mismatches "  \"${label}\": ${key} is ${copy}, but ${value} was measured\n")
                endif()
            endforeach()
        endforeach()
        if(NOT EXISTS ${SOURCE_DIR}/ports/${board}/cycles/CMakeLists.txt)
            continue()
        endif()
        string(REGEX MATCH "\n\\|[^\n]*`${board}`[^\n]*\\| cycles \\|[^\n]*\n(\\|[^\n]*\n)+" table "${bench}")
        if(table STREQUAL "")
            string(APPEND mismatches "  no table of cycles whose heading names `${board}`\n")
            continue()
        endif()
        set(operations INITIALISATION get add contains contains)
        set(labels "" "" "" ", worst case" ", best case")
        set(kinds worst worst worst worst best)
        foreach(operation label kind IN ZIP_LISTS operations labels kinds)
            set(row "`ArraySearch__${operation}`${label}")
            if(NOT table MATCHES "\n\\| ${row} \\| [^|\n]* \\| ([0-9]+) \\|")
                string(APPEND mismatches "  the table of cycles on ${board} has no row ${row}\n")
                continue()
            endif()
            set(copy ${CMAKE_MATCH_1})
            set(compared ${kind})
            if(label STREQUAL "")
                list(APPEND compared best)
            endif()
            foreach(kind IN LISTS compared)
                figure(value cycles-${board} ${kind}.${operation})
                string(REGEX REPLACE " .*" "" value "${value}")
                if(NOT copy STREQUAL value)
                    string(APPEND mismatches "  cycles on ${board}, ${row}: ${copy}, but the ${kind} case was"
                        " measured at ${value}\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(mismatches)
        string(APPEND failures "${BENCH_README} does not give the figures measured:\n${mismatches}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "datasheet: figures are missing, stale or copied wrong, so no page was made:\n${failures}")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(WRITE ${OUTPUT} "${page}")
message(STATUS "datasheet: wrote ${OUTPUT}")

# Sets out to the lines of file, a list, with ; [ and ] replaced by stand-ins
# so that each line stays one element.
function(page_lines out file)
    file(READ ${file} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(DEFINED COMPARE)
    page_lines(before ${COMPARE})
    page_lines(after ${OUTPUT})
    set(changes "")
    foreach(line IN LISTS before)
        if(NOT line IN_LIST after)
            string(APPEND changes "\n  - ${line}")
        endif()
    endforeach()
    foreach(line IN LISTS after)
        if(NOT line IN_LIST before)
            string(APPEND changes "\n  + ${line}")
        endif()
    endforeach()
    if(NOT changes STREQUAL "")
        string(REPLACE "<semicolon>" ";" changes "${changes}")
        string(REPLACE "<open>" "[" changes "${changes}")
        string(REPLACE "<close>" "]" changes "${changes}")
        message(FATAL_ERROR "datasheet: ${OUTPUT} differs from ${COMPARE} in these lines:${changes}")
    endif()
    message(STATUS "datasheet: ${OUTPUT} is the same as ${COMPARE}")
endif()
