# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs the release command, tools/release.cmake, on a snapshot of the git
# checkout SOURCE, made in WORK, with a trial version and date.
#
# Without PLANT, it fails, naming the cause, unless:
#   - the snapshot's header declares the trial version, its
#     ARRAY_SEARCH_RELEASE_DAY is the trial date, and its CHANGELOG.md has a
#     new "## Unreleased" heading above "## VERSION - DATE", where the old one
#     was;
#   - git sees only those three files changed;
#   - in those, putting the old version and day back in place of the trial's,
#     and the old heading, gives each file as it was;
#   - documents.copies' check passes on the result, with the trial version;
#   - the same command run again refuses, since the version is no longer new.
#
# With PLANT, a file of the snapshot, it first replaces the regular expression
# FROM in it with TO, so that one step of the release lacks what it needs;
# with TRIAL_VERSION or TRIAL_DATE, the release is asked for that version or
# day instead of the trial's. The release must then fail, and this prints its
# message and fails too, unless the release wrote anything: then it says so,
# and leaves out the release's message, so that a refusal test of it fails.
cmake_minimum_required(VERSION 3.25)
set(scripts ${SOURCE}/tests/support)
include(${scripts}/run_logged.cmake)
include(${SOURCE}/cmake/version.cmake)

# Parts that stand nowhere in the tree, so that putting them back is exact;
# the date is a leap day.
set(version 731.842.953)
set(date 2028-02-29)
set(refuse OFF)
foreach(trial IN ITEMS VERSION DATE)
    string(TOLOWER ${trial} name)
    if(DEFINED TRIAL_${trial})
        set(${name} ${TRIAL_${trial}})
        set(refuse ON)
    endif()
endforeach()
if(DEFINED PLANT)
    set(refuse ON)
endif()
set(homes CHANGELOG.md CMakeLists.txt src/array_search.h)

set(tree ${WORK}/tree)
run_logged("snapshot" ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDEST=${tree} -P ${scripts}/snapshot.cmake)
set(release ${CMAKE_COMMAND} -E chdir ${tree} ${CMAKE_COMMAND} -DVERSION=${version} -DDATE=${date}
    -P tools/release.cmake)

# Right after a release nothing stands under "## Unreleased"; the trial
# notes a change there first, and commits it in the snapshot.
file(READ ${tree}/CHANGELOG.md changelog)
if(NOT changelog MATCHES "\n## Unreleased\n[^#]*\n- ")
    string(REPLACE "\n## Unreleased\n" "\n## Unreleased\n\n- A trial change.\n" changelog "${changelog}")
    file(WRITE ${tree}/CHANGELOG.md "${changelog}")
    run_logged("git commit" git -C ${tree} -c user.name=trial -c user.email=trial@example.invalid
        -c commit.gpgsign=false commit -q -a -m "A trial change")
