# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The C-only build (ARRAY_SEARCH_C_ONLY) of a scratch copy of the working tree
# SOURCE, in WORK: fails unless the module's C copy is compiled as C99 with
# -std=c99, as its compile command says; unless that command, with
# -pedantic-errors added here and in no user's build, compiles it; and unless
# an edit of the module's source in the copy, then a rebuild, leaves the C copy
# holding the edited source.
#
#   CONFIGURE  a list added to the configure step (generator, compilers)
#   EDIT       when set, the text that the edit appends to the module's source
#              (a comment by default)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS SOURCE WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "c_only_build: ${var} is not set")
    endif()
endforeach()
if(NOT DEFINED EDIT)
    set(EDIT "/* An edit that the C copy must follow. */\n")
endif()
set(tree ${WORK}/tree)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
tracked_files(files ${SOURCE})
foreach(path IN LISTS files)
    get_filename_component(dir ${tree}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY ${SOURCE}/${path} DESTINATION ${dir})
endforeach()

run_logged("configuring the C-only build" ${CMAKE_COMMAND} -S ${tree} -B ${build} ${CONFIGURE}
    -DARRAY_SEARCH_C_ONLY=ON -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
run_logged("building the C-only build" ${CMAKE_COMMAND} --build ${build})

# The compile command of the C copy, as its arguments.
set(copy ${build}/c_only/array_search.c)
file(READ ${build}/compile_commands.json database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(command "")
foreach(i RANGE ${last})
    string(JSON file GET "${database}" ${i} file)
    if(file STREQUAL copy)
        string(JSON command GET "${database}" ${i} command)
        string(JSON directory GET "${database}" ${i} directory)
    endif()
endforeach()
if(command STREQUAL "")
    message(FATAL_ERROR "${build}/compile_commands.json has no command for ${copy}:\n${database}")
endif()
separate_arguments(arguments UNIX_COMMAND "${command}")
set(standards ${arguments})
list(FILTER standards INCLUDE REGEX "^-std=")
if(NOT standards STREQUAL "-std=c99")
    message(FATAL_ERROR "the C copy of the module is compiled with '${standards}', not exactly -std=c99:\n${command}")
endif()

# The same command, its object elsewhere, with -pedantic-errors.
list(FIND arguments -o at)
if(at EQUAL -1)
    message(FATAL_ERROR "the compile command of ${copy} names no object (-o):\n${command}")
endif()
math(EXPR at "${at} + 1")
list(REMOVE_AT arguments ${at})
list(INSERT arguments ${at} ${WORK}/pedantic.o)
list(APPEND arguments -pedantic-errors)
execute_process(COMMAND ${arguments} WORKING_DIRECTORY ${directory}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    list(JOIN arguments " " shown)
    message(FATAL_ERROR "the C copy of the module is not strict C99: ${shown}\nexited ${status}:\n${log}")
endif()

# An edit of the module, then a rebuild: the copy follows.
file(APPEND ${tree}/src/array_search.cpp "${EDIT}")
run_logged("rebuilding the C-only build after an edit of the module" ${CMAKE_COMMAND} --build ${build})
file(READ ${tree}/src/array_search.cpp edited)
file(READ ${copy} copied)
if(NOT copied STREQUAL edited)
    message(FATAL_ERROR "after an edit of ${tree}/src/array_search.cpp and a rebuild, its C copy ${copy} "
        "is stale:\n${log}")
endif()
message(STATUS "the C-only build compiles its copy of the module with -std=c99, strictly with "
    "-pedantic-errors, and makes the copy again when the module changes")
