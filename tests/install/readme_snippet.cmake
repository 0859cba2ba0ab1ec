# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Writes DEST/CMakeLists.txt: a parent project that takes the module with the
# README's own FetchContent snippet, the fenced cmake block of README that
# calls FetchContent_MakeAvailable(array_search), and builds the C example
# EXAMPLE against it as a test. Fails, and says so, when README holds no such
# block, or more than one.
cmake_minimum_required(VERSION 3.25)

file(READ ${README} text)
string(REGEX MATCHALL "```cmake\n[^`]*```" blocks "${text}")
set(snippets "")
foreach(block IN LISTS blocks)
    if(block MATCHES "FetchContent_MakeAvailable\\(array_search\\)")
        string(REGEX REPLACE "^```cmake\n(.*)```$" "\\1" snippet "${block}")
        list(APPEND snippets "${snippet}")
    endif()
endforeach()
list(LENGTH snippets count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${README} holds ${count} cmake blocks that call FetchContent_MakeAvailable(array_search);"
        " expected one, the recipe that this test tries as it is written")
endif()
file(REMOVE_RECURSE ${DEST})
file(WRITE ${DEST}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(readme_parent LANGUAGES C CXX)\n\n"
    "${snippets}\n"
    "enable_testing()\n"
    "add_executable(example_c ${EXAMPLE})\n"
    "target_link_libraries(example_c PRIVATE ArraySearch::array_search)\n"
    "add_test(NAME example_c COMMAND example_c)\n")
message(STATUS "the README's FetchContent recipe, in ${DEST}/CMakeLists.txt:\n${snippets}")
