# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Checks that a package run of this build leaves no package of another
# version in its package directory: for each CPack configuration of CONFIGS
# (the build's CPackConfig.cmake, which packs the Debian packages, and
# CPackSourceConfig.cmake, the source archive), reads it as cpack does, plants
# in an empty directory WORK/NAME the files of this version and of others that
# a run would leave, and files that are no package of the run, points the
# configuration's package directory there, and reads its project file
# (cmake/cpack_config.cmake) as cpack does before it packs. What is left must
# be exactly this version's files and the others.
#
#   CONFIGS    the CPack configuration files of the build
#   PACKAGES   the names of the Debian packages that the build makes
#   WORK       made anew
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(var IN ITEMS CONFIGS PACKAGES WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_one_version: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

# Plants the files of the lists kept and removed in DIR, reads the project
# file of the configuration CONFIG with its package directory there, and
# compares what is left with the list kept.
function(check_config config dir)
    include(${config})
    list(GET CPACK_GENERATOR 0 CPACK_GENERATOR)
    set(CPACK_PACKAGE_DIRECTORY ${dir})
    file(MAKE_DIRECTORY ${dir})
    foreach(file IN LISTS kept removed)
        file(WRITE ${dir}/${file} "")
    endforeach()
    include(${CPACK_PROJECT_CONFIG_FILE})
    file(GLOB left RELATIVE ${dir} ${dir}/*)
    get_filename_component(name ${config} NAME)
    compare_sets(WHAT "the files that ${name}'s run of version ${CPACK_PACKAGE_VERSION} left in ${dir}"
        ACTUAL ${left} EXPECTED ${kept})
    message(STATUS "${name}: the packages of other versions are removed, and only they")
endfunction()

foreach(config IN LISTS CONFIGS)
    # The version is the configuration's own.
    file(STRINGS ${config} line REGEX "^set\\(CPACK_PACKAGE_VERSION \"")
    string(REGEX REPLACE "^set\\(CPACK_PACKAGE_VERSION \"([^\"]*)\"\\)$" "\\1" version "${line}")
    set(kept "")
    set(removed "")
    get_filename_component(name ${config} NAME_WE)
    if(name STREQUAL "CPackConfig")
        foreach(package IN LISTS PACKAGES)
            list(APPEND kept ${package}_${version}_amd64.deb ${package}_${version}_amd64.deb.sha256)
            list(APPEND removed ${package}_0.9.0_amd64.deb ${package}_0.9.0_amd64.deb.sha256 ${package}_10.0_i386.deb)
        endforeach()
        # The library of another major version; a package that is none of
        # this build's, the source archive and a tarball of another version.
        list(APPEND removed libarray-search0_0.9.0_amd64.deb)
        list(APPEND kept other_0.9.0_amd64.deb array-search-0.9.0.tar.gz array-search-0.9.0-Linux.tar.gz)
    else()
        list(APPEND kept array-search-${version}.tar.gz array-search-${version}.tar.gz.sha256
            array-search-${version}.spdx)
        # The archive of another version in each of the kinds that a run
        # may make: .tar.gz, .zip (the Windows packages') and .spdx.
        list(APPEND removed array-search-0.9.0.tar.gz array-search-0.9.0.tar.gz.sha256 array-search-0.9.0.spdx
            array-search-0.9.0.zip array-search-10.0.tar.gz)
        # A tarball, a Debian package and a file of another version that the
        # source archive's run does not make.
        list(APPEND kept array-search-0.9.0-Linux.tar.gz array-search_0.9.0_amd64.deb array-search-0.9.0-notes)
    endif()
    check_config(${config} ${WORK}/${name})
endforeach()
