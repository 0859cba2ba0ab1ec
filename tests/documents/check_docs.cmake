# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the file, unless the copies of facts that stand in the
# documents agree with their one home:
#   - the program's transcript, TRANSCRIPT: the fenced block of README that
#     starts with its first line and README's count of its bytes, and the .nf
#     block of the manual page MANUAL;
#   - the version, VERSION (project(VERSION)): the version macros of the
#     module's header HEADER, the manual page's header, the top entry of
#     CHANGELOG, and what README, HACKING, PLATFORMS and the other DOCUMENTS
#     (separated by commas, when set) name of it;
#   - the release date, RELEASE_DATE: the date beside it in CMAKELISTS, and the
#     manual page's;
#   - the workflow presets of PRESETS (CMakePresets.json, and the files that it
#     includes): each has a row in HACKING's table of presets, and each
#     platform that they build for (a toolchain file, ARRAY_SEARCH_TRIPLE and
#     ARRAY_SEARCH_BOARD, as their configure presets set or inherit them) has a
#     row in the table of platforms of PLATFORMS (docs/platforms.md beside
#     README when it is not set) that names one of its presets;
#     neither table names a preset that is not a workflow preset.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS TRANSCRIPT README MANUAL CHANGELOG HEADER HACKING CMAKELISTS PRESETS VERSION RELEASE_DATE)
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
if(NOT manual MATCHES "\n\\.TH [^\n]*\"array_search ([^\"]*)\"")
    string(APPEND failures "${MANUAL}: the .TH line names no \"array_search VERSION\"\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${MANUAL}: the .TH line names version ${CMAKE_MATCH_1}, not ${VERSION}\n")
endif()

string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
file(READ ${HEADER} header)
set(macros MAJOR MINOR PATCH "")
set(values ${major} ${minor} ${patch} "\"${VERSION}\"")
foreach(macro value IN ZIP_LISTS macros values)
    set(name ARRAY_SEARCH_VERSION)
    if(macro)
        string(APPEND name _${macro})
    endif()
    if(NOT header MATCHES "\n#define ${name} ([^\n]*)\n")
        string(APPEND failures "${HEADER}: no #define ${name}\n")
    elseif(NOT CMAKE_MATCH_1 STREQUAL value)
        string(APPEND failures "${HEADER}: ${name} is ${CMAKE_MATCH_1}, not ${value}\n")
    endif()
endforeach()

file(STRINGS ${CHANGELOG} entries REGEX "^## ")
list(GET entries 0 top)
if(NOT top STREQUAL "## ${VERSION}")
    string(APPEND failures "${CHANGELOG}: the top entry is \"${top}\", not \"## ${VERSION}\"\n")
endif()

# What README, HACKING and the DOCUMENTS (separated by commas, when set) name of the
# version, as version_patterns.cmake
# finds it: the whole version, its first two parts or its major part.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" major_minor "${VERSION}")
set(major ${CMAKE_MATCH_1})
include(${CMAKE_CURRENT_LIST_DIR}/version_patterns.cmake)
set(named 0)
string(REPLACE "," ";" documents "${DOCUMENTS}")
foreach(document IN ITEMS ${README} ${HACKING} ${PLATFORMS} ${documents})
    file(READ ${document} text)
    foreach(pattern IN LISTS patterns)
        string(REGEX MATCHALL "${pattern}" found "${text}")
        foreach(match IN LISTS found)
            string(REGEX MATCH "${pattern}" match "${match}")
            math(EXPR named "${named} + 1")
            if(NOT CMAKE_MATCH_1 STREQUAL VERSION AND NOT CMAKE_MATCH_1 STREQUAL major_minor
                    AND NOT CMAKE_MATCH_1 STREQUAL major)
                string(APPEND failures "${document}: \"${match}\" names version ${CMAKE_MATCH_1}, not ${VERSION}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(named EQUAL 0)
    string(APPEND failures "${README} names the version nowhere that this check looks\n")
endif()

# The release date, RELEASE_DATE in seconds since the epoch: the date beside
# it in CMAKELISTS, and the manual page's.
set(ENV{SOURCE_DATE_EPOCH} ${RELEASE_DATE})
string(TIMESTAMP date "%Y-%m-%d" UTC)
file(READ ${CMAKELISTS} cmakelists)
if(NOT cmakelists MATCHES "\\(${date}\\):\n[^\n]*\n[^\n]*\nset\\(ARRAY_SEARCH_RELEASE_DATE ${RELEASE_DATE}\\)")
    string(APPEND failures "${CMAKELISTS}: the comment above ARRAY_SEARCH_RELEASE_DATE does not name ${date}\n")
endif()
if(NOT manual MATCHES "\n\\.TH [^ ]+ [0-9]+ ${date} ")
    string(APPEND failures "${MANUAL}: the .TH line is not dated ${date}, the release date\n")
endif()

# The presets: each configure preset's JSON, and each workflow preset's
# configure preset.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/presets.cmake)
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
message(STATUS "the README's and the manual page's transcripts, ${named} versions, and the rows of "
    "${workflow_count} workflow presets and ${platform_count} platforms agree")
