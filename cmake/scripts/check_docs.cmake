# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming the file, unless the copies of facts that stand in the
# documents agree with their one home:
#   - the program's transcript, TRANSCRIPT: the fenced block of README that
#     starts with its first line and README's count of its bytes, and the .nf
#     block of the manual page MANUAL;
#   - the version, VERSION (project(VERSION)): the version macros of the
#     module's header HEADER, the manual page's header, the top entry of
#     CHANGELOG, and what README and HACKING name of it;
#   - the release date, RELEASE_DATE: the date beside it in CMAKELISTS, and the
#     manual page's;
#   - the options of CMAKELISTS: each has a row in HACKING's table.
cmake_minimum_required(VERSION 3.25)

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

# What README and HACKING name of the version: a release tag, an archive's
# name (the Arduino library's .zip's too), find_package's version (its first
# two parts), the version string, the shared library's SONAME (the major
# part). Each pattern's first group is the version named.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" major_minor "${VERSION}")
set(major ${CMAKE_MATCH_1})
set(patterns "GIT_TAG v([0-9.]+)" "`v([0-9.]+)` is the tag" "git tag -a v([0-9.]+)" "\"array_search ([0-9.]+)\""
    "array-search-([0-9.]+[0-9])" "array-search-arduino-([0-9.]+[0-9])"
    "find_package\\(ArraySearch ([0-9.]+)" "\\(\"([0-9.]+)\"\\)"
    "libarray_search\\.so\\.([0-9]+(\\.[0-9]+)*)")
set(named 0)
foreach(document IN ITEMS ${README} ${HACKING})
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

# Every option() of CMAKELISTS stands in HACKING's table of options.
string(REGEX MATCHALL "option\\(([A-Z_]+)" options "${cmakelists}")
foreach(option IN LISTS options)
    string(REGEX REPLACE "^option\\(" "" option "${option}")
    file(READ ${HACKING} hacking)
    if(NOT hacking MATCHES "\n\\|[^\n]*`${option}`")
        string(APPEND failures "${HACKING}: the option ${option} has no row in the table of options\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the README's and the manual page's transcripts, and ${named} versions, agree")
