# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The instrumentation for coverage, for a top-level build. Its includer owes it
# one thing: to include it before any target is made, because
# add_compile_options() reaches only the targets made after it.
#
#   ARRAY_SEARCH_COVERAGE  gcov's line and branch counters, and the targets
#                          coverage-reset and coverage (gcovr's report)
#   ARRAY_SEARCH_MCDC      clang's profiles with MC/DC; tests/mcdc/ adds the
#                          mcdc target that reports them
#
# Run as a script (cmake -DDIR=dir -P coverage.cmake), as coverage-reset runs
# it, it deletes every counter file (.gcda) below DIR.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(GLOB_RECURSE counters "${DIR}/*.gcda")
    if(counters)
        file(REMOVE ${counters})
    endif()
    return()
endif()

# Included later, the module would go uninstrumented, and gcovr, which reports
# only what was instrumented, would still say 100%.
if(TARGET array_search)
    message(FATAL_ERROR "tests/support/coverage.cmake is included after the module's target array_search is made, "
        "which its flags would then not reach")
endif()

if(ARRAY_SEARCH_COVERAGE)
    add_compile_options(--coverage -O0)
    add_link_options(--coverage)
    find_program(GCOVR gcovr REQUIRED)
    # Zeroes the counters, so that a report counts only the run after it.
    add_custom_target(coverage-reset
        COMMAND ${CMAKE_COMMAND} -DDIR=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
        VERBATIM)
    # Run after the tests; fails unless every line and branch of src/ ran, and
    # writes the figures for the datasheet.
    add_custom_target(coverage
        COMMAND ${CMAKE_COMMAND} -DGCOVR=${GCOVR} -DFIGURES=${PROJECT_BINARY_DIR}/figures
            -DCOMPILER=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/coverage_report.cmake --
            --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
            --object-directory ${PROJECT_BINARY_DIR}
            --exclude-throw-branches --exclude-unreachable-branches
            # An index check fails only inside a death test, whose child
            # aborts before it can write coverage data; the module checks
            # through ARRAY_SEARCH_ASSERT, which is assert by default.
            [[--exclude-branches-by-pattern=.*\b(ARRAY_SEARCH_ASSERT|assert)\(]]
            --fail-under-line 100 --fail-under-branch 100
            # Only this build tree is searched for counters: another build's wine
            # prefix in the source tree links to / and leads gcovr into /proc.
            ${PROJECT_BINARY_DIR}
        VERBATIM USES_TERMINAL)
endif()

if(ARRAY_SEARCH_MCDC)
    # -fcoverage-mcdc came with clang 18.
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 18)
        message(FATAL_ERROR "ARRAY_SEARCH_MCDC needs clang 18 or later (-fcoverage-mcdc); "
            "the C++ compiler is ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
    endif()
    # Every program writes its profile (LLVM_PROFILE_FILE), with the counters of
    # each condition of each decision.
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping -fcoverage-mcdc)
    add_link_options(-fprofile-instr-generate)
endif()
