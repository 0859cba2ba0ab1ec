# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies the working tree of the git checkout SOURCE to DEST as a repository of
# one commit on the branch main, with no tag, as a clone of the project's
# repository is: the tracked files as they are now, and the untracked files
# that git does not ignore. What clones or fetches DEST then sees the tree
# being tested, not its last commit.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)

tracked_files(files ${SOURCE})
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
foreach(path IN LISTS files)
    get_filename_component(dir ${DEST}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY ${SOURCE}/${path} DESTINATION ${dir})
endforeach()
set(git git -C ${DEST} -c user.name=snapshot -c user.email=snapshot@example.invalid -c commit.gpgsign=false)
run_logged("git init" ${git} init -q -b main)
run_logged("git add" ${git} add -A)
run_logged("git commit" ${git} commit -q -m snapshot)
message(STATUS "snapshot of ${SOURCE} in ${DEST}")
