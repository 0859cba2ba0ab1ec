# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The datasheet's gatherer: puts the rows that the workflows' checks wrote
# (tests/support/figures.cmake) into one Markdown page, in the order of the page's
# sections, adds the tests of each workflow from its JUnit file and the tools,
# and fails, naming the workflow to run, when a figure is missing or stale: of
# another version, another commit or another workflow, measured on
# uncommitted changes, or of a run that was partial or had a failure. It places
# no figure itself: each row comes whole from the check that measured it.
#
#   cmake [-DOUTPUT=page.md | -DMISSING=file] -P tools/datasheet.cmake
#
#   SOURCE_DIR  the source tree; by default this file's: CMakePresets.json says
#               which workflow builds which board at MinSizeRel, ports/ which
#               boards there are (a folder whose CMakeLists.txt calls
#               array_search_port()) and which count cycles (a CYCLE_BUDGET)
#   BUILD_ROOT  where each workflow's build tree is, by its configure preset's
#               name: SOURCE_DIR/build by default, or a scratch copy
#   VERSION     the version that every figure must be of; by default the
#               source tree's
#   COMMIT      the commit that every figure must be of; by default the source
#               tree's (array_search_commit(), with GIT)
#   OUTPUT      the page to write
#   MISSING     instead of failing, write the workflows to run to this file,
#               one a line, and write no page
#
# The figures it requires: per board, footprint-BOARD (with the hook build's
# row), cycles-BOARD where its port has a CYCLE_BUDGET and
# instructions-BOARD where its port has an INSTRUCTION_BUDGET, of the board's
# MinSizeRel workflow; compilers of compilers; proof of proof; mcdc and
# mcdc-hook of mcdc; coverage of coverage; misra and trace of test;
# footprint-windows-ARCH of each workflow for MSVC's ABI that ran (every one under CI); and the JUnit file with
# tests.txt (the marker datasheet.whole-run-marker's) of each of those
# workflows. Any
# other workflow's tests are listed when they ran; with ARRAY_SEARCH_CI set in
# the environment, as CI sets it, every workflow with a test step must have.
# A new figures file is one line of `required` below.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE_DIR)
    get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
if(NOT DEFINED BUILD_ROOT)
    set(BUILD_ROOT ${SOURCE_DIR}/build)
endif()
include(${SOURCE_DIR}/tests/support/figures.cmake)
include(${SOURCE_DIR}/cmake/version.cmake)
include(${SOURCE_DIR}/tests/support/presets.cmake)
if(NOT DEFINED VERSION)
    array_search_header_version(VERSION ${SOURCE_DIR}/src/array_search.h)
endif()
if(NOT DEFINED COMMIT)
    if(NOT DEFINED GIT)
        find_program(GIT git)
    endif()
    array_search_commit(COMMIT ${SOURCE_DIR} "${GIT}")
endif()
if(NOT DEFINED OUTPUT AND NOT DEFINED MISSING)
    message(FATAL_ERROR "datasheet: set OUTPUT, the page to write, or MISSING")
endif()
if(COMMIT MATCHES "\\+")
    message(FATAL_ERROR "datasheet: ${SOURCE_DIR} has uncommitted changes (${COMMIT}): commit them, so that"
        " the figures are of a commit")
endif()
array_search_read_presets(${SOURCE_DIR}/CMakePresets.json)

