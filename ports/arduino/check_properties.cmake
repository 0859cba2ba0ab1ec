# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each rule broken, unless the library.properties of the Arduino
# library folder LIBRARY keeps the rules of the library format 1.5:
#   - the required fields are there, each with a value;
#   - the name starts with a letter or digit, holds only letters, digits,
#     spaces, underscores, dots and dashes, and is at most 63 characters long;
#   - the version is a semantic version;
#   - the category is one of the format's;
#   - the url is an http or https URL with a host name;
#   - architectures is *, or each of its entries is an architecture folder of
#     the hardware tree HARDWARE (HARDWARE/VENDOR/ARCHITECTURE/boards.txt);
#   - each header that includes names is a file of the library's src/;
#   - each field that EXPECT_FIELDS names has exactly the value given there;
#   - the whole text is that of the file EXPECTED, when it is set.
#
#   EXPECT_FIELDS  when set, "key=value|key=value...": the project's own values
#   TEMPLATE       when set, the file library.properties.in, configured anew
#                  in WORK with PROJECT_VERSION and ARRAY_SEARCH_MAINTAINER,
#                  is checked in place of LIBRARY's own library.properties, so
#                  that a test can show that its version follows the project's
#   TYPED_VERSION  when set, with TEMPLATE, the template's reference to the
#                  project's version replaced by this version, typed in
#   EXPECTED       when set, the file library.properties.expected, configured
#                  in WORK with PROJECT_VERSION and ARRAY_SEARCH_MAINTAINER:
#                  the text expected, line by line
#   DROP  when set, the field that is taken out of the text before the check
#   SET   when set, "key=value": that field's line is set to that value first
#         (added at the end when there is none)
# so that a test can show the check refusing a broken file.
cmake_minimum_required(VERSION 3.25)

set(file ${LIBRARY}/library.properties)
if(DEFINED TEMPLATE)
    file(READ ${TEMPLATE} template)
    if(DEFINED TYPED_VERSION)
        string(REPLACE "@PROJECT_VERSION@" "${TYPED_VERSION}" template "${template}")
    endif()
    set(file ${WORK}/library.properties)
    file(REMOVE_RECURSE ${WORK})
    file(CONFIGURE OUTPUT ${file} CONTENT "${template}" @ONLY)
endif()
if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} does not exist")
endif()
# A semicolon would split a line in two lists' items: the file must hold none.
file(READ ${file} text)
if(text MATCHES ";")
    message(FATAL_ERROR "${file} holds a semicolon, which this check cannot read")
endif()
file(STRINGS ${file} lines)

# The edits of DROP and SET are made to the lines, which every rule below
# reads.
if(DEFINED DROP)
    list(FILTER lines EXCLUDE REGEX "^[ \t]*${DROP}[ \t]*=")
