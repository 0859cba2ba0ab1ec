# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the file, unless the copies of facts that stand in the
# documents agree with their one home:
#   - the program's transcript, TRANSCRIPT: the fenced block of README that
#     starts with its first line, and README's count of its bytes;
#   - the version, VERSION: CHANGELOG's first heading is "## Unreleased", and
#     its next the version's with the release day of CMAKELISTS,
#     "## VERSION - DAY"; no other document spells a version
#     of the project (an archive's name, a tag, a quoted version string), as
#     each writes VERSION or a pattern where the version goes: every Markdown
#     file of ROOT, outside build/, with README and HACKING where they say.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS ROOT TRANSCRIPT README CHANGELOG HACKING CMAKELISTS VERSION)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_docs: ${var} is not set")
    endif()
endforeach()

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

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH documents document_count)
message(STATUS "the README's transcript and its size, the CHANGELOG's headings and ${document_count} documents"
    " without a version agree with their homes")
