# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails, naming each member and its date, unless every member of each package
# carries the time DATE (seconds since the epoch): each file and directory of
# a .tar.gz or a .zip; of a .deb, its three ar members and everything in its
# control and data archives. Members are read unpacked, with their times kept.
#
#   PACKAGES  globs of the packages, one package each, relative to DIR
#   DIR       the directory that holds them
#   WORK      scratch directory, made anew
#   PACKED_WITH_ENVIRONMENT  when ON, the packages are the ones that this
#             build packed, whose date is SOURCE_DATE_EPOCH when the
#             environment sets it, as CPack took it: that date is expected
#             then, and DATE (the release date) only when it is unset
#   REPACK    when set, the CPack configuration files that pack them: each is
#             run again first, with SOURCE_DATE_EPOCH=DATE in the environment,
#             into WORK/packages, and the packages that it made there are
#             checked instead; CPACK is the cpack command
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS PACKAGES DIR DATE WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_dates: ${var} is not set")
    endif()
endforeach()
# A .zip's local times are taken in UTC, as CPack writes them
# (cmake/cpack_config.cmake).
set(ENV{TZ} UTC)
file(REMOVE_RECURSE ${WORK})

# Sets VAR to the time T (seconds since the epoch) as a UTC date and time.
function(utc_date var t)
    # string(TIMESTAMP) gives the time SOURCE_DATE_EPOCH says, when it is set.
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${t})
    string(TIMESTAMP date "%Y-%m-%d %H:%M:%S UTC" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${var} "${date}" PARENT_SCOPE)
endfunction()

# Unpacks ARCHIVE into DEST, adds its members to the caller's `count`, and
# those whose time is not DATE to its `wrong_count` and, the first twenty,
# each after LABEL, to its `wrong`; the members of a .deb's own archives are
# checked in turn.
function(check_members archive dest label)
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${dest})
    run_logged("listing ${archive}" ${CMAKE_COMMAND} -E tar tf ${archive})
    string(REPLACE "\n" ";" members "${log}")
    list(FILTER members EXCLUDE REGEX "^$")
    foreach(member IN LISTS members)
        set(path ${dest}/${member})
        # Unpacking cannot give a symbolic link its own time; its target is a
        # member of its own.
        if(IS_SYMLINK ${path})
            continue()
        endif()
        math(EXPR count "${count} + 1")
        file(TIMESTAMP ${path} t "%s" UTC)
        if(NOT t STREQUAL "${DATE}")
            math(EXPR wrong_count "${wrong_count} + 1")
            if(t STREQUAL "")
                set(date "not unpacked")
            else()
                utc_date(date ${t})
                set(date "${t} (${date})")
            endif()
            if(wrong_count LESS_EQUAL 20)
                string(APPEND wrong "  ${label}${member}: ${date}\n")
            endif()
        endif()
        if(archive MATCHES "\\.deb$" AND member MATCHES "^(control|data)\\.tar")
            check_members(${path} ${dest}.${CMAKE_MATCH_1} "${label}${member}: ")
        endif()
    endforeach()
    set(wrong "${wrong}" PARENT_SCOPE)
    set(wrong_count ${wrong_count} PARENT_SCOPE)
    set(count ${count} PARENT_SCOPE)
endfunction()

if(PACKED_WITH_ENVIRONMENT AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    message(STATUS "SOURCE_DATE_EPOCH is set, $ENV{SOURCE_DATE_EPOCH}: the date expected instead of ${DATE}")
    set(DATE "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(DEFINED REPACK)
    set(DIR ${WORK}/packages)
    foreach(config IN LISTS REPACK)
        run_logged("packing with ${config} and SOURCE_DATE_EPOCH=${DATE}"
            ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DATE} ${CPACK} --config ${config} -B ${DIR})
    endforeach()
endif()

utc_date(expected ${DATE})
set(wrong "")
set(wrong_count 0)
set(count 0)
set(checked "")
set(i 0)
foreach(glob IN LISTS PACKAGES)
    one_file(package ${DIR}/${glob})
    math(EXPR i "${i} + 1")
    get_filename_component(name ${package} NAME)
    check_members(${package} ${WORK}/${i} "${name}: ")
    list(APPEND checked ${name})
endforeach()
list(JOIN checked ", " checked)
if(wrong_count GREATER 0)
    if(wrong_count GREATER 20)
        math(EXPR more "${wrong_count} - 20")
        string(APPEND wrong "  and ${more} more\n")
    endif()
    set(where "in ${DIR}")
    if(DEFINED REPACK)
        set(where "packed again with SOURCE_DATE_EPOCH=${DATE} in ${DIR}")
    endif()
    message(FATAL_ERROR "${wrong_count} of the ${count} members of ${checked} (${where}) are not dated "
        "${DATE} (${expected}):\n${wrong}")
endif()
message(STATUS "all ${count} members of ${checked} are dated ${DATE} (${expected})")
