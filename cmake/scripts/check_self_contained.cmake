# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless the object files in OBJECTS (a list) refer to no symbol outside
# themselves but those named in ALLOWED (a list, may be empty). NM is the
# target's nm.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -u ${OBJECTS}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed with status ${status}:\n${error}")
endif()
string(REGEX MATCHALL "[^ \t\n]+\n" undefined "${output}")
string(REPLACE "\n" "" undefined "${undefined}")
# nm names each object before its symbols when it is given several.
list(FILTER undefined EXCLUDE REGEX ":$")
if(ALLOWED)
    list(REMOVE_ITEM undefined ${ALLOWED})
endif()
if(undefined)
    list(JOIN undefined " " undefined)
    message(FATAL_ERROR "the module refers to symbols outside itself: ${undefined}\n"
        "(allowed in this build: ${ALLOWED})")
endif()
message(STATUS "the module refers to nothing outside itself but: ${ALLOWED}")
