# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds a project that uses the module, as its user would, and runs its tests.
# Fails with the build's own output when a step fails.
#
#   SOURCE     the project
#   BUILD      its build tree, made anew
#   CONFIGURE  a list added to the configure step
#   COPY       files copied into BUILD before the tests run (a DLL, say)
#   TESTS      when set, the number of tests that the project must have: a
#              module built along with it must add none of its own
#   COMPONENT_FILES  when set, the files (separated by commas) that an install
#              of the project's component COMPONENT (all of it, when not set)
#              must hold, and no more
#   REFUSED    when set, the configure step must fail with output matching this
#              regular expression (white space folded), and nothing is built
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

file(REMOVE_RECURSE ${BUILD})
if(DEFINED REFUSED)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} ${CONFIGURE}
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    string(REGEX REPLACE "[ \t\r\n]+" " " folded "${log}")
    if(status EQUAL 0)
        message(FATAL_ERROR "configuring ${SOURCE} succeeded; expected it to fail with: ${REFUSED}\n${log}")
    elseif(NOT folded MATCHES "${REFUSED}")
        message(FATAL_ERROR "configuring ${SOURCE} failed, but not with: ${REFUSED}\n${log}")
    endif()
    message(STATUS "refused, as expected: ${REFUSED}")
    return()
endif()

run_logged(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${CONFIGURE})
run_logged(build ${CMAKE_COMMAND} --build ${BUILD})
foreach(file IN LISTS COPY)
    file(COPY ${file} DESTINATION ${BUILD})
endforeach()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --output-on-failure --no-tests=error
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the tests of ${SOURCE} failed (${status})")
endif()

if(DEFINED TESTS)
    run_logged("listing the tests" ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} -N)
    if(NOT log MATCHES "Total Tests: ${TESTS}\n")
        message(FATAL_ERROR "expected ${TESTS} tests in ${BUILD}, and only the project's own:\n${log}")
    endif()
    # The module must not turn its parent's warnings into errors.
    file(READ ${BUILD}/compile_commands.json commands)
    if(commands MATCHES "-Werror")
        message(FATAL_ERROR "a compile command of ${BUILD} has -Werror")
    endif()
endif()

if(DEFINED COMPONENT_FILES)
    set(prefix ${BUILD}/component-install)
    if(DEFINED COMPONENT)
        set(component --component ${COMPONENT})
    endif()
    run_logged("installing" ${CMAKE_COMMAND} --install ${BUILD} ${component} --prefix ${prefix})
    file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
    list(SORT installed)
    string(REPLACE "," ";" expected "${COMPONENT_FILES}")
    list(SORT expected)
    if(NOT installed STREQUAL expected)
        message(FATAL_ERROR "the install (${component}) holds: ${installed}\nexpected only: ${expected}")
    endif()
endif()
