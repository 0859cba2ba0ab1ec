# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless the source archive ARCHIVE holds exactly the files of the git
# checkout SOURCE that git tracks or would track (not ignored), below the
# archive's one top directory.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

run_logged("listing ${ARCHIVE}" ${CMAKE_COMMAND} -E tar tf ${ARCHIVE})
string(REPLACE "\n" ";" packed "${log}")
list(FILTER packed EXCLUDE REGEX "/$")
list(TRANSFORM packed REPLACE "^[^/]+/(.*)$" "\\1")
list(FILTER packed EXCLUDE REGEX "^$")
list(SORT packed)
run_logged("listing the tracked files"
    git -C ${SOURCE} -c core.quotePath=false ls-files --cached --others --exclude-standard)
string(REPLACE "\n" ";" listed "${log}")
set(tracked "")
foreach(path IN LISTS listed)
    if(path AND EXISTS ${SOURCE}/${path})
        list(APPEND tracked ${path})
    endif()
endforeach()
list(REMOVE_DUPLICATES tracked)
list(SORT tracked)
if(NOT packed STREQUAL tracked)
    set(extra ${packed})
    list(REMOVE_ITEM extra ${tracked})
    set(missing ${tracked})
    list(REMOVE_ITEM missing ${packed})
    list(JOIN extra "\n  " extra)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${ARCHIVE} does not hold exactly the tracked files.\n"
        "Packed but not tracked:\n  ${extra}\nTracked but not packed:\n  ${missing}")
endif()
list(LENGTH packed count)
message(STATUS "${ARCHIVE} holds exactly the ${count} tracked files")
