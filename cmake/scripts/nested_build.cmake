# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Configures and builds a project as its user would: the module itself, to
# install it, or a project that uses the module, to run its tests. Fails with
# the build's own output when a step fails; a deprecation warning of CMake's
# is an error, which a log that no one reads would hide.
#
#   SOURCE     the project
#   BUILD      its build tree, made anew
#   REUSE      ON to take BUILD as an earlier run left it, and only install it
#              (SOURCE, CONFIGURE, TEST and TESTS are then not used)
#   CONFIGURE  a list added to the configure step
#   TEST       ON to run the project's tests, after copying the files in COPY
#              (a DLL, say) into BUILD
#   TESTS      when set, the number of tests that the project must have: a
#              module built along with it must add none of its own; no compile
#              command may then have -Werror
#   PREFIX     when set, the build is installed there (only its component
#              COMPONENT, when that is set), by way of a staging directory that
#              is then moved, so that what uses it shows that it works from
#              wherever it ends up
#   FILES      when set, the files (separated by commas, relative to PREFIX)
#              that the install must hold, and no more
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)

if(REUSE)
    set(required BUILD PREFIX)
else()
    set(required SOURCE BUILD)
endif()
foreach(var IN LISTS required)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "nested_build: ${var} is not set")
    endif()
endforeach()

if(REUSE)
    if(NOT EXISTS ${BUILD}/cmake_install.cmake)
        message(FATAL_ERROR "nested_build: ${BUILD} holds no build to install")
    endif()
    set(TEST OFF)
    unset(TESTS)
else()
    file(REMOVE_RECURSE ${BUILD})
    run_logged(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -Werror=deprecated
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${CONFIGURE})
    run_logged(build ${CMAKE_COMMAND} --build ${BUILD})
endif()

if(TEST)
    foreach(file IN LISTS COPY)
        file(COPY ${file} DESTINATION ${BUILD})
    endforeach()
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --output-on-failure --no-tests=error
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the tests of ${SOURCE} failed (${status})")
    endif()
endif()

if(DEFINED TESTS)
    run_logged("listing the tests" ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} -N)
    if(NOT log MATCHES "Total Tests: ${TESTS}\n")
        message(FATAL_ERROR "expected ${TESTS} tests in ${BUILD}, and only the project's own:\n${log}")
    endif()
    file(READ ${BUILD}/compile_commands.json commands)
    if(commands MATCHES "-Werror")
        message(FATAL_ERROR "a compile command of ${BUILD} has -Werror")
    endif()
endif()

if(DEFINED PREFIX)
    set(component "")
    set(what "the install")
    if(COMPONENT)
        set(component --component ${COMPONENT})
        set(what "the install of the component ${COMPONENT}")
    endif()
    file(REMOVE_RECURSE ${PREFIX} ${PREFIX}.staged)
    run_logged(install ${CMAKE_COMMAND} --install ${BUILD} ${component} --prefix ${PREFIX}.staged)
    file(RENAME ${PREFIX}.staged ${PREFIX})
    message(STATUS "installed into ${PREFIX}")
    if(DEFINED FILES)
        file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
        string(REPLACE "," ";" expected "${FILES}")
        compare_sets(WHAT "the paths in ${what}" ACTUAL ${installed} EXPECTED ${expected})
    endif()
endif()