# What is required: "workflow figures-name", each figures file of a workflow.
file(GLOB ports RELATIVE ${SOURCE_DIR}/ports ${SOURCE_DIR}/ports/*/CMakeLists.txt)
set(required "")
set(tested proof mcdc coverage test compilers)
foreach(port IN LISTS ports)
    get_filename_component(board ${port} DIRECTORY)
    file(READ ${SOURCE_DIR}/ports/${port} text)
    if(NOT text MATCHES "\narray_search_port\\(")
        continue()
    endif()
    set(found "")
    foreach(workflow IN LISTS workflows)
        array_search_preset_value(preset_board ${workflow_${workflow}} cacheVariables ARRAY_SEARCH_BOARD)
        array_search_preset_value(build_type ${workflow_${workflow}} cacheVariables CMAKE_BUILD_TYPE)
        if(preset_board STREQUAL board AND build_type STREQUAL "MinSizeRel")
            set(found ${workflow})
            break()
        endif()
    endforeach()
    if(found STREQUAL "")
        message(FATAL_ERROR "datasheet: no workflow preset builds the board ${board} at MinSizeRel "
            "(ARRAY_SEARCH_BOARD ${board}, CMAKE_BUILD_TYPE MinSizeRel), which measures its footprint")
    endif()
    list(APPEND required "${found} footprint-${board}")
    if(text MATCHES "\n[ \t]*CYCLE_BUDGET[ \t]")
        list(APPEND required "${found} cycles-${board}")
    endif()
    if(text MATCHES "\n[ \t]*INSTRUCTION_BUDGET[ \t]")
        list(APPEND required "${found} instructions-${board}")
    endif()
    list(APPEND tested ${found})
endforeach()
list(APPEND required "compilers compilers" "proof proof" "mcdc mcdc" "mcdc mcdc-hook" "coverage coverage" "test misra" "test trace")
# The Windows footprint of each workflow for MSVC's ABI (its triple ends in
# -windows-msvc), when it ran, or under CI, which runs every workflow.
foreach(workflow IN LISTS workflows)
    array_search_preset_value(triple ${workflow_${workflow}} cacheVariables ARRAY_SEARCH_TRIPLE)
    if(triple MATCHES "^([^-]+)-.*-windows-msvc$" AND tests_${workflow}
            AND ("$ENV{ARRAY_SEARCH_CI}" OR EXISTS ${BUILD_ROOT}/${workflow_${workflow}}/figures/junit.xml))
        list(APPEND required "${workflow} footprint-windows-${CMAKE_MATCH_1}")
        list(APPEND tested ${workflow})
    endif()
endforeach()
foreach(workflow IN LISTS tested)
    if(NOT workflow IN_LIST workflows)
        message(FATAL_ERROR "datasheet: figures come from the workflow preset ${workflow}, which is not there")
    endif()
endforeach()
# The tests of every workflow that has a test step and ran, or must have.
foreach(workflow IN LISTS workflows)
    if(tests_${workflow} AND NOT workflow IN_LIST tested
            AND ("$ENV{ARRAY_SEARCH_CI}" OR EXISTS ${BUILD_ROOT}/${workflow_${workflow}}/figures/junit.xml))
        list(APPEND tested ${workflow})
    endif()
endforeach()
foreach(workflow IN LISTS tested)
    list(APPEND required "${workflow} tests")
endforeach()

set(failures "")
set(to_run "")
# Notes that what the workflow measures is missing or stale, and why.
function(fail workflow why)
    set(failures "${failures}  ${why}: run cmake --workflow --preset ${workflow}\n" PARENT_SCOPE)
    set(to_run ${to_run} ${workflow} PARENT_SCOPE)
endfunction()

# Reads each required file; its rows go to rows_SECTION, its tools to tools.
foreach(section IN LISTS ARRAY_SEARCH_SECTIONS)
    set(rows_${section} "")
endforeach()
set(tool_ids "")
foreach(entry IN LISTS required)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 workflow)
    list(GET entry 1 name)
    set(dir ${BUILD_ROOT}/${workflow_${workflow}}/figures)
    set(file ${dir}/${name}.txt)
    if(NOT EXISTS ${file})
        fail(${workflow} "${file} is missing")
        continue()
    endif()
    file(STRINGS ${file} lines)
    set(of "")
    set(file_rows "")
    set(file_tools "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(version|commit|workflow) (.*)$")
            set(of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
            list(APPEND of ${CMAKE_MATCH_1})
        elseif(line MATCHES "^tool (.+)$")
            list(APPEND file_tools "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^row ([a-z]+) (\\|.*\\|)$" AND CMAKE_MATCH_1 IN_LIST ARRAY_SEARCH_SECTIONS)
            list(APPEND file_rows "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
        elseif(NOT line MATCHES "^#")
            string(APPEND failures "  ${file}: the line \"${line}\" is no version, commit, workflow, tool or row\n")
        endif()
    endforeach()
    if(NOT of STREQUAL "version;commit;workflow")
        fail(${workflow} "${file} does not start with its version, commit and workflow")
    elseif(of_commit MATCHES "\\+")
        fail(${workflow} "${file} was measured on uncommitted changes (${of_commit})")
    elseif(NOT of_version STREQUAL VERSION OR NOT of_commit STREQUAL COMMIT
            OR NOT of_workflow STREQUAL workflow_${workflow})
        string(CONCAT why "${file} is stale: of version '${of_version}' at commit '${of_commit}' from the"
            " workflow '${of_workflow}', not of version ${VERSION} at commit ${COMMIT} from ${workflow_${workflow}}")
        fail(${workflow} "${why}")
    elseif(name STREQUAL "tests")
        # The run's tests, from the JUnit file beside tests.txt.
        set(junit ${dir}/junit.xml)
        if(NOT EXISTS ${junit})
            fail(${workflow} "${junit} is missing")
            continue()
        endif()
        file(READ ${junit} xml)
        string(REGEX MATCHALL "<testcase [^>]*>" cases "${xml}")
        set(passed 0)
        set(skipped 0)
        set(failed "")
        set(marked OFF)
        foreach(case IN LISTS cases)
            if(NOT case MATCHES "name=\"([^\"]*)\".* status=\"([a-z]+)\"")
                set(failed "${failed} (a testcase without a name or status)")
            elseif(CMAKE_MATCH_2 STREQUAL "run")
                math(EXPR passed "${passed} + 1")
                if(CMAKE_MATCH_1 STREQUAL "datasheet.whole-run-marker")
                    set(marked ON)
                endif()
            elseif(CMAKE_MATCH_2 STREQUAL "notrun" OR CMAKE_MATCH_2 STREQUAL "disabled")
                math(EXPR skipped "${skipped} + 1")
            else()
                set(failed "${failed} ${CMAKE_MATCH_1}")
            endif()
        endforeach()
        if(NOT xml MATCHES "<testsuite [^>]*failures=\"0\"")
            set(failed "${failed} (the suite counts failures)")
        endif()
        if(NOT marked)
            fail(${workflow} "${junit} is of a part of a run, without datasheet.whole-run-marker")
        elseif(NOT failed STREQUAL "")
            fail(${workflow} "${junit} is of a run with failures:${failed}")
        endif()
        list(JOIN file_tools ", " tools)
        array_search_figure_row(row tests workflow "`${workflow}`" passed ${passed} skipped ${skipped} tools "${tools}")
        set(file_rows "${row}")
    endif()
    foreach(row IN LISTS file_rows)
        string(REGEX MATCH "^[a-z]+" section "${row}")
        string(REGEX REPLACE "^[a-z]+ " "" row "${row}")
        list(APPEND rows_${section} "${row}")
    endforeach()
    # The tools, each once, with what they made.
    foreach(tool IN LISTS file_tools)
        string(MAKE_C_IDENTIFIER "${tool}" id)
        if(NOT id IN_LIST tool_ids)
            list(APPEND tool_ids ${id})
            set(tool_${id} "${tool}")
            set(made_${id} "")
        endif()
        if(NOT "${name} of ${workflow}" IN_LIST made_${id})
            list(APPEND made_${id} "${name} of ${workflow}")
        endif()
    endforeach()
endforeach()
list(SORT tool_ids)
foreach(id IN LISTS tool_ids)
    list(JOIN made_${id} ", " made)
    array_search_figure_row(row tools tool "${tool_${id}}" made "${made}")
    string(REGEX REPLACE "^[a-z]+ " "" row "${row}")
    list(APPEND rows_tools "${row}")
endforeach()

if(DEFINED MISSING)
    list(REMOVE_DUPLICATES to_run)
    list(JOIN to_run "\n" to_run)
    file(WRITE ${MISSING} "${to_run}")
    return()
endif()
if(failures)
    message(FATAL_ERROR "datasheet: figures are missing or stale, so no page was made:\n${failures}")
endif()

string(CONCAT page "# array_search ${VERSION}: datasheet\n\n"
    "Made by `bench/datasheet` from the rows that the workflows' checks wrote as they measured, each of\n"
    "version ${VERSION} at commit `${COMMIT}`; a figure of any other version or commit fails it.\n"
    "`cmake --workflow --preset NAME` remakes each figure.\n")
foreach(section IN LISTS ARRAY_SEARCH_SECTIONS)
    if(rows_${section})
        array_search_section_head(head ${section})
        list(JOIN rows_${section} "\n" rows)
        string(APPEND page "\n${head}${rows}\n")
    endif()
endforeach()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(WRITE ${OUTPUT} "${page}")
message(STATUS "datasheet: wrote ${OUTPUT}")
