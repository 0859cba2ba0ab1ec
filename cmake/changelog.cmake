# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The releases that CHANGELOG.md records, read for the build's Debian changelog
# and for tools/release.cmake:
#
#   array_search_changelog_releases(VERSIONS DAYS ERRORS CHANGELOG)
#
# sets VERSIONS and DAYS to the releases of the file CHANGELOG, newest first,
# from its "## VERSION - YYYY-MM-DD" headings ("## Unreleased" is none), and
# ERRORS to what is wrong with them, one line each, naming the heading: a
# release's heading without its day, or out of shape, and a release whose day
# or version is not after the one below it. Nothing makes up a day that a
# heading lacks.
#
#   array_search_debian_changelog(CHANGELOG MAINTAINER OUT)
#
# writes OUT, the changelog in Debian's format: one entry a release, dated
# with its own day (00:00 UTC), each "- " item a "  * " item. It stops, naming
# the heading, where the releases have an error.
#
# Run as a script, it writes that changelog:
#   cmake -DCHANGELOG=CHANGELOG.md -DMAINTAINER="name <mail>" -DOUT=changelog -P changelog.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)

function(array_search_changelog_releases versions_out days_out errors_out changelog)
    file(STRINGS ${changelog} headings REGEX "^## ")
    get_filename_component(name ${changelog} NAME)
    set(versions "")
    set(days "")
    set(errors "")
    foreach(heading IN LISTS headings)
        if(heading STREQUAL "## Unreleased")
            continue()
        elseif(heading MATCHES "^## ((0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*))$")
            string(APPEND errors "${name}: the heading \"${heading}\" carries no day: write it"
                " \"## ${CMAKE_MATCH_1} - YYYY-MM-DD\", with the day ${CMAKE_MATCH_1} was released\n")
            continue()
        elseif(NOT heading MATCHES "^## ((0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
            string(APPEND errors "${name}: the heading \"${heading}\" is not \"## VERSION - YYYY-MM-DD\"\n")
            continue()
        endif()
        set(version ${CMAKE_MATCH_1})
        set(day ${CMAKE_MATCH_5})
        # Stops, naming the day, unless it is one of the calendar.
        array_search_day_seconds(seconds ${day})
        if(versions)
            list(GET versions -1 newer_version)
            list(GET days -1 newer_day)
            if(NOT newer_day STRGREATER day)
                string(APPEND errors "${name}: ${newer_version}'s day, ${newer_day}, is not after ${version}'s,"
                    " ${day}, the release below it\n")
            endif()
            if(NOT newer_version VERSION_GREATER version)
                string(APPEND errors "${name}: ${newer_version} is not after ${version}, the release below it\n")
            endif()
        endif()
        list(APPEND versions ${version})
        list(APPEND days ${day})
    endforeach()
    set(${versions_out} ${versions} PARENT_SCOPE)
    set(${days_out} ${days} PARENT_SCOPE)
    set(${errors_out} "${errors}" PARENT_SCOPE)
endfunction()

function(array_search_debian_changelog changelog maintainer out)
    array_search_changelog_releases(versions days errors ${changelog})
    if(errors)
        message(FATAL_ERROR "the Debian changelog takes each release's day from ${changelog}, which cannot"
            " give them:\n${errors}")
    endif()
    # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set; it is put
    # back as it was after.
    set(was_set OFF)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(was_set ON)
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    file(STRINGS ${changelog} lines)
    set(text "")
    set(in_entry OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^## " AND in_entry)
            string(APPEND text "\n\n -- ${maintainer}  ${entry_date}\n\n")
            set(in_entry OFF)
        endif()
        if(line MATCHES "^## [0-9]")
            list(POP_FRONT versions version)
            list(POP_FRONT days day)
            array_search_day_seconds(seconds ${day})
            set(ENV{SOURCE_DATE_EPOCH} ${seconds})
            string(TIMESTAMP entry_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
            string(APPEND text "array-search (${version}) unstable; urgency=medium\n")
            set(in_entry ON)
        elseif(in_entry AND line MATCHES "^- (.*)")
            string(APPEND text "\n  * ${CMAKE_MATCH_1}")
        elseif(in_entry AND line MATCHES "^  +(.*)")
            string(APPEND text "\n    ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(in_entry)
        string(APPEND text "\n\n -- ${maintainer}  ${entry_date}\n")
    endif()
    if(was_set)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    file(WRITE ${out} "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(var IN ITEMS CHANGELOG MAINTAINER OUT)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "changelog: ${var} is not set")
        endif()
    endforeach()
    array_search_debian_changelog(${CHANGELOG} "${MAINTAINER}" ${OUT})
endif()
