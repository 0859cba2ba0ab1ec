# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The version's and the release date's homes, read for the build and for
# tools/release.cmake, which writes them:
#
#   array_search_header_version(OUT HEADER)
#
# sets OUT to the version that the module's header HEADER declares, from its
# four macros, ARRAY_SEARCH_VERSION_MAJOR, _MINOR and _PATCH and the string
# ARRAY_SEARCH_VERSION, each defined once on a line of its own. The header is
# the version's home, so that a user who copies the module's two files keeps
# it; it stops, naming the cause, unless the four agree;
#
#   array_search_day_seconds(OUT DAY)
#
# sets OUT to the seconds since the epoch at the start of DAY (YYYY-MM-DD,
# UTC), and stops, naming the cause, unless DAY is a day of the calendar from
# 1970 on.
include_guard(GLOBAL)

function(array_search_header_version out header)
    file(READ ${header} text)
    set(parts "")
    foreach(part IN ITEMS MAJOR MINOR PATCH)
        string(REGEX MATCHALL "\n#define ARRAY_SEARCH_VERSION_${part} [^\n]*" lines "${text}")
        list(LENGTH lines count)
        if(NOT count EQUAL 1 OR NOT lines MATCHES "^\n#define ARRAY_SEARCH_VERSION_${part} (0|[1-9][0-9]*)$")
            message(FATAL_ERROR "${header}: ARRAY_SEARCH_VERSION_${part} must be defined once, as a number"
                " without leading zeros, on a line of its own: ${lines}")
        endif()
        list(APPEND parts ${CMAKE_MATCH_1})
    endforeach()
    list(JOIN parts . version)
    string(REGEX MATCHALL "\n#define ARRAY_SEARCH_VERSION [^\n]*" lines "${text}")
    if(NOT lines STREQUAL "\n#define ARRAY_SEARCH_VERSION \"${version}\"")
        message(FATAL_ERROR "${header}: ARRAY_SEARCH_VERSION must be defined once, as \"${version}\", which"
            " its _MAJOR, _MINOR and _PATCH give: ${lines}")
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# CMake parses no dates: count the days from 1970-01-01 with the civil
# calendar's formula, in which a year runs from March 1 so that the leap day
# comes last; then format the seconds back, which must give DAY again
# (2027-02-30 would give 2027-03-02).
function(array_search_day_seconds out day)
    if(NOT day MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "the date \"${day}\" is not YYYY-MM-DD, such as 2027-01-15")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day_of_month ${CMAKE_MATCH_3})
    if(year LESS 1970)
        message(FATAL_ERROR "the date ${day} lies before 1970, where the seconds since the epoch begin")
    endif()
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR m "${month} + 9")
    else()
        set(y ${year})
        math(EXPR m "${month} - 3")
    endif()
    # 719468 days lie between 0000-03-01 and 1970-01-01.
    math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${day_of_month} - 1 - 719468")
    math(EXPR seconds "${days} * 86400")
    # SOURCE_DATE_EPOCH as it was, unset if it was: compilers refuse it empty.
    set(was_set OFF)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(was_set ON)
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP formatted "%Y-%m-%d" UTC)
    if(was_set)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    if(NOT formatted STREQUAL day)
        message(FATAL_ERROR "the date ${day} is not a day of the calendar (its count of days gives ${formatted})")
    endif()
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()
