# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Merges the clang profiles in PROFILES (*.profraw) and prints llvm-cov's
# summary for SOURCE, with the compiler's version, from the programs in
# OBJECTS (a list); fails unless its regions, lines, branches and MC/DC
# conditions are each covered in full, and unless each MC/DC decision that
# llvm-cov measures in SOURCE has its name on the line before it, the comment
# "/* MC/DC decision NAME: ID... */" that names its requirements
# (docs/requirements.md); with MEASURES set, a regular expression, also
# unless each name that it matches stands before a decision that this report
# measures. Each build measures some of the decisions alone: the default build
# its index checks, the hook build its guards (the hook build's index check is
# its own macro, whose decision llvm-cov counts where the macro is defined, not
# in SOURCE). PROFDATA and COV are llvm-profdata and
# llvm-cov. With PROGRAM set, runs it first, writing its profiles there. With
# FIGURES and COMPILER set, writes the figures for the datasheet
# (tests/support/figures.cmake), as FIGURES_NAME (mcdc unless it is set); BUILT, when
# set, follows the source's name in each row's measure after a comma, saying
# which build's object it is.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

if(DEFINED PROGRAM)
    file(REMOVE_RECURSE ${PROFILES})
    set(ENV{LLVM_PROFILE_FILE} ${PROFILES}/%p.profraw)
    execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} failed (${status}):\n${log}")
    endif()
endif()
file(GLOB raw ${PROFILES}/*.profraw)
if(NOT raw)
    message(FATAL_ERROR "no profile in ${PROFILES}: run the tests first, with LLVM_PROFILE_FILE set")
endif()
run_logged("merging the profiles" ${PROFDATA} merge -o ${PROFILES}/merged.profdata ${raw})
set(objects ${OBJECTS})
list(POP_FRONT objects first)
list(TRANSFORM objects PREPEND -object=)
run_logged("llvm-cov report" ${COV} report --show-mcdc-summary -instr-profile=${PROFILES}/merged.profdata
    ${first} ${objects} ${SOURCE})
set(report "${log}")
run_logged("llvm-cov --version" ${COV} --version)
string(REGEX MATCH "LLVM version [0-9.]+" version "${log}")
message(STATUS "${version}\n${report}")

# The TOTAL line: for regions, functions, lines, branches and MC/DC conditions
# in turn, the count, the count missed and the share covered.
if(NOT report MATCHES "\nTOTAL +([^\n]+)")
    message(FATAL_ERROR "llvm-cov printed no TOTAL line")
endif()
string(REGEX MATCHALL "[^ ]+" fields "${CMAKE_MATCH_1}")
list(LENGTH fields count)
if(NOT count EQUAL 15)
    message(FATAL_ERROR "llvm-cov's TOTAL line has ${count} fields, expected 15 (with --show-mcdc-summary)")
endif()
set(failures "")
set(kinds regions lines branches "MC/DC conditions")
set(columns 2 8 11 14)
foreach(kind column IN ZIP_LISTS kinds columns)
    list(GET fields ${column} cover)
    math(EXPR missed_column "${column} - 1")
    list(GET fields ${missed_column} missed)
    if(NOT cover STREQUAL "100.00%")
        string(APPEND failures "${kind}: ${cover} covered, ${missed} missed\n")
    endif()
endforeach()

# The decisions that llvm-cov measures, by their first line, and the names on
# the lines before them.
run_logged("llvm-cov show" ${COV} show --show-mcdc -instr-profile=${PROFILES}/merged.profdata
    ${first} ${objects} ${SOURCE})
string(REGEX MATCHALL "MC/DC Decision Region \\([0-9]+:" regions "${log}")
string(REGEX REPLACE "MC/DC Decision Region \\(([0-9]+):" "\\1" regions "${regions}")
list(REMOVE_DUPLICATES regions)
file(READ ${SOURCE} text)
string(REGEX REPLACE "[][;]" "," text "${text}")
string(REPLACE "\n" ";" source_lines "${text}")
set(named "")
set(unnamed "")
set(line_number 0)
foreach(line IN LISTS source_lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "/\\* MC/DC decision ([^:]+):")
        math(EXPR decision_line "${line_number} + 1")
        list(APPEND named ${decision_line})
        set(name_${decision_line} "${CMAKE_MATCH_1}")
    endif()
endforeach()
foreach(region IN LISTS regions)
    if(region IN_LIST named)
        message(STATUS "MC/DC decision ${name_${region}}: line ${region}")
    else()
        string(APPEND unnamed "the MC/DC decision at line ${region} has no name: put"
            " '/* MC/DC decision NAME: ID... */' on the line before it\n")
    endif()
endforeach()
if(DEFINED MEASURES)
    foreach(line IN LISTS named)
        if(name_${line} MATCHES "${MEASURES}" AND NOT line IN_LIST regions)
            string(APPEND unnamed "the name MC/DC decision ${name_${line}} stands before line ${line}, where llvm-cov"
                " measures no decision\n")
        endif()
    endforeach()
endif()
set(verdict "")
if(failures)
    string(APPEND verdict "${SOURCE} is not covered in full:\n${failures}")
endif()
if(unnamed)
    string(APPEND verdict "${SOURCE}: its MC/DC decisions are not all named:\n${unnamed}")
endif()
if(verdict)
    message(FATAL_ERROR "${verdict}")
endif()
message(STATUS "${SOURCE}: every region, line, branch and MC/DC condition covered, and every decision named")

# The figures, for the datasheet, when FIGURES names the build's figures/: of
# each measure the count, the count missed and the share covered, and the
# compiler COMPILER and llvm-cov by their versions.
if(DEFINED FIGURES)
    include(${FIGURES}/context.cmake)
    set(names regions lines branches conditions)
    foreach(name column IN ZIP_LISTS names columns)
        math(EXPR count_column "${column} - 2")
        math(EXPR missed_column "${column} - 1")
        list(GET fields ${count_column} count_${name})
        list(GET fields ${missed_column} missed_${name})
        list(GET fields ${column} cover_${name})
    endforeach()
    set(built "")
    if(DEFINED BUILT)
        set(built ", ${BUILT}")
    endif()
    set(rows "")
    set(order conditions regions lines branches)
    set(labels "MC/DC conditions" regions lines branches)
    foreach(name label IN ZIP_LISTS order labels)
        math(EXPR covered "${count_${name}} - ${missed_${name}}")
        array_search_figure_row(row coverage measure "${label} of `src/array_search.cpp`${built} (llvm-cov)"
            covered ${covered} of ${count_${name}} share ${cover_${name}}
            workflow "`${ARRAY_SEARCH_FIGURES_WORKFLOW}`")
        list(APPEND rows "${row}")
    endforeach()
    array_search_tool_version(compiler ${COMPILER})
    array_search_tool_version(cov ${COV})
    if(NOT DEFINED FIGURES_NAME)
        set(FIGURES_NAME mcdc)
    endif()
    array_search_write_figures(${FIGURES_NAME} TOOL "${compiler}" "${cov}" ROW ${rows})
endif()
