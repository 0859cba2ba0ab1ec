# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each test that breaks the naming rule, unless every test that
# ctest lists in BUILD is named for the folder whose CMakeLists.txt adds it:
# the folder's path from SOURCE with dots for slashes, less a leading tests/ or
# ports/, alone or followed by a dot and more. The root's tests take ROOT_NAME for that path; tests/
# itself adds only GoogleTest cases, which keep their SUITE.CASE names. A test
# that runs REFUSAL (tests/support/refusal.cmake), outside the helper's own
# tests in tests/refusal, and any test whose name
# speaks of refusing, is named FOLDER.refuses-WHAT. The folder comes from the
# backtrace of the test's add_test() in ctest's JSON listing, whose outermost
# frame is the adding directory's CMakeLists.txt; a GoogleTest case has no
# backtrace (it is listed when the tests run) and runs with --gtest_filter=
# its own name.
#
#   cmake -DCTEST=ctest -DBUILD=dir -DSOURCE=dir -DROOT_NAME=name -DREFUSAL=file
#       [-DCONFIGURE=generator] -P check_names.cmake
#
# With CONFIGURE, SOURCE is first configured into BUILD with that generator.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS CTEST BUILD SOURCE ROOT_NAME REFUSAL)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_names: ${var} is not set")
    endif()
endforeach()
if(DEFINED CONFIGURE)
    file(REMOVE_RECURSE ${BUILD})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${CONFIGURE}
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_names: configuring ${SOURCE} failed (${status}):\n${log}")
    endif()
endif()
execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_names: listing the tests of ${BUILD} failed (${status}):\n${errors}")
endif()

string(REGEX REPLACE "([][.+*?^$()|\\])" "\\\\\\1" refusal_re "${REFUSAL}")
string(JSON count LENGTH "${listing}" tests)
set(broken "")
set(checked 0)
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${listing}" tests ${i} name)
        string(JSON node ERROR_VARIABLE none GET "${listing}" tests ${i} backtrace)
        string(JSON command ERROR_VARIABLE no_command GET "${listing}" tests ${i} command)
        if(no_command)
            set(command "[]")
        endif()
        if(none OR node STREQUAL "" OR node STREQUAL "null")
            # A GoogleTest case, listed when the tests run.
            if(NOT command MATCHES "\"--gtest_filter=${name}\"")
                list(APPEND broken "${name}: it has no backtrace, and it is not a GoogleTest case run by its name")
            endif()
            math(EXPR checked "${checked} + 1")
            continue()
        endif()
        # The outermost frame: the CMakeLists.txt of the directory that added it.
        while(TRUE)
            string(JSON parent ERROR_VARIABLE top GET "${listing}" backtraceGraph nodes ${node} parent)
            if(top)
                break()
            endif()
            set(node ${parent})
        endwhile()
        string(JSON file_index GET "${listing}" backtraceGraph nodes ${node} file)
        string(JSON file GET "${listing}" backtraceGraph files ${file_index})
        get_filename_component(dir "${file}" DIRECTORY)
        file(RELATIVE_PATH folder "${SOURCE}" "${dir}")
        set(adder "${folder}/CMakeLists.txt")
        if(folder STREQUAL "")
            set(prefix "${ROOT_NAME}")
            set(adder CMakeLists.txt)
        elseif(folder STREQUAL "tests")
            list(APPEND broken "${name} (added by ${adder}): tests/CMakeLists.txt adds GoogleTest cases alone; a check belongs in a folder of its own")
            continue()
        else()
            string(REGEX REPLACE "^(tests|ports)/" "" prefix "${folder}")
            string(REPLACE "/" "." prefix "${prefix}")
        endif()
        math(EXPR checked "${checked} + 1")
        string(REGEX REPLACE "([][.+*?^$()|\\])" "\\\\\\1" prefix_re "${prefix}")
        string(REGEX REPLACE "^${prefix_re}\\." "" rest "${name}")
        set(refusal OFF)
        # tests/refusal/ runs the helper itself, to show it working: those
        # runs are its tests, not refusal tests.
        if((command MATCHES "\"${refusal_re}\"" AND NOT folder STREQUAL "tests/refusal") OR rest MATCHES "refus")
            set(refusal ON)
        endif()
        if(NOT name STREQUAL prefix AND NOT name MATCHES "^${prefix_re}\\.")
            list(APPEND broken "${name} (added by ${adder}): its name must start with ${prefix}.")
        elseif(refusal AND NOT name MATCHES "^${prefix_re}\\.refuses-.")
            list(APPEND broken "${name} (added by ${adder}): a refusal test is named ${prefix}.refuses-WHAT")
        endif()
    endforeach()
endif()
if(broken)
    list(JOIN broken "\n  " broken)
    message(FATAL_ERROR "check_names: these tests of ${BUILD} break the naming rule:\n  ${broken}")
endif()
message(STATUS "check_names: the ${checked} tests of ${BUILD} are named for their folders")
