# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the bill of materials DOCUMENT, the SPDX document that the source
# archive carries: it lists exactly the files of the git checkout SOURCE that
# git tracks or would track, less the three that reuse keeps for itself
# (LICENSE, the texts in LICENSES/ and .reuse/dep5), each with a license of
# LICENSES/; its name is NAME, its namespace NAMESPACE and its date DATE
# (seconds since the epoch); and, when ARCHIVE is set, that source archive
# holds the same bytes at its top as NAME.spdx. Fails, naming each difference.
#
#   DROP       when set, the entry of that file is left out of the document
#              first, so that a test can show the check refusing it
#   UNLICENSE  when set, the license of that file is taken out of it first,
#              for the same purpose
#   PACKED_WITH_ENVIRONMENT  when ON, DOCUMENT is the one that this build
#              packed, dated SOURCE_DATE_EPOCH when the environment sets it,
#              as CPack took it: that date is expected then instead of DATE
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS DOCUMENT SOURCE NAME NAMESPACE DATE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_spdx: ${var} is not set")
    endif()
endforeach()
if(NOT EXISTS ${DOCUMENT})
    message(FATAL_ERROR "${DOCUMENT} is missing: pack the source archive first (cpack --preset package-source)")
endif()
file(READ ${DOCUMENT} document)

if(DEFINED ARCHIVE)
    set(work ${DOCUMENT}.unpacked)
    file(REMOVE_RECURSE ${work})
    file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${work} PATTERNS */${NAME}.spdx)
    file(GLOB packed ${work}/*/${NAME}.spdx)
    if(NOT packed)
        message(FATAL_ERROR "${ARCHIVE} holds no ${NAME}.spdx at its top")
    endif()
    file(READ ${packed} packed_document)
    if(NOT packed_document STREQUAL document)
        message(FATAL_ERROR "the ${NAME}.spdx of ${ARCHIVE} is not ${DOCUMENT}: they were not made by one cpack run")
    endif()
endif()

# The document's own lines.
if(PACKED_WITH_ENVIRONMENT AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    message(STATUS "SOURCE_DATE_EPOCH is set, $ENV{SOURCE_DATE_EPOCH}: the date expected instead of ${DATE}")
    set(DATE "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${DATE})
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved}")
set(wrong "")
set(fields DocumentName DocumentNamespace Created)
set(values ${NAME} ${NAMESPACE} ${created})
foreach(field value IN ZIP_LISTS fields values)
    if(NOT document MATCHES "\n${field}: ([^\n]*)\n")
        string(APPEND wrong "  ${field}: absent, expected ${value}\n")
    elseif(NOT CMAKE_MATCH_1 STREQUAL value)
        string(APPEND wrong "  ${field}: ${CMAKE_MATCH_1}, expected ${value}\n")
    endif()
endforeach()

# One entry a file: "FileName: ./path", then its fields up to a blank line;
# a file may name several licenses, each on a LicenseInfoInFile line.
file(GLOB licenses RELATIVE ${SOURCE}/LICENSES ${SOURCE}/LICENSES/*.txt)
list(TRANSFORM licenses REPLACE "\\.txt$" "")
string(REGEX MATCHALL "FileName: [^\n]*\n([^\n]+\n)*" entries "${document}")
set(listed "")
foreach(entry IN LISTS entries)
    string(REGEX MATCH "^FileName: \\./([^\n]*)" _ "${entry}")
    set(path "${CMAKE_MATCH_1}")
    if(path STREQUAL DROP)
        continue()
    endif()
    list(APPEND listed "${path}")
    if(path STREQUAL UNLICENSE)
        string(REGEX REPLACE "\nLicenseInfoInFile: [^\n]*" "" entry "${entry}")
    endif()
    string(REGEX MATCHALL "\nLicenseInfoInFile: [^\n]*" named "${entry}")
    list(TRANSFORM named REPLACE "^\nLicenseInfoInFile: " "")
    if(NOT named)
        string(APPEND wrong "  ${path}: no license\n")
    endif()
    foreach(license IN LISTS named)
        if(NOT license IN_LIST licenses)
            string(APPEND wrong "  ${path}: the license ${license}, which LICENSES/ does not hold\n")
        endif()
    endforeach()
endforeach()
if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "the bill of materials ${DOCUMENT} is wrong:\n${wrong}")
endif()

tracked_files(tracked ${SOURCE})
list(FILTER tracked EXCLUDE REGEX "^(LICENSE|LICENSES/.*|\\.reuse/dep5)$")
compare_sets(WHAT "the files that the bill of materials ${DOCUMENT} lists" ACTUAL ${listed} EXPECTED ${tracked})
list(LENGTH listed count)
message(STATUS "${DOCUMENT}: ${NAME}, dated ${created}, lists the ${count} files expected, each with its license")
