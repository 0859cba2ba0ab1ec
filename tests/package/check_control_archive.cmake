# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks the control archive of the one Debian package that the glob PACKAGE
# matches, every member whole, as Debian's tools read it. Fails, naming each
# difference:
#   - it holds exactly the files CONTROL_FILES (separated by commas), so no
#     maintainer script;
#   - md5sums lists exactly the package's regular files, each with the MD5
#     of its bytes;
#   - triggers, where there is one, asks for ldconfig and nothing else;
#   - shlibs, where there is one, reads exactly SHLIBS;
#   - symbols, where there is one: its first line names the SONAME of the
#     library LIBRARY (a path in the package), this package and #MINVER#; its
#     one field is Build-Depends-Package, naming DEV_PACKAGE; each symbol's
#     minimum version is the first release of its version node's minor
#     version (a node N_1.2 gives 1.2.0), and none is later than this
#     package's version; and the symbols are exactly those, with their
#     versions, that LIBRARY exports, as dpkg-gensymbols -c4 compares them.
# The control file's own fields are check_package.cmake's.
#
#   WORK           scratch directory, made anew
#   PLANT_CONTROL  when set, a control file of that name (a postinst that
#                  calls ldconfig) added to the unpacked package before the
#                  checks, so that a test can show them refusing it
#   DROP_SYMBOL    when set, the line of that symbol left out of the unpacked
#                  symbols file, for the same purpose
#   EDIT           when set, "FILE|REGEX|REPLACEMENT": the control file FILE
#                  edited so, for the same purpose
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS PACKAGE CONTROL_FILES WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_control_archive: ${var} is not set")
    endif()
endforeach()
one_file(package ${PACKAGE})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(root ${WORK}/root)
run_logged("unpacking ${package}" dpkg-deb -R ${package} ${root})
run_logged("reading ${package}" dpkg-deb -f ${package} Package Version)
string(REGEX MATCH "Package: ([^\n]+)" _ "${log}")
set(name ${CMAKE_MATCH_1})
string(REGEX MATCH "Version: ([^\n]+)" _ "${log}")
set(version ${CMAKE_MATCH_1})

set(control ${root}/DEBIAN)
if(DEFINED PLANT_CONTROL)
    file(WRITE ${control}/${PLANT_CONTROL} "#!/bin/sh\nset -e\nldconfig\n")
endif()
if(DEFINED DROP_SYMBOL)
    file(STRINGS ${control}/symbols lines)
    list(FILTER lines EXCLUDE REGEX "^ ${DROP_SYMBOL}@")
    list(JOIN lines "\n" lines)
    file(WRITE ${control}/symbols "${lines}\n")
endif()
if(DEFINED EDIT)
    if(NOT EDIT MATCHES "^([^|]+)\\|([^|]+)\\|([^|]*)$")
        message(FATAL_ERROR "check_control_archive: EDIT '${EDIT}' is not FILE|REGEX|REPLACEMENT")
    endif()
    set(edited ${control}/${CMAKE_MATCH_1})
    set(replacement "${CMAKE_MATCH_3}")
    set(regex "${CMAKE_MATCH_2}")
    file(READ ${edited} text)
    string(REGEX REPLACE "${regex}" "${replacement}" changed "${text}")
    if(changed STREQUAL text)
        message(FATAL_ERROR "check_control_archive: EDIT '${EDIT}' changed nothing")
    endif()
    file(WRITE ${edited} "${changed}")
endif()

