# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The README's CMake route for a configuration header, as a parent project
# takes it: it adds this project with add_subdirectory, names the header with
# the README's own target_compile_definitions() line, gives its folder with
# target_include_directories(), and links readme_main.c with the module, which
# is compiled as C++. The program must then build and reach the handler on
# each index outside the table.
#
#   SOURCE     this project's source tree
#   README     its README.md, which gives the route
#   HEADER_DIR the folder of board_config.h, the README's block as written
#   WORK       a folder of its own for the parent project, emptied first
#   GENERATOR  the CMake generator to build with
#   CC, CXX    the C and C++ compilers
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)

file(READ ${README} readme)
if(NOT readme MATCHES "`(target_compile_definitions\\(array_search PRIVATE[^`]*)`")
    message(FATAL_ERROR "readme_route: ${README} gives no `target_compile_definitions(array_search PRIVATE ...)`"
        " that names the configuration header")
endif()
string(REGEX REPLACE "[ \n]+" " " definitions "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/parent)
file(WRITE ${WORK}/parent/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(readme_route LANGUAGES C CXX)
add_subdirectory([[${SOURCE}]] array_search)
${definitions}
target_include_directories(array_search PRIVATE [[${HEADER_DIR}]])
add_executable(readme_main [[${CMAKE_CURRENT_LIST_DIR}/readme_main.c]])
target_link_libraries(readme_main PRIVATE array_search)
")
run_logged("configuring the parent project" ${CMAKE_COMMAND} -S ${WORK}/parent -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX})
run_logged("building the parent project, whose module is compiled as C++ with ${definitions}"
    ${CMAKE_COMMAND} --build ${WORK}/build)
run_logged("running readme_main" ${WORK}/build/readme_main)
message(STATUS "${definitions}: ${log}")
