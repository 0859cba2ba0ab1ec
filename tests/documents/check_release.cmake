# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs the release command in a snapshot of the git checkout SOURCE, made in
# WORK, with a trial version and date, and fails, naming the cause, unless:
#   - docs.copies' check passes on the result with the trial's version and
#     date, which project(VERSION) and ARRAY_SEARCH_RELEASE_DATE now hold;
#   - git sees only the five files that hold copies changed;
#   - in those, putting the old version and date back in place of the trial's
#     gives each file as it was, bar the CHANGELOG entry that was opened;
#   - the same command run again changes nothing.
cmake_minimum_required(VERSION 3.25)
set(scripts ${SOURCE}/cmake/scripts)
include(${scripts}/run_logged.cmake)

# Parts that stand nowhere in the tree, so that putting them back is exact;
# the date is a leap day.
set(version 731.842.953)
set(date 2028-02-29)
set(seconds 1835395200)  # date -u -d 2028-02-29 +%s
set(changed CHANGELOG.md CMakeLists.txt README.md man/array_search_demo.1 src/array_search.h)

# Sets VAR to the version VERSION and the parts that copies name: its first
# two parts, then each part alone.
function(version_parts var version)
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" parts "${version}")
    set(${var} ${version} ${CMAKE_MATCH_1}.${CMAKE_MATCH_2} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}
        PARENT_SCOPE)
endfunction()

# The version and release date that CMakeLists.txt in DIR holds.
function(read_release dir)
    file(READ ${dir}/CMakeLists.txt text)
    string(REGEX MATCH "project\\(array_search[^)]* VERSION ([0-9.]+)" found "${text}")
    set(release_version "${CMAKE_MATCH_1}" PARENT_SCOPE)
    string(REGEX MATCH "\nset\\(ARRAY_SEARCH_RELEASE_DATE ([0-9]+)\\)" found "${text}")
    set(release_seconds "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(tree ${WORK}/tree)
run_logged("snapshot" ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDEST=${tree} -P ${scripts}/snapshot.cmake)
set(release ${CMAKE_COMMAND} -E chdir ${tree}
    ${CMAKE_COMMAND} -DVERSION=${version} -DDATE=${date} -P tests/documents/release.cmake)
run_logged("the release command" ${release})

set(failures "")
read_release(${tree})
if(NOT release_version STREQUAL version OR NOT release_seconds STREQUAL seconds)
    string(APPEND failures "CMakeLists.txt: project(VERSION) is \"${release_version}\" and ARRAY_SEARCH_RELEASE_DATE"
        " \"${release_seconds}\", not ${version} and ${seconds}\n")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DTRANSCRIPT=${tree}/tests/transcripts/transcript.txt
        -DREADME=${tree}/README.md
        -DMANUAL=${tree}/man/array_search_demo.1 -DCHANGELOG=${tree}/CHANGELOG.md
        -DHEADER=${tree}/src/array_search.h -DHACKING=${tree}/HACKING.md -DCMAKELISTS=${tree}/CMakeLists.txt
        -DPRESETS=${tree}/CMakePresets.json
        -DVERSION=${version} -DRELEASE_DATE=${seconds} -P ${CMAKE_CURRENT_LIST_DIR}/check_docs.cmake
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    string(APPEND failures "docs.copies fails after the release of ${version} of ${date}:\n${log}\n")
endif()

run_logged("git status" git -C ${tree} -c core.quotePath=false status --porcelain --untracked-files=all)
# Each line is two letters of status, a blank and the path.
string(REGEX MATCHALL "[^\n]+" touched "${log}")
list(TRANSFORM touched REPLACE "^...(.*)$" "\\1")
list(SORT touched)
if(NOT touched STREQUAL changed)
    string(APPEND failures "the release changed ${touched}, not exactly ${changed}\n")
endif()

# What the trial's version and date are put back into: the old ones.
read_release(${SOURCE})
set(ENV{SOURCE_DATE_EPOCH} ${release_seconds})
string(TIMESTAMP old_date "%Y-%m-%d" UTC)
version_parts(trial ${version})
list(APPEND trial ${date} ${seconds})
version_parts(old ${release_version})
list(APPEND old ${old_date} ${release_seconds})
foreach(path IN LISTS changed)
    file(READ ${SOURCE}/${path} before)
    file(READ ${tree}/${path} after)
    set(after_${path} "${after}")
    foreach(value IN LISTS trial)
        string(FIND "${before}" "${value}" at)
        if(NOT at EQUAL -1)
            string(APPEND failures "${path}: the trial value ${value} stands in it already; choose another\n")
        endif()
    endforeach()
    if(path STREQUAL "CHANGELOG.md")
        # Take out the entry that the release opened, heading and items.
        string(FIND "${after}" "\n## ${version}\n\n- " at)
        if(at EQUAL -1)
            string(APPEND failures "${path}: no entry \"## ${version}\" with an item was opened\n")
        else()
            string(SUBSTRING "${after}" 0 ${at} head)
            math(EXPR at "${at} + 1")
            string(SUBSTRING "${after}" ${at} -1 rest)
            string(FIND "${rest}" "\n## " next)
            math(EXPR next "${next} + 1")
            string(SUBSTRING "${rest}" ${next} -1 rest)
            set(after "${head}\n${rest}")
        endif()
    endif()
    foreach(value old_value IN ZIP_LISTS trial old)
        string(REPLACE "${value}" "${old_value}" after "${after}")
    endforeach()
    if(NOT after STREQUAL before)
        string(APPEND failures "${path}: the release changed more than the version and the date; with"
            " ${release_version} and ${old_date} put back it differs from ${SOURCE}/${path}\n")
    endif()
endforeach()

execute_process(COMMAND ${release} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    string(APPEND failures "the release command, run again with the same version and date, failed:\n${log}\n")
endif()
foreach(path IN LISTS changed)
    file(READ ${tree}/${path} again)
    if(NOT again STREQUAL "${after_${path}}")
        string(APPEND failures "${path}: the release command, run again with the same version and date, changed it\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "release: ${failures}")
endif()
message(STATUS "release: ${version} of ${date} written to every copy, and nothing else")
