# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the package and the first line that differs, unless the Debian
# changelog of each package (usr/share/doc/PACKAGE/changelog.Debian.gz or
# changelog.gz) is, decompressed, exactly the text that CHANGELOG.md gives:
# one entry a "## VERSION - DAY" release, newest first, "array-search (VERSION)
# unstable; urgency=medium", each "- " item a "  * " item and each line that
# continues it indented by four, then " -- MAINTAINER  DATE" with DATE the
# release's own DAY at 00:00 UTC, and MAINTAINER the one that the package's
# control file names. A SOURCE_DATE_EPOCH in the environment of the build and
# the packing changes no date of it.
#
#   CHANGELOG   CHANGELOG.md
#   PACKAGES    globs of the .debs, one package each, relative to DIR,
#               separated by commas
#   DIR         the build tree that packed them
#   WORK        scratch directory, made anew
#   EPOCH       when set, the packages are made anew first: the tree SOURCE
#               configured with the preset PRESET in WORK/build, built and
#               packed with each of CONFIGS by CPACK, every step with
#               SOURCE_DATE_EPOCH=EPOCH in its environment; DIR is then that
#               build
#   PLANT       when set to shift-date, the first package's newest entry is
#               dated a day later before the comparison, so that a test can
#               show the check refusing it
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)
foreach(var IN ITEMS CHANGELOG PACKAGES WORK)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_changelog: ${var} is not set")
    endif()
endforeach()
find_program(GZIP gzip)
find_program(DATE date)
if(NOT GZIP OR NOT DATE)
    message(FATAL_ERROR "check_changelog: gzip or date is missing")
endif()
file(REMOVE_RECURSE ${WORK})

# Sets VAR to DAY (YYYY-MM-DD) at 00:00 UTC as a Debian changelog dates it.
function(changelog_date var day)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC
        ${DATE} -u -d "${day} 00:00:00 UTC" "+%a, %d %b %Y %H:%M:%S +0000"
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR date STREQUAL "")
        message(FATAL_ERROR "check_changelog: ${CHANGELOG} gives the day '${day}', which date cannot read")
    endif()
    set(${var} "${date}" PARENT_SCOPE)
endfunction()

