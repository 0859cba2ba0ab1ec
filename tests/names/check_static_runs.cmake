# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless the test preset of this build, the one named as its build
# folder (BUILD, which is SOURCE/build/NAME for the presets' builds), runs the
# tests labelled static only if it is the test preset, and then all of them:
# every other preset runs its own build's tests alone. ctest lists what the
# preset runs, with -L static, beside every test of the build so labelled.
# With PLANT, a copy of the presets is read instead, whose hidden test preset
# own-build leaves out a label that no test carries, its build folder a link
# to BUILD: as if the filter had lost its label.
#
#   cmake -DCTEST=ctest -DSOURCE=dir -DBUILD=dir [-DPLANT=ON] -DWORK=dir -P check_static_runs.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS CTEST SOURCE BUILD WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_static_runs: ${var} is not set")
    endif()
endforeach()
get_filename_component(preset ${BUILD} NAME)
get_filename_component(parent ${BUILD} DIRECTORY)
set(source ${SOURCE})
if(NOT parent STREQUAL "${SOURCE}/build")
    message("check_static_runs: skipped, ${BUILD} is no preset's build folder (SOURCE/build/NAME)")
    return()
endif()
if(PLANT)
    set(source ${WORK}/source)
    file(REMOVE_RECURSE ${source})
    file(COPY ${SOURCE}/CMakePresets.json ${SOURCE}/presets DESTINATION ${source})
    file(READ ${source}/presets/base.json base)
    string(REPLACE "\"label\": \"^static$\"" "\"label\": \"^no-test-has-this-label$\"" planted "${base}")
    if(planted STREQUAL base)
        message(FATAL_ERROR "check_static_runs: presets/base.json no longer excludes the label ^static$")
    endif()
    file(WRITE ${source}/presets/base.json "${planted}")
    file(MAKE_DIRECTORY ${source}/build)
    file(CREATE_LINK ${BUILD} ${source}/build/${preset} SYMBOLIC)
endif()

# Sets out to the names of the tests that ctest, run with the arguments that
# follow in the folder of the presets, lists.
function(listed out)
    execute_process(COMMAND ${CTEST} ${ARGN} -N WORKING_DIRECTORY ${source}
        OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_static_runs: ctest ${ARGN} -N failed (${status}):\n${text}${error}")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${text}")
    list(TRANSFORM lines REPLACE "^Test +#[0-9]+: " "")
    list(SORT lines)
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${CTEST} --list-presets WORKING_DIRECTORY ${source}
    OUTPUT_VARIABLE presets ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_static_runs: ctest --list-presets failed (${status}):\n${presets}${error}")
endif()
if(NOT presets MATCHES "\n  \"${preset}\"")
    message("check_static_runs: skipped, ${preset} is no test preset")
    return()
endif()
listed(labelled --test-dir ${BUILD} -L "^static$")
listed(run --preset ${preset} -L "^static$")
if(preset STREQUAL "test")
    if(NOT labelled OR NOT run STREQUAL labelled)
        list(JOIN labelled ", " labelled)
        message(FATAL_ERROR "check_static_runs: the test preset runs the static tests (${run}), not every one"
            " of this build, and at least one (${labelled})")
    endif()
elseif(run)
    list(JOIN run ", " run)
    message(FATAL_ERROR "check_static_runs: the test preset ${preset} runs tests labelled static, which the"
        " test preset alone runs: ${run} (own-build, presets/base.json, leaves them out)")
endif()
message(STATUS "check_static_runs: the preset ${preset} runs its own build's tests, and the static ones only"
    " where it is the test preset")
