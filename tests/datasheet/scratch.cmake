# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Copies each workflow's figures/ folder under BUILDS into SCRATCH, edits the
# file FILE of the copy (relative to it) by replacing each match of the regular
# expression FROM with TO, or deletes it when FROM is DELETE, and runs the
# gatherer DATASHEET on the copy, with its SOURCE_DIR, VERSION, GIT and COMPARE
# as given here, and BUILD_ROOT and OUTPUT in the copy. Fails as the gatherer
# fails, or when the edit matched nothing, so that no case passes on a copy
# that was never changed.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
file(GLOB folders LIST_DIRECTORIES true ${BUILDS}/*/figures)
if(NOT folders)
    message(FATAL_ERROR "scratch: no figures/ folder under ${BUILDS}: run the workflows first")
endif()
foreach(folder IN LISTS folders)
    file(RELATIVE_PATH relative ${BUILDS} ${folder})
    file(COPY ${folder}/ DESTINATION ${SCRATCH}/${relative} FILES_MATCHING PATTERN "*.txt" PATTERN "*.xml")
endforeach()
set(target ${SCRATCH}/${FILE})
if(NOT EXISTS ${target})
    message(FATAL_ERROR "scratch: ${BUILDS}/${FILE} is not there to edit: run its workflow first")
elseif(FROM STREQUAL "DELETE")
    file(REMOVE ${target})
else()
    file(READ ${target} text)
    if(NOT text MATCHES "${FROM}")
        message(FATAL_ERROR "scratch: nothing in ${target} matches ${FROM}")
    endif()
    string(REGEX REPLACE "${FROM}" "${TO}" text "${text}")
    file(WRITE ${target} "${text}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DVERSION=${VERSION} -DGIT=${GIT}
        -DCOMPARE=${COMPARE} -DBUILD_ROOT=${SCRATCH} -DOUTPUT=${SCRATCH}/page.md -P ${DATASHEET}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scratch: the gatherer failed (${status}) on ${SCRATCH}, with ${FILE} edited")
endif()
