# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the file, unless the copies of facts that stand in the
# documents agree with their one home:
#   - the program's transcript, TRANSCRIPT: the fenced block of README that
#     starts with its first line and README's count of its bytes, and the .nf
#     block of the manual page's template MANUAL;
#   - the version, VERSION: CHANGELOG's first heading is "## Unreleased", and
#     its next the version's with the release day of CMAKELISTS,
#     "## VERSION - DAY"; no other document spells a version
#     of the project (an archive's name, a tag, a quoted version string), as
#     each writes VERSION or a pattern where the version goes: every Markdown
#     file of ROOT, outside build/, with README and HACKING where they say;
#   - the workflow presets of PRESETS (CMakePresets.json, and the files that it
#     includes): each has a row in HACKING's table of presets, and each
#     platform that they build for (a toolchain file, ARRAY_SEARCH_TRIPLE and
#     ARRAY_SEARCH_BOARD, as their configure presets set or inherit them) has a
#     row in the table of platforms of PLATFORMS (docs/platforms.md beside
#     README when it is not set) that names one of its presets;
#     neither table names a preset that is not a workflow preset.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS ROOT TRANSCRIPT README MANUAL CHANGELOG HACKING CMAKELISTS PRESETS VERSION)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_docs: ${var} is not set")
    endif()
endforeach()
if(NOT DEFINED PLATFORMS)
    get_filename_component(PLATFORMS ${README} DIRECTORY)
    set(PLATFORMS ${PLATFORMS}/docs/platforms.md)
endif()

set(failures "")
file(READ ${TRANSCRIPT} transcript)
string(REGEX MATCH "^[^\n]*" first_line "${transcript}")

file(READ ${README} readme)
string(REGEX MATCHALL "```\n${first_line}\n[^`]*```" blocks "${readme}")
list(LENGTH blocks count)
if(NOT count EQUAL 1)
    string(APPEND failures "${README}: ${count} fenced blocks start with \"${first_line}\", expected one\n")
elseif(NOT blocks STREQUAL "```\n${transcript}```")
    string(APPEND failures "${README}: the transcript differs from ${TRANSCRIPT}:\n${blocks}\n")
endif()

# The transcript's size, with one-byte newlines and with CR LF.
string(LENGTH "${transcript}" bytes)
string(REGEX MATCHALL "\n" newlines "${transcript}")
list(LENGTH newlines lines)
math(EXPR crlf_bytes "${bytes} + ${lines}")
string(REGEX REPLACE "[ \n]+" " " folded "${readme}")
if(NOT folded MATCHES "That is ${bytes} bytes; on Windows each newline is written as CR LF, ${crlf_bytes} bytes\\.")
    string(APPEND failures "${README}: does not say \"That is ${bytes} bytes; on Windows each newline is written"
        " as CR LF, ${crlf_bytes} bytes.\"\n")
endif()

