# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies the working tree of the git checkout SOURCE to DEST as a repository of
# one commit: the tracked files as they are now, and the untracked files that
# git does not ignore. What clones or fetches DEST then sees the tree being
# tested, not its last commit.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

run_logged("listing the files"
    git -C ${SOURCE} -c core.quotePath=false ls-files --cached --others --exclude-standard)
string(REPLACE "\n" ";" files "${log}")
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
foreach(path IN LISTS files)
    # A tracked file deleted from the working tree is left out, as it is gone.
    if(path AND EXISTS ${SOURCE}/${path} AND NOT IS_DIRECTORY ${SOURCE}/${path})
        get_filename_component(dir ${DEST}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(COPY ${SOURCE}/${path} DESTINATION ${dir})
    endif()
endforeach()
set(git git -C ${DEST} -c user.name=snapshot -c user.email=snapshot@example.invalid -c commit.gpgsign=false)
run_logged("git init" ${git} init -q)
run_logged("git add" ${git} add -A)
run_logged("git commit" ${git} commit -q -m snapshot)
message(STATUS "snapshot of ${SOURCE} in ${DEST}")
