# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Shows what array_search_refusal_test() registers, as ctest itself lists it:
#
#   cmake -DHELPER=refusal.cmake -DWORK=dir -DCTEST=ctest -P function.cmake
#
# configures a scratch project in WORK that adds two refusal tests through the
# function, one with SKIP and one without, and reads ctest's JSON listing of
# them. Fails, naming what is wrong, unless the one with SKIP hands the pattern
# to the helper (-DSKIP=) and to CTest (SKIP_REGULAR_EXPRESSION), so that a
# skip that the helper sees is one that CTest reports, and the one without has
# neither, so that no output of its check can pass for a skip.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS HELPER WORK CTEST)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "function: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/source/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(refusal_function NONE)\n"
    "enable_testing()\n"
    "include(${HELPER})\n"
    "array_search_refusal_test(NAME with-skip EXPECT expected SKIP skipped-here COMMAND check)\n"
    "array_search_refusal_test(NAME without-skip EXPECT expected COMMAND check)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "function: the scratch project did not configure (${status}):\n${log}")
endif()
execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${WORK}/build
    OUTPUT_VARIABLE json ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "function: ctest --show-only=json-v1 failed (${status}):\n${log}")
endif()

set(failures "")
string(JSON count LENGTH "${json}" tests)
if(NOT count EQUAL 2)
    string(APPEND failures "ctest lists ${count} tests, not the two that the project adds\n")
    set(count 0)
endif()
foreach(i RANGE 1 ${count})
    math(EXPR index "${i} - 1")
    string(JSON name GET "${json}" tests ${index} name)
    string(JSON command GET "${json}" tests ${index} command)
    set(pattern "")
    string(JSON properties ERROR_VARIABLE none GET "${json}" tests ${index} properties)
    if(NOT none)
        string(JSON entries LENGTH "${properties}")
        foreach(j RANGE 1 ${entries})
            math(EXPR entry "${j} - 1")
            string(JSON property GET "${properties}" ${entry} name)
            if(property STREQUAL "SKIP_REGULAR_EXPRESSION")
                string(JSON pattern GET "${properties}" ${entry} value 0)
            endif()
        endforeach()
    endif()
    set(handed OFF)
    if(command MATCHES "\"-DSKIP=skipped-here\"")
        set(handed ON)
    endif()
    if(name STREQUAL "with-skip")
        if(NOT pattern STREQUAL "skipped-here")
            string(APPEND failures "with-skip: its SKIP_REGULAR_EXPRESSION is '${pattern}', not 'skipped-here':"
                " CTest would not report the skip that the helper sees\n")
        endif()
        if(NOT handed)
            string(APPEND failures "with-skip: its command does not give the helper -DSKIP=skipped-here: ${command}\n")
        endif()
    elseif(NOT pattern STREQUAL "" OR command MATCHES "-DSKIP=")
        string(APPEND failures "${name}: registered with a skip ('${pattern}'), though none was given: ${command}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "function: array_search_refusal_test() registers its tests wrongly:\n${failures}")
endif()
message(STATUS "function: with SKIP, the helper and CTest get the pattern; without, neither")
