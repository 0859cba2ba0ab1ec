# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Writes DEST/CMakeLists.txt: a parent project that builds the C example
# EXAMPLE as your_program, then takes the module with one of the README's own
# fenced cmake blocks, pasted as it is written, and runs your_program as a
# test. The block is the one that holds CALL (a regular expression, such as
# "FetchContent_MakeAvailable\(array_search\)"); it must link your_program
# itself, as a reader's would. Fails, and says so, when README holds no such
# block, or more than one.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS README DEST EXAMPLE CALL)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "readme_snippet: ${var} is not set")
    endif()
endforeach()
file(READ ${README} text)
string(REGEX MATCHALL "```cmake\n[^`]*```" blocks "${text}")
set(snippets "")
foreach(block IN LISTS blocks)
    if(block MATCHES "${CALL}")
        string(REGEX REPLACE "^```cmake\n(.*)```$" "\\1" snippet "${block}")
        list(APPEND snippets "${snippet}")
    endif()
endforeach()
list(LENGTH snippets count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${README} holds ${count} cmake blocks that match ${CALL}; expected one, the recipe"
        " that this test tries as it is written")
endif()
file(REMOVE_RECURSE ${DEST})
file(WRITE ${DEST}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(readme_parent LANGUAGES C CXX)\n"
    "add_executable(your_program ${EXAMPLE})\n\n"
    "${snippets}\n"
    "enable_testing()\n"
    "add_test(NAME your_program COMMAND your_program)\n")
message(STATUS "the README's recipe, in ${DEST}/CMakeLists.txt:\n${snippets}")
