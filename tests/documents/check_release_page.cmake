# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Makes a release by following the commands of docs/releasing.md's
# "## Releasing", on a snapshot of the git checkout SOURCE, made in WORK, with
# a trial version and day, and a scratch bare repository as its origin.
#
# Each ```sh block of the section runs as printed, in a shell of its own that
# stops at the first line that fails, from the top of the snapshot; a trial
# item under "## Unreleased" stands for the one that the maintainer writes.
# The release command's X.Y.Z and YYYY-MM-DD become the trial's. The gates'
# line (bash .ci/run, or a workflow or bench/datasheet) is not run: CI runs
# them. In its place stand-ins of the artifacts are left where the builds
# leave them and named as they name them, beside stand-ins of an older
# release's. It then fails, naming each difference, unless:
#   - build/release/ holds exactly the artifacts of the trial version and
#     SHA256SUMS, each artifact the stand-in of its build;
#   - SHA256SUMS is, whole, each artifact's SHA-256 and name, by name;
#   - the working tree is clean, and the release's commit changed exactly the
#     three files that the release command writes, and declares the version;
#   - origin holds exactly the branch main at that commit and the annotated
#     tag vVERSION of it.
# With FROM set, the section is read with the text FROM replaced by TO first,
# so that a refusal test can follow a page that goes wrong in one step.
cmake_minimum_required(VERSION 3.25)
set(scripts ${SOURCE}/tests/support)
include(${scripts}/run_logged.cmake)
include(${SOURCE}/cmake/version.cmake)
find_program(SH sh REQUIRED)
find_program(DPKG dpkg REQUIRED)

# A leap day, after any release's, and a version that stands nowhere.
set(version 731.842.953)
set(date 2028-02-29)
set(older 0.0.1)

set(tree ${WORK}/tree)
set(origin ${WORK}/origin.git)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
run_logged("snapshot" ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDEST=${tree} -P ${scripts}/snapshot.cmake)
# git as a maintainer's: a name of its own, no system's or user's settings.
file(WRITE ${WORK}/gitconfig "[user]\n\tname = trial\n\temail = trial@example.invalid\n"
    "[commit]\n\tgpgsign = false\n[tag]\n\tgpgsign = false\n")
set(ENV{HOME} ${WORK}/home)
set(ENV{GIT_CONFIG_GLOBAL} ${WORK}/gitconfig)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{LC_ALL} C)
run_logged("git init --bare" git init -q --bare -b main ${origin})
run_logged("git remote add" git -C ${tree} remote add origin ${origin})
run_logged("git rev-parse" git -C ${tree} rev-parse HEAD)
string(STRIP "${log}" snapshot_commit)

# The maintainer's item under "## Unreleased".
file(READ ${tree}/CHANGELOG.md changelog)
string(REPLACE "\n## Unreleased\n" "\n## Unreleased\n\n- A trial change.\n" changelog "${changelog}")
file(WRITE ${tree}/CHANGELOG.md "${changelog}")

# The artifacts, as each build names them and where it leaves them.
execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
# Sets out to the artifacts' paths for the version v.
function(artifacts out v)
    set(${out}
        build/package/array-search_${v}_${arch}.deb
        build/package/libarray-search1_${v}_${arch}.deb
        build/package/libarray-search-dev_${v}_${arch}.deb
        build/package/array-search-${v}.tar.gz
        build/tarball/array-search-${v}-Linux.tar.gz
        build/windows-package/array-search-${v}-win32.zip
        build/windows64-package/array-search-${v}-win64.zip
        build/arduino/array-search-arduino-${v}.zip
        build/datasheet/array-search-${v}-datasheet.md
        PARENT_SCOPE)
endfunction()
artifacts(shipped ${version})
artifacts(stale ${older})

