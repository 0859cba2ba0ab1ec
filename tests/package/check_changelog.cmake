# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the package and the first line that differs, unless the Debian
# changelog of each package (usr/share/doc/PACKAGE/changelog.Debian.gz or
# changelog.gz) is, decompressed, exactly what cmake/changelog.cmake writes of
# CHANGELOG.md with the maintainer that the package's control file names,
# outside any SOURCE_DATE_EPOCH: each entry dated with its release's own day,
# whatever SOURCE_DATE_EPOCH the build and the packing had. The writer's form
# is held to a changelog checked by hand by documents.debian-changelog-text,
# and its dates to date(1)'s by documents.debian-changelog-dates.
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
if(NOT GZIP)
    message(FATAL_ERROR "check_changelog: gzip is missing")
endif()
file(REMOVE_RECURSE ${WORK})

# Sets VAR to the text that cmake/changelog.cmake, the writer, makes of
# CHANGELOG.md with the maintainer MAINTAINER, outside any SOURCE_DATE_EPOCH,
# and the caller's `releases` to the number of its entries. The writer's own
# form is held to a changelog checked by hand (documents.debian-changelog-text).
function(expected_changelog var maintainer)
    set(out ${WORK}/expected-changelog)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${CMAKE_COMMAND}
            -DCHANGELOG=${CHANGELOG} "-DMAINTAINER=${maintainer}" -DOUT=${out}
            -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_changelog: cmake/changelog.cmake failed on ${CHANGELOG} (${status}):\n${log}")
    endif()
    file(READ ${out} expected)
    string(REGEX MATCHALL "(^|\n)array-search \\(" entries "${expected}")
    list(LENGTH entries count)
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
