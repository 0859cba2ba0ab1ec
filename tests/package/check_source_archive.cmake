# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless the source archive ARCHIVE holds exactly the files of the git
# checkout SOURCE that git tracks or would track (not ignored), below the
# archive's one top directory.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/files.cmake)

run_logged("listing ${ARCHIVE}" ${CMAKE_COMMAND} -E tar tf ${ARCHIVE})
string(REPLACE "\n" ";" packed "${log}")
list(FILTER packed EXCLUDE REGEX "/$")
list(TRANSFORM packed REPLACE "^[^/]+/(.*)$" "\\1")
list(FILTER packed EXCLUDE REGEX "^$")
tracked_files(tracked ${SOURCE})
compare_sets(WHAT "the paths in ${ARCHIVE}" ACTUAL ${packed} EXPECTED ${tracked})