# The section's blocks, line by line; a semicolon would split the list.
file(READ ${tree}/docs/releasing.md page)
string(FIND "${page}" "\n## Releasing\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "check_release_page: docs/releasing.md has no \"## Releasing\"")
endif()
string(SUBSTRING "${page}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)
if(DEFINED FROM)
    string(FIND "${section}" "${FROM}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "check_release_page: docs/releasing.md's \"## Releasing\" no longer holds ${FROM}")
    endif()
    string(REPLACE "${FROM}" "${TO}" section "${section}")
endif()
string(REPLACE ";" "<semicolon>" section "${section}")
string(REPLACE "\n" ";" lines "${section}")

set(in_block OFF)
set(blocks 0)
set(release_lines 0)
set(gate_lines 0)
set(ran "")
foreach(line IN LISTS lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    if(NOT in_block)
        if(line MATCHES "^( *)```sh$")
            string(LENGTH "${CMAKE_MATCH_1}" indent)
            set(in_block ON)
            set(script "set -e\n")
        endif()
        continue()
    endif()
    if(line MATCHES "^ *```$")
        set(in_block OFF)
        math(EXPR blocks "${blocks} + 1")
        file(WRITE ${WORK}/block${blocks}.sh "${script}")
        execute_process(COMMAND ${SH} ${WORK}/block${blocks}.sh WORKING_DIRECTORY ${tree}
            OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "check_release_page: block ${blocks} of docs/releasing.md failed (${status}):\n"
                "${script}\n${out}")
        endif()
        continue()
    endif()
    string(LENGTH "${line}" length)
    if(length GREATER_EQUAL indent)
        string(SUBSTRING "${line}" ${indent} -1 line)
    endif()
    if(line MATCHES "^(bash \\.ci/run|cmake --workflow|bench/datasheet)( |$)")
        # The release's artifacts come from every gate: a page that runs a
        # workflow, or some gates, in their place would ship untested ones.
        if(NOT line MATCHES "^bash \\.ci/run( +#.*)?$")
            message(FATAL_ERROR "check_release_page: docs/releasing.md runs \"${line}\" for the release's gates,"
                " not every gate: bash .ci/run")
        endif()
        math(EXPR gate_lines "${gate_lines} + 1")
        string(APPEND ran "not run, CI's gates run it: ${line}\n")
        foreach(path IN LISTS shipped stale)
            get_filename_component(dir ${path} DIRECTORY)
            string(APPEND script "mkdir -p '${dir}' && printf 'a stand-in of ${path}\\n' >'${path}'\n")
        endforeach()
        continue()
    endif()
    if(line MATCHES "tools/release\\.cmake")
        math(EXPR release_lines "${release_lines} + 1")
        if(NOT line MATCHES "-DVERSION=X\\.Y\\.Z" OR NOT line MATCHES "-DDATE=YYYY-MM-DD")
            message(FATAL_ERROR "check_release_page: the release command names no -DVERSION=X.Y.Z and"
                " -DDATE=YYYY-MM-DD: ${line}")
        endif()
        string(REPLACE "X.Y.Z" "${version}" line "${line}")
        string(REPLACE "YYYY-MM-DD" "${date}" line "${line}")
    endif()
    string(APPEND ran "ran: ${line}\n")
    string(APPEND script "${line}\n")
endforeach()
message(STATUS "check_release_page: ${blocks} blocks of docs/releasing.md:\n${ran}")
if(NOT release_lines EQUAL 1 OR gate_lines EQUAL 0)
    message(FATAL_ERROR "check_release_page: docs/releasing.md's \"## Releasing\" has ${release_lines} lines of"
        " tools/release.cmake, not one, and ${gate_lines} lines of the gates, not one or more")
endif()

set(failures "")
# build/release/: the artifacts of this version and SHA256SUMS, each the
# stand-in of its build.
set(expected SHA256SUMS)
set(sums "")
foreach(path IN LISTS shipped)
    get_filename_component(name ${path} NAME)
    list(APPEND expected ${name})
endforeach()
list(SORT expected)
file(GLOB collected RELATIVE ${tree}/build/release ${tree}/build/release/*)
list(SORT collected)
if(NOT collected STREQUAL expected)
    string(REPLACE ";" "\n  " collected_lines "${collected}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    string(APPEND failures "build/release/ holds:\n  ${collected_lines}\nnot:\n  ${expected_lines}\n")
endif()
foreach(name IN LISTS expected)
    if(name STREQUAL "SHA256SUMS")
        continue()
    endif()
    foreach(path IN LISTS shipped)
        get_filename_component(shipped_name ${path} NAME)
        if(shipped_name STREQUAL name)
            file(SHA256 ${tree}/${path} sum)
            string(APPEND sums "${sum}  ${name}\n")
            if(EXISTS ${tree}/build/release/${name})
                file(READ ${tree}/build/release/${name} copy)
                file(READ ${tree}/${path} original)
                if(NOT copy STREQUAL original)
                    string(APPEND failures "build/release/${name} is not ${path}: ${copy}")
                endif()
            endif()
        endif()
    endforeach()
endforeach()
if(EXISTS ${tree}/build/release/SHA256SUMS)
    file(READ ${tree}/build/release/SHA256SUMS written)
else()
    set(written "(none)")
endif()
if(NOT written STREQUAL sums)
    string(APPEND failures "build/release/SHA256SUMS reads:\n${written}\nnot:\n${sums}")
endif()

# The release's commit, and what the push left in origin.
run_logged("git status" git -C ${tree} status --porcelain)
if(NOT log STREQUAL "")
    string(APPEND failures "the working tree has changes after the release:\n${log}")
endif()
run_logged("git diff" git -C ${tree} diff --name-only ${snapshot_commit} HEAD)
if(NOT log STREQUAL "CHANGELOG.md\nCMakeLists.txt\nsrc/array_search.h\n")
    string(APPEND failures "the release's commit changed:\n${log}not the three files that the release writes\n")
endif()
array_search_header_version(header_version ${tree}/src/array_search.h)
if(NOT header_version STREQUAL version)
    string(APPEND failures "the release's commit declares ${header_version}, not ${version}\n")
endif()
run_logged("git rev-parse" git -C ${tree} rev-parse HEAD "v${version}")
string(REGEX MATCHALL "[0-9a-f]+" ids "${log}")
list(GET ids 0 head)
list(GET ids 1 tag)
run_logged("git for-each-ref" git -C ${origin} for-each-ref "--format=%(refname) %(objecttype) %(objectname) %(*objectname)")
set(refs "refs/heads/main commit ${head} \nrefs/tags/v${version} tag ${tag} ${head}\n")
if(NOT log STREQUAL refs)
    string(APPEND failures "origin holds:\n${log}not the branch main and the tag v${version} of the release's"
        " commit:\n${refs}")
endif()

if(failures)
    message(FATAL_ERROR "check_release_page: following docs/releasing.md:\n${failures}")
endif()
message(STATUS "check_release_page: the release of ${version} of ${date} by docs/releasing.md collected the"
    " artifacts and SHA256SUMS in build/release/, and pushed main and v${version} to origin")
