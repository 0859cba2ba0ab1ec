# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless the source archive ARCHIVE holds exactly the files of the git
# checkout SOURCE that git tracks or would track (not ignored), below the
# archive's one top directory, and UNTRACKED, the files (a list) that the
# archive holds beside them: the bill of materials.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

run_logged("listing ${ARCHIVE}" ${CMAKE_COMMAND} -E tar tf ${ARCHIVE})
string(REPLACE "\n" ";" packed "${log}")
list(FILTER packed EXCLUDE REGEX "/$")
list(TRANSFORM packed REPLACE "^[^/]+/(.*)$" "\\1")
list(FILTER packed EXCLUDE REGEX "^$")
tracked_files(tracked ${SOURCE})
list(APPEND tracked ${UNTRACKED})
compare_sets(WHAT "the paths in ${ARCHIVE}" ACTUAL ${packed} EXPECTED ${tracked})
