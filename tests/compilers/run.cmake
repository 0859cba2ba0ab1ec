# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs a program of this folder and holds what it did, whole, to what is
# expected: its output byte for byte to the file EXPECT, and its status to
# STATUS.
#
# Under a simulator (SIMULATOR, a list, and INTERFACE, the memory byte of its
# simulator interface), the program's output is the interface's output file,
# and its status the one line "status N" that it prints on the simulator's own
# output before it stops the simulator; a run without that line never
# finished. On the host, the output is standard output, standard error must
# be empty, and the status is the exit status, or "Subprocess aborted" for a
# program that abort() ended, whose standard error must then match STDERR.
#
#   cmake -DPROGRAM=file [-DSIMULATOR=list -DINTERFACE=mem[addr]] -DEXPECT=file
#         -DSTATUS=status [-DSTDERR=regex] -DWORK=dir -P run.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable IN ITEMS PROGRAM EXPECT STATUS WORK)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "run.cmake: ${variable} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(output_file ${WORK}/output.txt)
if(DEFINED SIMULATOR)
    file(TOUCH ${output_file})
    execute_process(COMMAND ${SIMULATOR} -I "if=${INTERFACE},out=${output_file}" -G ${PROGRAM}
        INPUT_FILE /dev/null OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 120)
    string(REGEX MATCHALL "(^|\n)status [0-9]+\n" statuses "${said}")
    list(LENGTH statuses count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${PROGRAM} printed ${count} status lines under ${SIMULATOR}, not one: "
            "it did not finish\nthe simulator said:\n${said}")
    endif()
    string(REGEX REPLACE ".*status ([0-9]+)\n.*" "\\1" status "${statuses}")
    file(READ ${output_file} output)
    set(errors "")
else()
    execute_process(COMMAND ${PROGRAM} INPUT_FILE /dev/null OUTPUT_VARIABLE output ERROR_VARIABLE errors
        RESULT_VARIABLE status TIMEOUT 60)
endif()
set(failures "")
if(NOT status STREQUAL STATUS)
    string(APPEND failures "its status is '${status}', expected '${STATUS}'\n")
endif()
file(READ ${EXPECT} expected)
if(NOT output STREQUAL expected)
    file(WRITE ${WORK}/expected.txt "${expected}")
    file(WRITE ${output_file} "${output}")
    execute_process(COMMAND diff -u ${WORK}/expected.txt ${output_file} OUTPUT_VARIABLE diff)
    string(APPEND failures "its output is not ${EXPECT}:\n${diff}\n")
endif()
if(DEFINED STDERR)
    if(NOT errors MATCHES "${STDERR}")
        string(APPEND failures "its standard error does not match '${STDERR}':\n${errors}\n")
    endif()
elseif(NOT errors STREQUAL "")
    string(APPEND failures "it wrote on standard error:\n${errors}\n")
endif()
if(failures)
    message(FATAL_ERROR "${PROGRAM}:\n${failures}")
endif()
message(STATUS "${PROGRAM}: status ${status}, output as ${EXPECT}")
