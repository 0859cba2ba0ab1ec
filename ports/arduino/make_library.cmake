# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Makes the Arduino library folder STAGE afresh and packs it as the .zip ZIP,
# whose one top folder is the library's, for the IDE's "Add .ZIP Library".
#
#   FILES         the library's files, each "PATH=SOURCE": PATH inside the
#                 folder, SOURCE the file copied there unchanged
#   RELEASE_DATE  the time of every entry, in seconds since the epoch, unless
#                 SOURCE_DATE_EPOCH is set already
#
# Two builds give the same bytes: the entries are the files alone, in sorted
# order, each with the same permissions; every time that a zip entry carries
# (modification, access, change) is the date, which cmake -E tar takes from
# SOURCE_DATE_EPOCH only when --mtime is not given (--mtime would leave the
# access and change times of the disk); and the local time of the entries'
# DOS dates is taken in UTC.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/support/run_logged.cmake)

get_filename_component(top ${STAGE} NAME)
get_filename_component(parent ${STAGE} DIRECTORY)
file(REMOVE_RECURSE ${STAGE})
set(entries "")
foreach(file IN LISTS FILES)
    if(NOT file MATCHES "^([^=]+)=(.+)$")
        message(FATAL_ERROR "make_library: '${file}' is not PATH=SOURCE")
    endif()
    set(path ${CMAKE_MATCH_1})
    set(source ${CMAKE_MATCH_2})
    get_filename_component(dir ${STAGE}/${path} DIRECTORY)
    get_filename_component(name ${path} NAME)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${source} ${dir}/${name})
    file(CHMOD ${dir}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND entries ${top}/${path})
endforeach()
list(SORT entries)

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${RELEASE_DATE})
endif()
set(ENV{TZ} UTC)
file(REMOVE ${ZIP})
run_logged("packing ${ZIP}" ${CMAKE_COMMAND} -E chdir ${parent}
    ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${entries})
list(LENGTH entries count)
message(STATUS "${ZIP}: the library ${top}, ${count} files")
