# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# array_search_readme_block(OUT README): sets OUT to the README's example of a
# configuration header, the fenced ```c block whose first line starts with
# "/* board_config.h", as it stands there; stops, saying so, when the README
# has no such block.
include_guard(GLOBAL)

function(array_search_readme_block out readme)
    file(READ ${readme} text)
    if(NOT text MATCHES "\n```c\n(/\\* board_config\\.h[^`]*)```")
        message(FATAL_ERROR "${readme} has no ```c block that starts with the line \"/* board_config.h\": "
            "the hook's example header, which tests/hook/ builds the module with")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
