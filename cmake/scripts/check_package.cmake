# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each extra or missing path, unless the one package that matches
# the glob PACKAGE holds exactly the files in EXPECTED (paths separated by
# commas, below the package's root or its one top directory). Lists a .deb with
# dpkg-deb, and any other archive with cmake -E tar.
#
#   PLANT  when set, a path that is added to a copy of the .deb, which is then
#          checked instead, so that a test can show the check refusing a file
#          that does not belong; WORK is the scratch directory for the copy
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)

one_file(package ${PACKAGE})
if(DEFINED PLANT)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    run_logged("unpacking ${package}" dpkg-deb -R ${package} ${WORK}/root)
    file(WRITE ${WORK}/root/${PLANT} "")
    get_filename_component(name ${package} NAME)
    set(package ${WORK}/${name})
    run_logged("repacking ${package}" dpkg-deb --root-owner-group -b ${WORK}/root ${package})
endif()

set(files "")
if(package MATCHES "\\.deb$")
    # "mode owner/group size date time ./path", and " -> target" for a link.
    run_logged("listing ${package}" dpkg-deb -c ${package})
    string(REPLACE "\n" ";" lines "${log}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[^d][^ ]* [^ ]+ +[0-9]+ [^ ]+ [^ ]+ \\./([^ ]+)")
            list(APPEND files ${CMAKE_MATCH_1})
        endif()
    endforeach()
else()
    run_logged("listing ${package}" ${CMAKE_COMMAND} -E tar tf ${package})
    string(REPLACE "\n" ";" lines "${log}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[^/]+/(.*[^/])$")
            list(APPEND files ${CMAKE_MATCH_1})
        endif()
    endforeach()
endif()
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
compare_paths(${package} "${files}" "${EXPECTED}")
