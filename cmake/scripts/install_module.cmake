# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Builds the module from SOURCE in BUILD, with CONFIGURE (a list) added to the
# configure step, installs it and moves the install to PREFIX, so that what
# uses it shows that it works from wherever it ends up. Fails with the build's
# own output when a step fails.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

file(REMOVE_RECURSE ${BUILD} ${PREFIX} ${PREFIX}.staged)
run_logged(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DBUILD_TESTING=OFF ${CONFIGURE})
run_logged(build ${CMAKE_COMMAND} --build ${BUILD})
run_logged(install ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}.staged)
file(RENAME ${PREFIX}.staged ${PREFIX})
message(STATUS "installed into ${PREFIX}")
