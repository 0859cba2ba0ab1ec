# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# A helper for scripts that build: run_logged(STEP COMMAND...) runs the command
# with its output kept in a log, and on failure stops with that whole log, so
# that the compiler's or the tool's own message reaches the test's output.
include_guard()

function(run_logged step)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${step} failed (${status}): ${command}\n${log}")
    endif()
    set(log "${log}" PARENT_SCOPE)
endfunction()