file(GLOB members RELATIVE ${control} ${control}/*)
string(REPLACE "," ";" expected "${CONTROL_FILES}")
compare_sets(WHAT "the control archive of ${package}" ACTUAL ${members} EXPECTED ${expected})
set(checked "exactly the control files ${CONTROL_FILES}")

# md5sums: "MD5  path" a line, for each regular file of the data, links and
# directories left out.
file(GLOB_RECURSE data LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(FILTER data EXCLUDE REGEX "^DEBIAN/")
set(regular "")
foreach(path IN LISTS data)
    if(NOT IS_SYMLINK ${root}/${path})
        list(APPEND regular ${path})
    endif()
endforeach()
file(STRINGS ${control}/md5sums lines)
set(listed "")
set(wrong "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
        string(APPEND wrong "  the line \"${line}\" is not \"MD5  path\"\n")
        continue()
    endif()
    set(sum ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    list(APPEND listed ${path})
    if(EXISTS ${root}/${path} AND NOT IS_SYMLINK ${root}/${path})
        file(MD5 ${root}/${path} actual)
        if(NOT actual STREQUAL sum)
            string(APPEND wrong "  ${path}: ${sum}, but its bytes give ${actual}\n")
        endif()
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "the md5sums of ${package} do not match its data:\n${wrong}")
endif()
compare_sets(WHAT "the files that the md5sums of ${package} list" ACTUAL ${listed} EXPECTED ${regular})
list(LENGTH regular count)
string(APPEND checked ", md5sums matching its ${count} files")

if(EXISTS ${control}/triggers)
    file(READ ${control}/triggers triggers)
    if(NOT triggers STREQUAL "activate-noawait ldconfig\n")
        message(FATAL_ERROR "the triggers file of ${package} does not read \"activate-noawait ldconfig\":\n${triggers}")
    endif()
    string(APPEND checked ", an ldconfig trigger")
endif()

if(EXISTS ${control}/shlibs)
    file(READ ${control}/shlibs shlibs)
    if(NOT shlibs STREQUAL "${SHLIBS}\n")
        message(FATAL_ERROR "the shlibs file of ${package} reads:\n${shlibs}expected exactly:\n${SHLIBS}\n")
    endif()
    string(APPEND checked ", shlibs \"${SHLIBS}\"")
endif()

if(EXISTS ${control}/symbols)
    foreach(var IN ITEMS LIBRARY DEV_PACKAGE)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "check_control_archive: ${var} is not set, and ${package} has a symbols file")
        endif()
    endforeach()
    run_logged("reading the dynamic section of ${LIBRARY}" readelf -d ${root}/${LIBRARY})
    if(NOT log MATCHES "Library soname: \\[([A-Za-z0-9_.+-]+)\\]")
        message(FATAL_ERROR "${LIBRARY} in ${package} has no SONAME:\n${log}")
    endif()
    set(soname ${CMAKE_MATCH_1})
    file(STRINGS ${control}/symbols lines)
    set(wrong "")
    set(fields "")
    list(POP_FRONT lines first)
    if(NOT first STREQUAL "${soname} ${name} #MINVER#")
        string(APPEND wrong "  its first line is \"${first}\", expected \"${soname} ${name} #MINVER#\"\n")
    endif()
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\* ([A-Za-z-]+): (.*)$")
            list(APPEND fields ${CMAKE_MATCH_1})
            if(NOT CMAKE_MATCH_1 STREQUAL "Build-Depends-Package")
                string(APPEND wrong "  the field ${CMAKE_MATCH_1}, expected Build-Depends-Package alone\n")
            elseif(NOT CMAKE_MATCH_2 STREQUAL DEV_PACKAGE)
                string(APPEND wrong "  Build-Depends-Package: ${CMAKE_MATCH_2}, expected ${DEV_PACKAGE}, "
                    "the development package\n")
            endif()
        elseif(line MATCHES "^ ([^ @]+)@([^ ]*_([0-9]+)\\.([0-9]+)) ([^ ]+)$")
            set(symbol "${CMAKE_MATCH_1}@${CMAKE_MATCH_2}")
            set(first_release "${CMAKE_MATCH_3}.${CMAKE_MATCH_4}.0")
            set(minimum ${CMAKE_MATCH_5})
            if(NOT minimum STREQUAL first_release)
                string(APPEND wrong "  ${symbol}: minimum version ${minimum}, expected ${first_release}, "
                    "the first release of its node\n")
            endif()
            execute_process(COMMAND dpkg --compare-versions ${minimum} le ${version} RESULT_VARIABLE later)
            if(NOT later EQUAL 0)
                string(APPEND wrong "  ${symbol}: minimum version ${minimum}, later than this package's ${version}\n")
            endif()
        else()
            string(APPEND wrong "  the line \"${line}\" is neither a field nor \" symbol@NODE_M.N version\"\n")
        endif()
    endforeach()
    if(NOT "Build-Depends-Package" IN_LIST fields)
        string(APPEND wrong "  no Build-Depends-Package field\n")
    endif()
    if(wrong)
        file(READ ${control}/symbols text)
        message(FATAL_ERROR "the symbols file of ${package} is not the one expected:\n${wrong}It reads:\n${text}")
    endif()
    execute_process(
        COMMAND dpkg-gensymbols -p${name} -v${version} -P${root} -e${root}/${LIBRARY}
            -I${control}/symbols -O${WORK}/symbols.made -c4
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the symbols file of ${package} does not match what ${LIBRARY} exports "
            "(dpkg-gensymbols -c4 exited ${status}):\n${report}")
    endif()
    list(LENGTH lines count)
    math(EXPR count "${count} - 1")
    string(APPEND checked ", and a symbols file for ${soname} whose ${count} symbols, each of the version "
        "that first had it, are exactly those that ${LIBRARY} exports")
endif()
message(STATUS "${package}: ${checked}")