file(READ ${MANUAL} manual)
if(NOT manual MATCHES "\n\\.nf\n(${first_line}\n[^.]*)\\.fi\n")
    string(APPEND failures "${MANUAL}: no .nf block starts with \"${first_line}\"\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL transcript)
    string(APPEND failures "${MANUAL}: the transcript differs from ${TRANSCRIPT}:\n${CMAKE_MATCH_1}\n")
endif()

# CHANGELOG: "## Unreleased" first, then the version's entry.
file(STRINGS ${CHANGELOG} entries REGEX "^## ")
list(APPEND entries "(none)" "(none)")
list(GET entries 0 first)
list(GET entries 1 second)
if(NOT first STREQUAL "## Unreleased")
    string(APPEND failures "${CHANGELOG}: the first heading is \"${first}\", not \"## Unreleased\"\n")
endif()
# The release's heading carries its day, ARRAY_SEARCH_RELEASE_DAY of CMAKELISTS.
file(STRINGS ${CMAKELISTS} day REGEX "^set\\(ARRAY_SEARCH_RELEASE_DAY ")
string(REGEX REPLACE "^set\\(ARRAY_SEARCH_RELEASE_DAY (.*)\\)$" "\\1" day "${day}")
if(NOT second STREQUAL "## ${VERSION} - ${day}")
    string(APPEND failures "${CHANGELOG}: the entry after \"## Unreleased\" is \"${second}\", not"
        " \"## ${VERSION} - ${day}\", the release and its day\n")
endif()

# No document spells a version of the project: a name of the project's, a
# shared library's file or a tag followed by a version, or a quoted one.
file(GLOB documents ${ROOT}/*.md ${ROOT}/*/*.md ${ROOT}/*/*/*.md ${ROOT}/*/*/*/*.md)
list(FILTER documents EXCLUDE REGEX "^${ROOT}/(build/|CHANGELOG\\.md$|README\\.md$|HACKING\\.md$)")
list(APPEND documents ${README} ${HACKING})
set(spelled "([Aa]rray[-_][Ss]earch[-_a-z0-9]*[- ]|\\.so\\.|(^|[^A-Za-z0-9_])v|\")[0-9]+\\.[0-9]+\\.[0-9]+")
foreach(document IN LISTS documents)
    file(READ ${document} text)
    string(REGEX MATCHALL "${spelled}" found "${text}")
    foreach(match IN LISTS found)
        string(STRIP "${match}" match)
        string(APPEND failures "${document}: \"${match}\" spells a version by hand; write VERSION, or a"
            " pattern such as array-search-*-Linux.tar.gz, where the version goes (this tree is ${VERSION})\n")
    endforeach()
endforeach()

# The presets: each configure preset's JSON, and each workflow preset's
# configure preset.
include(${CMAKE_CURRENT_LIST_DIR}/../support/presets.cmake)
array_search_read_presets(${PRESETS})

# Sets out to the backquoted names in cell number column (from 0) of each row
# of the table under the heading "## heading" of the file document.
function(table_names out document heading column)
    file(READ ${document} text)
    string(FIND "${text}" "\n## ${heading}\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${document}: no heading \"## ${heading}\"")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${text}" ${start} -1 section)
    string(FIND "${section}" "\n## " end)
    string(SUBSTRING "${section}" 0 ${end} section)
    # A semicolon in a cell would split its row in two.
    string(REPLACE ";" "," section "${section}")
    string(REGEX MATCHALL "\n\\|[^\n]*" rows "${section}")
    string(REPEAT "[^|]*\\|" ${column} before)
    set(names "")
    foreach(row IN LISTS rows)
        if(row MATCHES "^\n\\|${before}([^|]*)")
            string(REGEX MATCHALL "`[^`]+`" quoted "${CMAKE_MATCH_1}")
            string(REPLACE "`" "" quoted "${quoted}")
            list(APPEND names ${quoted})
        endif()
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Each workflow preset has a row in HACKING's table of presets.
table_names(hacking_presets ${HACKING} "Presets" 0)
foreach(name IN LISTS workflows)
    if(NOT name IN_LIST hacking_presets)
        string(APPEND failures "${HACKING}: the workflow preset ${name} has no row in the table of presets\n")
    endif()
endforeach()

# Each platform has a row in the table of platforms that names one of the
# presets that build for it; a platform is told by the toolchain file, the
# triple and the board of a workflow's configure preset.
table_names(platforms_presets ${PLATFORMS} "Platforms" 1)
set(platforms "")
foreach(name IN LISTS workflows)
    set(configure ${workflow_${name}})
    array_search_preset_value(toolchain ${configure} toolchainFile)
    string(REPLACE "\${sourceDir}/" "" toolchain "${toolchain}")
    array_search_preset_value(triple ${configure} cacheVariables ARRAY_SEARCH_TRIPLE)
    array_search_preset_value(board ${configure} cacheVariables ARRAY_SEARCH_BOARD)
    if(toolchain STREQUAL "")
        set(platform "the host")
    else()
        set(platform "${toolchain}")
    endif()
    if(NOT triple STREQUAL "")
        string(APPEND platform " with ARRAY_SEARCH_TRIPLE ${triple}")
    endif()
    if(NOT board STREQUAL "")
        string(APPEND platform " with ARRAY_SEARCH_BOARD ${board}")
    endif()
    string(MAKE_C_IDENTIFIER "${platform}" id)
    if(NOT DEFINED platform_${id})
        list(APPEND platforms ${id})
        set(platform_${id} "${platform}")
        set(presets_${id} "")
        set(row_${id} OFF)
    endif()
    list(APPEND presets_${id} ${name})
    if(name IN_LIST platforms_presets)
        set(row_${id} ON)
    endif()
endforeach()
foreach(id IN LISTS platforms)
    if(NOT row_${id})
        list(JOIN presets_${id} ", " presets)
        string(APPEND failures "${PLATFORMS}: no row of the table of platforms names a preset that builds for "
            "${platform_${id}} (${presets})\n")
    endif()
endforeach()

# Neither table names a preset that is gone.
set(platforms_table platforms)
set(hacking_table presets)
foreach(document IN ITEMS platforms hacking)
    foreach(name IN LISTS ${document}_presets)
        if(NOT name IN_LIST workflows)
            string(TOUPPER ${document} path)
            string(APPEND failures "${${path}}: the table of ${${document}_table} names ${name}, "
                "which is no workflow preset\n")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH workflows workflow_count)
list(LENGTH platforms platform_count)
list(LENGTH documents document_count)
message(STATUS "the README's and the manual page's transcripts, ${document_count} documents without a version, and the rows of "
    "${workflow_count} workflow presets and ${platform_count} platforms agree")