# Sets VAR to the text expected, from CHANGELOG.md's headings and items, with
# the maintainer MAINTAINER, and the caller's `releases` to their number.
function(expected_changelog var maintainer)
    file(STRINGS ${CHANGELOG} lines)
    set(expected "")
    set(in_entry OFF)
    set(count 0)
    foreach(line IN LISTS lines)
        if(line MATCHES "^## " AND in_entry)
            string(APPEND expected "\n\n -- ${maintainer}  ${entry_date}\n\n")
            set(in_entry OFF)
        endif()
        if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
            changelog_date(entry_date ${CMAKE_MATCH_2})
            string(APPEND expected "array-search (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
            set(in_entry ON)
            math(EXPR count "${count} + 1")
        elseif(line MATCHES "^## [0-9]")
            message(FATAL_ERROR "check_changelog: ${CHANGELOG}'s heading '${line}' is not '## VERSION - YYYY-MM-DD'")
        elseif(in_entry AND line MATCHES "^- (.*)")
            string(APPEND expected "\n  * ${CMAKE_MATCH_1}")
        elseif(in_entry AND line MATCHES "^  +(.*)")
            string(APPEND expected "\n    ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(in_entry)
        string(APPEND expected "\n\n -- ${maintainer}  ${entry_date}\n")
    endif()
    if(count EQUAL 0)
        message(FATAL_ERROR "check_changelog: ${CHANGELOG} records no release")
    endif()
    set(${var} "${expected}" PARENT_SCOPE)
    set(releases ${count} PARENT_SCOPE)
endfunction()

if(DEFINED EPOCH)
    foreach(var IN ITEMS SOURCE PRESET CONFIGS CPACK)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "check_changelog: ${var} is not set, which EPOCH needs")
        endif()
    endforeach()
    set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
    set(DIR ${WORK}/build)
    run_logged("configuring with SOURCE_DATE_EPOCH=${EPOCH}" ${CMAKE_COMMAND} -S ${SOURCE} --preset ${PRESET}
        -B ${DIR})
    run_logged("building with SOURCE_DATE_EPOCH=${EPOCH}" ${CMAKE_COMMAND} --build ${DIR})
    foreach(config IN LISTS CONFIGS)
        run_logged("packing with ${config}, SOURCE_DATE_EPOCH=${EPOCH}" ${CMAKE_COMMAND} -E chdir ${DIR}
            ${CPACK} --config ${DIR}/${config})
    endforeach()
    set(packed_with " packed with SOURCE_DATE_EPOCH=${EPOCH}")
elseif(NOT DEFINED DIR)
    message(FATAL_ERROR "check_changelog: DIR is not set")
else()
    set(packed_with "")
endif()

set(failures "")
set(names "")
set(first ON)
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
foreach(glob IN LISTS PACKAGES)
    one_file(package ${DIR}/${glob})
    get_filename_component(name ${package} NAME)
    string(REGEX REPLACE "_.*$" "" package_name "${name}")
    list(APPEND names ${name})
    set(dest ${WORK}/${package_name})
    file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${dest})
    file(GLOB data ${dest}/data.tar*)
    if(NOT data)
        message(FATAL_ERROR "check_changelog: ${package} holds no data archive")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${data} DESTINATION ${dest}/data)
    file(GLOB control ${dest}/control.tar*)
    file(ARCHIVE_EXTRACT INPUT ${control} DESTINATION ${dest}/control)
    file(STRINGS ${dest}/control/control maintainer REGEX "^Maintainer: ")
    if(NOT maintainer MATCHES "^Maintainer: (.+)$")
        message(FATAL_ERROR "check_changelog: the control file of ${package} names no maintainer")
    endif()
    expected_changelog(expected "${CMAKE_MATCH_1}")
    set(found "")
    foreach(file IN ITEMS changelog.Debian.gz changelog.gz)
        if(EXISTS ${dest}/data/usr/share/doc/${package_name}/${file})
            list(APPEND found ${dest}/data/usr/share/doc/${package_name}/${file})
        endif()
    endforeach()
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        string(APPEND failures "  ${name}: ${count} changelogs in usr/share/doc/${package_name}, not one\n")
        continue()
    endif()
    execute_process(COMMAND ${GZIP} -dc ${found} OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(APPEND failures "  ${name}: gzip cannot decompress ${found} (${status})\n")
        continue()
    endif()
    if(PLANT STREQUAL "shift-date" AND first)
        string(REGEX MATCH "\n -- [^\n]*  ([A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9]+ [0-9:]+ \\+0000)\n"
            trailer "${text}")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC
            ${DATE} -u -d "${CMAKE_MATCH_1} + 1 day" "+%a, %d %b %Y %H:%M:%S +0000"
            OUTPUT_VARIABLE shifted OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REPLACE "${CMAKE_MATCH_1}" "${shifted}" shifted_trailer "${trailer}")
        string(FIND "${text}" "${trailer}" at)
        string(LENGTH "${trailer}" length)
        string(SUBSTRING "${text}" 0 ${at} before)
        math(EXPR after_at "${at} + ${length}")
        string(SUBSTRING "${text}" ${after_at} -1 after)
        set(text "${before}${shifted_trailer}${after}")
    elseif(DEFINED PLANT AND NOT PLANT STREQUAL "shift-date")
        message(FATAL_ERROR "check_changelog: no fault '${PLANT}' to plant")
    endif()
    set(first OFF)
    if(NOT text STREQUAL expected)
        # The first line that differs, numbered from 1.
        string(REPLACE ";" "," actual_lines "${text}")
        string(REPLACE ";" "," expected_lines "${expected}")
        string(REPLACE "\n" ";" actual_lines "${actual_lines}")
        string(REPLACE "\n" ";" expected_lines "${expected_lines}")
        list(LENGTH actual_lines actual_count)
        list(LENGTH expected_lines expected_count)
        set(i 0)
        while(i LESS actual_count AND i LESS expected_count)
            list(GET actual_lines ${i} a)
            list(GET expected_lines ${i} e)
            if(NOT a STREQUAL e)
                break()
            endif()
            math(EXPR i "${i} + 1")
        endwhile()
        set(a "(no line)")
        set(e "(no line)")
        if(i LESS actual_count)
            list(GET actual_lines ${i} a)
        endif()
        if(i LESS expected_count)
            list(GET expected_lines ${i} e)
        endif()
        math(EXPR line_number "${i} + 1")
        string(APPEND failures "  ${name}: line ${line_number} is \"${a}\", expected \"${e}\"\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "check_changelog: the Debian changelog of these packages${packed_with} is not the text "
        "of ${CHANGELOG}, each release dated with its own day:\n${failures}")
endif()
list(JOIN names ", " names)
message(STATUS "check_changelog: ${names}${packed_with}: the changelog of ${releases} releases, each dated "
    "with its own day, as ${CHANGELOG} gives it")
