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
#   TESTS      when set, the names of the tests (separated by commas) that
#              the project must have, exactly, as ctest lists them: a module
#              built along with it must add none of its own; no compile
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
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --show-only=json-v1
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "listing the tests of ${BUILD} failed (${status}):\n${errors}")
    endif()
    string(JSON count LENGTH "${listing}" tests)
    set(names "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON name GET "${listing}" tests ${i} name)
            list(APPEND names "${name}")
        endforeach()
    endif()
    string(REPLACE "," ";" expected "${TESTS}")
    compare_sets(WHAT "the tests of ${BUILD}" ACTUAL ${names} EXPECTED ${expected}
        NOTE "the project must have its own tests alone: a module built along with it adds none")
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
    # A component that holds nothing installs into an empty prefix.
    file(MAKE_DIRECTORY ${PREFIX}.staged)
    run_logged(install ${CMAKE_COMMAND} --install ${BUILD} ${component} --prefix ${PREFIX}.staged)
    file(RENAME ${PREFIX}.staged ${PREFIX})
    message(STATUS "installed into ${PREFIX}")
    if(DEFINED FILES)
        file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
        string(REPLACE "," ";" expected "${FILES}")
        compare_sets(WHAT "the paths in ${what}" ACTUAL ${installed} EXPECTED ${expected})
    endif()
endif()
