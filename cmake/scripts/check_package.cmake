# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless exactly one package matches the glob PACKAGE and it holds, for
# each regular expression in EXPECTED (separated by commas), an entry that
# matches it (a line of the listing).
# Lists a .deb with dpkg-deb, and any other archive with cmake -E tar.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

file(GLOB packages ${PACKAGE})
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package matching ${PACKAGE}, found ${count}: ${packages}\n"
        "(run the package step, cpack, first)")
endif()
if(packages MATCHES "\\.deb$")
    run_logged("listing ${packages}" dpkg-deb -c ${packages})
else()
    run_logged("listing ${packages}" ${CMAKE_COMMAND} -E tar tf ${packages})
endif()
string(REPLACE "\n" ";" lines "${log}")
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
set(missing "")
foreach(entry IN LISTS EXPECTED)
    set(lines_matching ${lines})
    list(FILTER lines_matching INCLUDE REGEX "${entry}")
    if(NOT lines_matching)
        list(APPEND missing "${entry}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${packages} lacks entries matching:\n  ${missing}\nIt holds:\n${log}")
endif()
message(STATUS "${packages} holds what it should:\n${log}")
