# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each extra or missing entry, unless the .zip ZIP holds exactly
# the entries EXPECTED (paths separated by commas, the top folder included);
# a folder's own entry, ending in /, counts as an extra one.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/support/files.cmake)

if(NOT EXISTS ${ZIP})
    message(FATAL_ERROR "${ZIP} does not exist (build the target arduino-library first)")
endif()
run_logged("listing ${ZIP}" ${CMAKE_COMMAND} -E tar tf ${ZIP})
string(REGEX REPLACE "\n$" "" log "${log}")
string(REPLACE "\n" ";" entries "${log}")
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
compare_sets(WHAT "the entries of ${ZIP}" ACTUAL ${entries} EXPECTED ${EXPECTED})
