# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each one, unless no test of NAMES that the build BUILD lists
# carries the label static: each reads what its own build made (its list of
# tests, its run), so that a preset that leaves the static checks out, as
# every one but test does, would never run it for that build.
#
#   CTEST   the ctest program
#   BUILD   the build tree whose tests ctest lists
#   NAMES   the tests, separated by commas
#   PLANT   when set to label-all, every test is taken as labelled static, so
#           that a test can show the check refusing it
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS CTEST BUILD NAMES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_unlabelled: ${var} is not set")
    endif()
endforeach()
execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_unlabelled: listing the tests of ${BUILD} failed (${status}):\n${errors}")
endif()
string(REPLACE "," ";" names "${NAMES}")
string(JSON count LENGTH "${listing}" tests)
set(labelled "")
set(found "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    if(NOT name IN_LIST names)
        continue()
    endif()
    list(APPEND found ${name})
    set(labels "")
    string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${i} properties)
    if(NOT none)
        string(JSON property_count LENGTH "${properties}")
        math(EXPR last_property "${property_count} - 1")
        foreach(j RANGE ${last_property})
            string(JSON key GET "${properties}" ${j} name)
            if(key STREQUAL "LABELS")
                string(JSON labels GET "${properties}" ${j} value)
            endif()
        endforeach()
    endif()
    if(labels MATCHES "\"static\"" OR PLANT STREQUAL "label-all")
        list(APPEND labelled ${name})
    endif()
endforeach()
if(NOT found)
    message(FATAL_ERROR "check_unlabelled: ${BUILD} lists none of ${NAMES}")
endif()
if(labelled)
    list(JOIN labelled "\n  " labelled)
    message(FATAL_ERROR "check_unlabelled: these tests carry the label static:\n  ${labelled}\nbut each reads"
        " what its own build made, and every preset but test leaves that label out")
endif()
list(JOIN found ", " found)
message(STATUS "check_unlabelled: ${found}: each runs in its own build's preset, unlabelled static")
