# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs lintian on the one Debian package that matches the glob PACKAGE, and
# fails on any error or warning, printing lintian's own report.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

one_file(packages ${PACKAGE})
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${packages}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian refuses ${packages} (${status}):\n${report}")
endif()
message(STATUS "lintian accepts ${packages}\n${report}")
