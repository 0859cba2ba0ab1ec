# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds the sketch SKETCH for the board FQBN with arduino-builder, against the
# Arduino library folder LIBRARY, in WORK, made afresh: the build lands in
# WORK/build, and the builder runs with an empty HOME (it would read a
# $HOME/.ctags) and an empty tools folder (it needs one; Debian's platform
# names its tools by path). Fails on the builder's failure, and on any warning
# whose file lies in the library or the sketch's folder; the core's own
# warnings are counted and let through, as the builder's flags reach the core
# too. Prints the flash and RAM figures that the builder gives.
#
#   BUILDER           arduino-builder
#   HARDWARE          the hardware folder of the Arduino core (arduino-core-avr)
#   BUILDER_HARDWARE  the folder of arduino-builder's own platform.txt, which
#                     holds the ctags recipe
#   PREFS             further -prefs values, each key=value
#   FAULT             when set, the fault of tests/support/faults.cmake that is
#                     planted in src/array_search.cpp of a copy of the library,
#                     which is built instead
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/support/faults.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/tools ${WORK}/build)
get_filename_component(library ${LIBRARY} REALPATH)
get_filename_component(sketch ${SKETCH} REALPATH)
if(DEFINED FAULT)
    get_filename_component(name ${library} NAME)
    file(COPY ${library} DESTINATION ${WORK}/libraries)
    set(copy ${WORK}/libraries/${name})
    file(READ ${copy}/src/array_search.cpp source)
    plant_fault(source ${FAULT})
    file(WRITE ${copy}/src/array_search.cpp "${source}")
    string(REPLACE "${library}/" "${copy}/" sketch "${sketch}")
    set(library ${copy})
endif()
get_filename_component(libraries ${library} DIRECTORY)
get_filename_component(sketch_dir ${sketch} DIRECTORY)

set(prefs "")
foreach(pref IN LISTS PREFS)
    list(APPEND prefs -prefs ${pref})
endforeach()
set(ENV{HOME} ${WORK}/home)
execute_process(
    COMMAND ${BUILDER} -compile -hardware ${HARDWARE} -hardware ${BUILDER_HARDWARE} -tools ${WORK}/tools
        -libraries ${libraries} -fqbn ${FQBN} ${prefs} -warnings all -build-path ${WORK}/build ${sketch}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
file(WRITE ${WORK}/builder.log "${log}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "arduino-builder failed for ${FQBN} (${status}):\n${log}")
endif()

# "FILE:LINE:COLUMN: warning: ...", the file as the compiler names it; the
# sketch's copy in the build path counts as the sketch. Brackets and
# semicolons become parentheses and commas first, so that each line is one
# item of the list.
set(ours ${library}/ ${sketch_dir}/ ${WORK}/build/sketch/)
string(REPLACE "[" "(" lines "${log}")
string(REPLACE "]" ")" lines "${lines}")
string(REPLACE ";" "," lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
set(own "")
set(others 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^:]+):[0-9]+(:[0-9]+)?: warning: ")
        continue()
    endif()
    get_filename_component(path "${CMAKE_MATCH_1}" REALPATH)
    set(mine OFF)
    foreach(prefix IN LISTS ours)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
            set(mine ON)
        endif()
    endforeach()
    if(mine)
        string(APPEND own "  ${line}\n")
    else()
        math(EXPR others "${others} + 1")
    endif()
endforeach()
if(own)
    message(FATAL_ERROR "arduino-builder warned in the library or the sketch for ${FQBN}:\n${own}"
        "The whole output:\n${log}")
endif()

if(NOT log MATCHES "Sketch uses ([0-9]+) bytes [^\n]*" OR NOT log MATCHES "Global variables use ([0-9]+) bytes")
    message(FATAL_ERROR "arduino-builder printed no flash or RAM figures for ${FQBN}:\n${log}")
endif()
string(REGEX MATCH "Sketch uses [^\n]*" flash "${log}")
string(REGEX MATCH "Global variables use [^\n]*" ram "${log}")
message(STATUS "${FQBN}: no warning in the library or the sketch, ${others} elsewhere\n${flash}\n${ram}")