endif()
if(DEFINED SET)
    if(NOT SET MATCHES "^([^=]+)=(.*)$")
        message(FATAL_ERROR "check_properties: SET '${SET}' is not key=value")
    endif()
    set(set_key "${CMAKE_MATCH_1}")
    set(edited "")
    set(found OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*${set_key}[ \t]*=")
            set(line "${SET}")
            set(found ON)
        endif()
        list(APPEND edited "${line}")
    endforeach()
    if(NOT found)
        list(APPEND edited "${SET}")
    endif()
    set(lines "${edited}")
endif()

set(failures "")
set(keys "")
# Comments and lines without = say nothing.
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#" OR NOT line MATCHES "^[ \t]*([^ \t=]+)[ \t]*=[ \t]*(.*)$")
        continue()
    endif()
    list(APPEND keys ${CMAKE_MATCH_1})
    set(field_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

foreach(key IN ITEMS name version author maintainer sentence paragraph category url architectures)
    if(NOT key IN_LIST keys)
        string(APPEND failures "lacks the required field ${key}\n")
    elseif(field_${key} STREQUAL "")
        string(APPEND failures "the required field ${key} is empty\n")
    endif()
endforeach()

if(DEFINED field_name)
    string(LENGTH "${field_name}" length)
    if(NOT field_name MATCHES "^[A-Za-z0-9][A-Za-z0-9 _.-]*$")
        string(REGEX REPLACE "[A-Za-z0-9 _.-]" "" forbidden "${field_name}")
        string(APPEND failures "the name \"${field_name}\" must start with a letter or digit and hold only"
            " letters, digits, spaces, underscores, dots and dashes; it holds \"${forbidden}\"\n")
    elseif(length GREATER 63)
        string(APPEND failures "the name \"${field_name}\" is ${length} characters long, more than 63\n")
    endif()
endif()

# MAJOR.MINOR.PATCH without leading zeros, then an optional pre-release and
# build metadata.
set(number_part "(0|[1-9][0-9]*)")
set(identifiers "[0-9A-Za-z-]+(\\.[0-9A-Za-z-]+)*")
if(DEFINED field_version AND NOT field_version MATCHES
        "^${number_part}\\.${number_part}\\.${number_part}(-${identifiers})?(\\+${identifiers})?$")
    string(APPEND failures "the version \"${field_version}\" is not a semantic version (MAJOR.MINOR.PATCH)\n")
endif()

set(categories "Display" "Communication" "Signal Input/Output" "Sensors" "Device Control" "Timing"
    "Data Storage" "Data Processing" "Other")
if(DEFINED field_category AND NOT field_category IN_LIST categories)
    list(JOIN categories ", " shown)
    string(APPEND failures "the category \"${field_category}\" is not one of: ${shown}\n")
endif()

if(DEFINED field_architectures AND NOT field_architectures STREQUAL "*")
    file(GLOB boards LIST_DIRECTORIES false ${HARDWARE}/*/*/boards.txt)
    set(known "")
    foreach(board IN LISTS boards)
        get_filename_component(dir ${board} DIRECTORY)
        get_filename_component(architecture ${dir} NAME)
        list(APPEND known ${architecture})
    endforeach()
    string(REPLACE "," ";" architectures "${field_architectures}")
    foreach(architecture IN LISTS architectures)
        string(STRIP "${architecture}" architecture)
        if(NOT architecture IN_LIST known)
            string(APPEND failures "the architecture \"${architecture}\" is not * nor an architecture folder"
                " of ${HARDWARE} (${known})\n")
        endif()
    endforeach()
endif()

if(DEFINED field_url AND NOT field_url MATCHES
        "^https?://[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*(:[0-9]+)?(/[^ ]*)?$")
    string(APPEND failures "the url \"${field_url}\" is not an http or https URL with a host name\n")
endif()

if(DEFINED field_includes)
    string(REPLACE "," ";" headers "${field_includes}")
    foreach(header IN LISTS headers)
        string(STRIP "${header}" header)
        if(NOT EXISTS ${LIBRARY}/src/${header} OR IS_DIRECTORY ${LIBRARY}/src/${header})
            string(APPEND failures "includes names ${header}, which is not a file of ${LIBRARY}/src\n")
        endif()
    endforeach()
endif()

string(REPLACE "|" ";" expected_fields "${EXPECT_FIELDS}")
foreach(entry IN LISTS expected_fields)
    if(NOT entry MATCHES "^([^=]+)=(.*)$")
        message(FATAL_ERROR "check_properties: EXPECT_FIELDS entry '${entry}' is not key=value")
    endif()
    if(NOT DEFINED field_${CMAKE_MATCH_1})
        string(APPEND failures "lacks the field ${CMAKE_MATCH_1}, expected \"${CMAKE_MATCH_2}\"\n")
    elseif(NOT field_${CMAKE_MATCH_1} STREQUAL CMAKE_MATCH_2)
        string(APPEND failures "the field ${CMAKE_MATCH_1} is \"${field_${CMAKE_MATCH_1}}\", "
            "expected the project's \"${CMAKE_MATCH_2}\"\n")
    endif()
endforeach()

# The whole text, line by line, against the expected file: a field changed
# within the rules (another category, another sentence) differs from it.
if(DEFINED EXPECTED)
    if(NOT DEFINED WORK)
        message(FATAL_ERROR "check_properties: EXPECTED needs WORK, where it is configured")
    endif()
    set(expected_file ${WORK}/library.properties.expected)
    configure_file(${EXPECTED} ${expected_file} @ONLY)
    file(STRINGS ${expected_file} expected_lines)
    list(LENGTH lines actual_count)
    list(LENGTH expected_lines expected_count)
    set(differences "")
    set(line_number 0)
    while(line_number LESS actual_count OR line_number LESS expected_count)
        set(actual_line "(no line)")
        set(expected_line "(no line)")
        if(line_number LESS actual_count)
            list(GET lines ${line_number} actual_line)
        endif()
        if(line_number LESS expected_count)
            list(GET expected_lines ${line_number} expected_line)
        endif()
        math(EXPR line_number "${line_number} + 1")
        if(NOT actual_line STREQUAL expected_line)
            string(APPEND differences "  line ${line_number}: \"${actual_line}\", expected \"${expected_line}\"\n")
        endif()
    endwhile()
    if(differences)
        string(APPEND failures "is not the text of ${EXPECTED} (${actual_count} lines, ${expected_count} expected):\n"
            "${differences}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${file}:\n${failures}")
endif()
list(LENGTH keys count)
message(STATUS "${file}: ${count} fields, the library format's rules kept")
