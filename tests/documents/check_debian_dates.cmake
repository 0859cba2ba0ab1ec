# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the difference, unless the Debian changelog DEBIAN that the
# build wrote names exactly the releases of CHANGELOG, newest first, each with
# the day of its "## VERSION - DAY" heading: each entry's first line and the
# date of its trailer line are compared whole with those that the CHANGELOG's
# headings give, the dates formatted by date(1), not by the build.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS CHANGELOG DEBIAN)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_debian_dates: ${var} is not set")
    endif()
endforeach()
if(NOT EXISTS ${DEBIAN})
    message(FATAL_ERROR "check_debian_dates: ${DEBIAN} is missing: the configure writes it")
endif()
find_program(DATE date REQUIRED)

file(STRINGS ${CHANGELOG} headings REGEX "^## [0-9]")
set(expected "")
foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^## ([^ ]+) - ([0-9-]+)$")
        message(FATAL_ERROR "check_debian_dates: ${CHANGELOG}: \"${heading}\" is not \"## VERSION - DAY\"")
    endif()
    set(version ${CMAKE_MATCH_1})
    execute_process(COMMAND ${DATE} -u -R -d "${CMAKE_MATCH_2}" OUTPUT_VARIABLE day
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND expected "array-search (${version}) unstable; urgency=medium\n -- (signed)  ${day}\n")
endforeach()

# The entries' first lines and trailers, each signature " -- NAME <MAIL>  DATE"
# as "(signed)"; a semicolon, which would split a list, as "<semicolon>".
file(READ ${DEBIAN} text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REGEX MATCHALL "[^\n]+" lines "${text}")
list(FILTER lines INCLUDE REGEX "^(array-search \\(| -- )")
list(TRANSFORM lines REPLACE "^ -- [^<]*<[^>]*>  " " -- (signed)  ")
list(JOIN lines "\n" found)
string(APPEND found "\n")
string(REPLACE ";" "<semicolon>" expected "${expected}")
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "check_debian_dates: the entries of ${DEBIAN}:\n${found}differ from the releases of"
        " ${CHANGELOG}, each with its day:\n${expected}")
endif()
list(LENGTH headings count)
message(STATUS "check_debian_dates: the Debian changelog dates each of the ${count} releases with its own day")
