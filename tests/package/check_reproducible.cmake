# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Packs again what the build tree FIRST packed, from a second build of the
# same sources at a longer path, in another time zone and at least two
# seconds later, and fails unless each package is byte for byte the same,
# naming those that are not: a build path, a time of day or a time zone that
# reaches a package shows here.
#
#   SOURCE    the source tree
#   PRESET    the configure preset that FIRST was configured with
#   WORK      scratch directory, made anew; the second build lies deep in it
#   PACKAGES  globs of the packages, relative to each build tree
#   CONFIGS   the CPack configuration files that the second build runs, in
#             the order given; none for what the build itself makes
#   CPACK     the cpack command
#   TARGET    when set, the target that the second build builds (all if not)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_logged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS SOURCE PRESET FIRST WORK PACKAGES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_reproducible: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
set(second ${WORK}/a-much-longer-path/to/the/second/build/tree)
# Another time zone than the first build's, far from UTC and from it.
if("$ENV{TZ}" STREQUAL "Pacific/Auckland")
    set(ENV{TZ} America/Los_Angeles)
else()
    set(ENV{TZ} Pacific/Auckland)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 2)
run_logged("configuring the second build" ${CMAKE_COMMAND} -S ${SOURCE} --preset ${PRESET} -B ${second})
set(target "")
if(DEFINED TARGET)
    set(target --target ${TARGET})
endif()
run_logged("the second build" ${CMAKE_COMMAND} --build ${second} ${target})
foreach(config IN LISTS CONFIGS)
    run_logged("packing the second build with ${config}" ${CMAKE_COMMAND} -E chdir ${second}
        ${CPACK} --config ${second}/${config})
endforeach()

set(different "")
set(names "")
list(REMOVE_ITEM PACKAGES "")
foreach(glob IN LISTS PACKAGES)
    one_file(first_package ${FIRST}/${glob})
    one_file(second_package ${second}/${glob})
    get_filename_component(name ${first_package} NAME)
    list(APPEND names ${name})
    file(SHA256 ${first_package} first_sum)
    file(SHA256 ${second_package} second_sum)
    if(NOT first_sum STREQUAL second_sum)
        file(SIZE ${first_package} first_size)
        file(SIZE ${second_package} second_size)
        string(APPEND different "  ${name}: ${first_sum} (${first_size} bytes) in ${FIRST}, "
            "${second_sum} (${second_size} bytes) in ${second}\n")
    endif()
endforeach()
if(different)
    message(FATAL_ERROR "packed again from a second build at another path, in the time zone $ENV{TZ}, "
        "these packages differ (diffoscope shows how):\n${different}")
endif()
list(JOIN names ", " names)
message(STATUS "${names}: byte for byte the same from a second build at another path, in the time zone "
    "$ENV{TZ}, seconds later")