endif()
if(refuse)
    if(DEFINED PLANT)
        file(READ ${tree}/${PLANT} text)
        if(NOT text MATCHES "${FROM}")
            message(FATAL_ERROR "check_release: nothing in ${PLANT} matches ${FROM}, so nothing was planted")
        endif()
        string(REGEX REPLACE "${FROM}" "${TO}" text "${text}")
        file(WRITE ${tree}/${PLANT} "${text}")
    else()
        set(PLANT "nothing planted")
    endif()
    foreach(path IN LISTS homes)
        file(READ ${tree}/${path} before_${path})
    endforeach()
    execute_process(COMMAND ${release} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    set(written "")
    foreach(path IN LISTS homes)
        file(READ ${tree}/${path} after)
        if(NOT after STREQUAL "${before_${path}}")
            list(APPEND written ${path})
        endif()
    endforeach()
    file(GLOB_RECURSE left ${tree}/*.release)
    if(written OR left)
        message(FATAL_ERROR "check_release: with ${PLANT} planted, the release of ${version} of ${date}"
            " (status ${status}) wrote ${written} ${left}")
    elseif(status EQUAL 0)
        message(FATAL_ERROR "check_release: with ${PLANT} planted, the release of ${version} of ${date}"
            " succeeded:\n${log}")
    endif()
    message(FATAL_ERROR "check_release: the release command refused, and wrote nothing:\n${log}")
endif()

foreach(path IN LISTS homes)
    file(READ ${tree}/${path} before_${path})
endforeach()
run_logged("the release command" ${release})

set(failures "")
array_search_header_version(header_version ${tree}/src/array_search.h)
if(NOT header_version STREQUAL version)
    string(APPEND failures "src/array_search.h declares ${header_version}, not ${version}\n")
endif()
file(STRINGS ${tree}/CMakeLists.txt day REGEX "^set\\(ARRAY_SEARCH_RELEASE_DAY ")
if(NOT day STREQUAL "set(ARRAY_SEARCH_RELEASE_DAY ${date})")
    string(APPEND failures "CMakeLists.txt: ${day}, not set(ARRAY_SEARCH_RELEASE_DAY ${date})\n")
endif()

run_logged("git status" git -C ${tree} -c core.quotePath=false status --porcelain --untracked-files=all)
# Each line is two letters of status, a blank and the path.
string(REGEX MATCHALL "[^\n]+" touched "${log}")
list(TRANSFORM touched REPLACE "^...(.*)$" "\\1")
list(SORT touched)
if(NOT touched STREQUAL homes)
    string(APPEND failures "the release changed ${touched}, not exactly ${homes}\n")
endif()

# The trial's values put back: the old version and day, and the old heading.
array_search_header_version(old_version ${SOURCE}/src/array_search.h)
file(STRINGS ${SOURCE}/CMakeLists.txt old_day REGEX "^set\\(ARRAY_SEARCH_RELEASE_DAY ")
string(REGEX REPLACE "^set\\(ARRAY_SEARCH_RELEASE_DAY (.*)\\)$" "\\1" old_day "${old_day}")
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" parts "${version}")
set(trial_parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" parts "${old_version}")
set(old_parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
set(macros MAJOR MINOR PATCH)
foreach(path IN LISTS homes)
    set(before "${before_${path}}")
    file(READ ${tree}/${path} after)
    set(after_${path} "${after}")
    foreach(value IN ITEMS ${version} ${date} ${trial_parts})
        string(FIND "${before}" "${value}" at)
        if(NOT at EQUAL -1 AND NOT path STREQUAL "src/array_search.h")
            string(APPEND failures "${path}: the trial value ${value} stands in it already; choose another\n")
        endif()
    endforeach()
    if(path STREQUAL "CHANGELOG.md")
        string(REPLACE "\n## Unreleased\n\n## ${version} - ${date}\n" "\n## Unreleased\n" after "${after}")
    elseif(path STREQUAL "src/array_search.h")
        foreach(macro trial old IN ZIP_LISTS macros trial_parts old_parts)
            string(REPLACE "\n#define ARRAY_SEARCH_VERSION_${macro} ${trial}\n"
                "\n#define ARRAY_SEARCH_VERSION_${macro} ${old}\n" after "${after}")
        endforeach()
    endif()
    string(REPLACE "${version}" "${old_version}" after "${after}")
    string(REPLACE "${date}" "${old_day}" after "${after}")
    if(NOT after STREQUAL before)
        string(APPEND failures "${path}: the release changed more than the version, the day and the CHANGELOG's"
            " heading; with ${old_version} and ${old_day} put back it differs from what it was\n")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DTRANSCRIPT=${tree}/tests/transcripts/transcript.txt
        -DREADME=${tree}/README.md -DHACKING=${tree}/HACKING.md -DCHANGELOG=${tree}/CHANGELOG.md
        -DCMAKELISTS=${tree}/CMakeLists.txt -DVERSION=${version} -P ${CMAKE_CURRENT_LIST_DIR}/check_docs.cmake
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    string(APPEND failures "documents.copies fails after the release of ${version} of ${date}:\n${log}\n")
endif()

execute_process(COMMAND ${release} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT log MATCHES "the version is ${version} already")
    string(APPEND failures "the release command, run again with the same version, did not refuse it:\n${log}\n")
endif()
foreach(path IN LISTS homes)
    file(READ ${tree}/${path} again)
    if(NOT again STREQUAL "${after_${path}}")
        string(APPEND failures "${path}: the release command, run again with the same version, changed it\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "release: ${failures}")
endif()
message(STATUS "release: ${version} of ${date} written to the version's and the day's homes and the CHANGELOG's"
    " heading, and nothing else")
