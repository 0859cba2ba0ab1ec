# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the Debian package of the shared library, the one package that the
# glob PACKAGE matches, as Debian's tools read it: its control archive holds
# exactly the files CONTROL_FILES (separated by commas), and no maintainer
# script; its triggers file
# asks for ldconfig, and nothing else; and its symbols file names exactly the
# symbols, with their versions, that its library LIBRARY (a path in the
# package) exports, as dpkg-gensymbols -c4 compares them. Fails, naming each
# difference.
#
#   WORK           scratch directory, made anew
#   PLANT_CONTROL  when set, a control file of that name (a postinst that
#                  calls ldconfig) added to the unpacked package before the
#                  checks, so that a test can show them refusing it
#   DROP_SYMBOL    when set, the line of that symbol left out of the unpacked
#                  symbols file, for the same purpose
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/files.cmake)

foreach(var IN ITEMS PACKAGE CONTROL_FILES LIBRARY WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_library_package: ${var} is not set")
    endif()
endforeach()
one_file(package ${PACKAGE})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(root ${WORK}/root)
run_logged("unpacking ${package}" dpkg-deb -R ${package} ${root})
run_logged("reading ${package}" dpkg-deb -f ${package} Package Version)
string(REGEX MATCH "Package: ([^\n]+)" _ "${log}")
set(name ${CMAKE_MATCH_1})
string(REGEX MATCH "Version: ([^\n]+)" _ "${log}")
set(version ${CMAKE_MATCH_1})

set(control ${root}/DEBIAN)
if(DEFINED PLANT_CONTROL)
    file(WRITE ${control}/${PLANT_CONTROL} "#!/bin/sh\nset -e\nldconfig\n")
endif()
if(DEFINED DROP_SYMBOL)
    file(STRINGS ${control}/symbols lines)
    list(FILTER lines EXCLUDE REGEX "^ ${DROP_SYMBOL}@")
    list(JOIN lines "\n" lines)
    file(WRITE ${control}/symbols "${lines}\n")
endif()

file(GLOB members RELATIVE ${control} ${control}/*)
string(REPLACE "," ";" expected "${CONTROL_FILES}")
compare_sets(WHAT "the control archive of ${package}" ACTUAL ${members} EXPECTED ${expected})

file(READ ${control}/triggers triggers)
if(NOT triggers STREQUAL "activate-noawait ldconfig\n")
    message(FATAL_ERROR "the triggers file of ${package} does not read \"activate-noawait ldconfig\":\n${triggers}")
endif()

execute_process(
    COMMAND dpkg-gensymbols -p${name} -v${version} -P${root} -e${root}/${LIBRARY}
        -I${control}/symbols -O${WORK}/symbols.made -c4
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the symbols file of ${package} does not match what ${LIBRARY} exports "
        "(dpkg-gensymbols -c4 exited ${status}):\n${report}")
endif()
file(STRINGS ${control}/symbols symbols REGEX "^ ")
list(LENGTH symbols count)
message(STATUS "${package}: the control files expected, an ldconfig trigger, and a symbols file "
    "whose ${count} symbols are exactly those that ${LIBRARY} exports")
