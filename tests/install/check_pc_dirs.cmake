# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Configures the module from SOURCE in BUILD with the include directory
# INCLUDEDIR, absolute or relative to the prefix, and checks the pkg-config file
# that it makes, placed where an install into BUILD/prefix puts it. Fails unless
# the file names an absolute directory as it is, a relative one and the library
# directory relative to its own place, and unless PKG_CONFIG, reading it there,
# gives -I of exactly that include directory, VERSION (the project's full
# version) as --modversion, and accepts --atleast-version=VERSION.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

foreach(var IN ITEMS SOURCE BUILD INCLUDEDIR PKG_CONFIG VERSION)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_pc_dirs: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${BUILD})
run_logged(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -Werror=deprecated -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_PREFIX=/opt/array_search -DCMAKE_INSTALL_INCLUDEDIR=${INCLUDEDIR} -DCMAKE_INSTALL_LIBDIR=lib)
file(READ ${BUILD}/array_search.pc pc)
set(prefix ${BUILD}/prefix)
if(IS_ABSOLUTE "${INCLUDEDIR}")
    set(includedir_line "${INCLUDEDIR}")
    set(includedir "${INCLUDEDIR}")
else()
    set(includedir_line "\${prefix}/${INCLUDEDIR}")
    set(includedir "${prefix}/${INCLUDEDIR}")
endif()
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" includedir_line "${includedir_line}")
if(NOT pc MATCHES "\nincludedir=${includedir_line}\n" OR NOT pc MATCHES "\nlibdir=\\\${prefix}/lib\n"
        OR NOT pc MATCHES "\nprefix=\\\${pcfiledir}/\\.\\./\\.\\.\n")
    message(FATAL_ERROR "${BUILD}/array_search.pc names the wrong directories:\n${pc}")
endif()

# pkg-config reads this file alone, where the install would put it.
file(COPY ${BUILD}/array_search.pc DESTINATION ${prefix}/lib/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/lib/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
unset(ENV{PKG_CONFIG_SYSROOT_DIR})

run_logged(pkg-config ${PKG_CONFIG} --cflags array_search)
string(STRIP "${log}" cflags)
separate_arguments(flags UNIX_COMMAND "${cflags}")
list(LENGTH flags count)
set(given "")
if(count EQUAL 1 AND flags MATCHES "^-I(.+)$")
    cmake_path(SET given NORMALIZE "${CMAKE_MATCH_1}")
endif()
cmake_path(SET includedir NORMALIZE "${includedir}")
if(NOT given STREQUAL includedir)
    message(FATAL_ERROR "pkg-config --cflags gives '${cflags}', which is not -I of the include directory "
        "${includedir}, from this .pc:\n${pc}")
endif()

run_logged(pkg-config ${PKG_CONFIG} --modversion array_search)
string(STRIP "${log}" modversion)
if(NOT modversion STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config --modversion gives '${modversion}', not the full version ${VERSION}")
endif()
execute_process(COMMAND ${PKG_CONFIG} --atleast-version=${VERSION} array_search RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config --atleast-version=${VERSION} refuses the .pc of version ${VERSION} (${status})")
endif()
message(STATUS "the .pc names ${INCLUDEDIR} and lib/ rightly, gives -I${includedir}, and is of version ${VERSION}")
