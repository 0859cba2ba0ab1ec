# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Helpers for scripts that check lists of files.
include_guard()

# Sets VAR to the one file that matches GLOB, and stops unless exactly one does.
function(one_file var glob)
    file(GLOB found ${glob})
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one file matching ${glob}, found ${count}: ${found}\n"
            "(run the package step, cpack, first)")
    endif()
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# Sets VAR to the files of the git checkout SOURCE that git tracks or would
# track (not ignored) and that exist in its working tree, sorted.
function(tracked_files var source)
    execute_process(COMMAND git -C ${source} -c core.quotePath=false ls-files --cached --others --exclude-standard
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "git ls-files in ${source} failed (${status}):\n${err}")
    endif()
    string(REPLACE "\n" ";" listed "${out}")
    set(files "")
    foreach(path IN LISTS listed)
        if(path AND EXISTS ${source}/${path} AND NOT IS_DIRECTORY ${source}/${path})
            list(APPEND files ${path})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(${var} ${files} PARENT_SCOPE)
endfunction()

# Stops, naming each path that is extra or missing, unless the list ACTUAL
# holds exactly the paths in the list EXPECTED; WHAT names what holds them.
function(compare_paths what actual expected)
    list(SORT actual)
    list(SORT expected)
    if(actual STREQUAL expected)
        list(LENGTH actual count)
        message(STATUS "${what} holds exactly the ${count} paths expected")
        return()
    endif()
    set(extra ${actual})
    if(expected)
        list(REMOVE_ITEM extra ${expected})
    endif()
    set(missing ${expected})
    if(actual)
        list(REMOVE_ITEM missing ${actual})
    endif()
    list(JOIN extra "\n  " extra)
    list(JOIN missing "\n  " missing)
    list(JOIN actual "\n  " actual)
    message(FATAL_ERROR "${what} does not hold exactly the paths expected.\n"
        "Extra:\n  ${extra}\nMissing:\n  ${missing}\nIt holds:\n  ${actual}")
endfunction()
