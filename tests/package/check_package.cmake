# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each extra or missing path, unless the one package that matches
# the glob PACKAGE holds exactly the files in EXPECTED (paths separated by
# commas, below the package's root or its one top directory). Lists a .deb with
# dpkg-deb, and any other archive with cmake -E tar.
#
#   CONTROL        when set, the .deb's control file is checked instead of its
#                  files: it must have exactly the fields that the list CONTROL
#                  names, each "Field: value" with that value (a field of
#                  several lines, such as Description, with that first line:
#                  its synopsis) and each bare "Field" with any; a field that
#                  it does not name is refused
#   PLANT          when set, a path that is added to a copy of the .deb, which
#                  is then checked instead, so that a test can show the check
#                  refusing a file that does not belong; WORK is the scratch
#                  directory for the copy
#   PLANT_CONTROL  the same for a line added to the copy's control file
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

one_file(package ${PACKAGE})
if(DEFINED PLANT OR DEFINED PLANT_CONTROL)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    run_logged("unpacking ${package}" dpkg-deb -R ${package} ${WORK}/root)
    if(DEFINED PLANT)
        file(WRITE ${WORK}/root/${PLANT} "")
    endif()
    if(DEFINED PLANT_CONTROL)
        # The line joins the one paragraph, which a blank line would end.
        file(READ ${WORK}/root/DEBIAN/control control)
        string(STRIP "${control}" control)
        file(WRITE ${WORK}/root/DEBIAN/control "${control}\n${PLANT_CONTROL}\n")
    endif()
    get_filename_component(name ${package} NAME)
    set(package ${WORK}/${name})
    run_logged("repacking ${package}" dpkg-deb --root-owner-group -b ${WORK}/root ${package})
endif()

if(DEFINED CONTROL)
    # "Field: value" a line; a line that starts with a blank continues the
    # field before it.
    run_logged("reading the control file of ${package}" dpkg-deb -f ${package})
    string(REPLACE "\n" ";" lines "${log}")
    set(fields "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z0-9][A-Za-z0-9-]*): *(.*)$")
            set(field ${CMAKE_MATCH_1})
            list(APPEND fields ${field})
            set(value_${field} "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^[ \t]" AND DEFINED field)
            string(APPEND value_${field} "\n${line}")
        endif()
    endforeach()
    set(wrong "")
    set(named "")
    foreach(entry IN LISTS CONTROL)
        if(entry MATCHES "^([^:]+): (.*)$")
            set(field ${CMAKE_MATCH_1})
            set(expected "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "\n.*" "" first_line "${value_${field}}")
            if(NOT field IN_LIST fields)
                string(APPEND wrong "  ${field}: absent, expected \"${expected}\"\n")
            elseif(NOT first_line STREQUAL expected)
                string(APPEND wrong "  ${field}: \"${value_${field}}\", expected \"${expected}\"\n")
            endif()
        else()
            set(field ${entry})
            if(NOT field IN_LIST fields)
                string(APPEND wrong "  ${field}: absent, expected the field\n")
            endif()
        endif()
        list(APPEND named ${field})
    endforeach()
    foreach(field IN LISTS fields)
        if(NOT field IN_LIST named)
            string(APPEND wrong "  ${field}: \"${value_${field}}\", expected no such field\n")
        endif()
    endforeach()
    if(NOT wrong STREQUAL "")
        message(FATAL_ERROR "the control file of ${package} is not the one expected:\n${wrong}"
            "It reads:\n${log}")
    endif()
    list(JOIN named ", " named)
    message(STATUS "${package} has exactly the control fields expected: ${named}")
    return()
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
compare_sets(WHAT "the paths in ${package}" ACTUAL ${files} EXPECTED ${EXPECTED})
