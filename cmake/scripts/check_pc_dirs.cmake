# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Configures the module from SOURCE in BUILD with the include directory given
# as the absolute path INCLUDEDIR, and fails unless the pkg-config file names
# that directory as it is, and the library directory relative to its own place.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

file(REMOVE_RECURSE ${BUILD})
run_logged(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -Werror=deprecated -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_PREFIX=/opt/array_search -DCMAKE_INSTALL_INCLUDEDIR=${INCLUDEDIR} -DCMAKE_INSTALL_LIBDIR=lib)
file(READ ${BUILD}/array_search.pc pc)
if(NOT pc MATCHES "\nincludedir=${INCLUDEDIR}\n" OR NOT pc MATCHES "\nlibdir=\\\${prefix}/lib\n"
        OR NOT pc MATCHES "\nprefix=\\\${pcfiledir}/\\.\\./\\.\\.\n")
    message(FATAL_ERROR "${BUILD}/array_search.pc names the wrong directories:\n${pc}")
endif()
message(STATUS "the .pc names ${INCLUDEDIR} as it is, and lib/ relative to itself")
