# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Read by CPack for every generator (CPACK_PROJECT_CONFIG_FILE). Dates every
# packed file with the release date unless SOURCE_DATE_EPOCH is set already,
# and takes a .zip's local times in UTC, so that the packages come out byte for
# byte the same wherever and whenever they are built. Tells the install rules
# which generator packs (cmake/install.cmake). Keeps the project's summary out
# of the Debian packages, whose descriptions start with their own synopses.
# Has the source archive carry the bill of materials (cmake/spdx.cmake).
# Removes the packages of any other version that an earlier run left in the
# package directory, so that it holds one version's packages.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ARRAY_SEARCH_RELEASE_DATE})
endif()
set(ENV{TZ} UTC)
set(ENV{ARRAY_SEARCH_PACKAGING} "${CPACK_GENERATOR}")
# CPack's Debian generator would put the summary before the first line of each
# package's description, which is the package's synopsis already.
if(CPACK_GENERATOR STREQUAL "DEB")
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
# Only the source archive's run packs CPACK_SOURCE_PACKAGE_FILE_NAME.
if(CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
    list(APPEND CPACK_INSTALL_SCRIPTS ${CPACK_ARRAY_SEARCH_SOURCE_DIR}/cmake/spdx.cmake)
endif()

# Removes from CPACK_PACKAGE_DIRECTORY each file that this run would make, or
# write beside a package (its .sha256, the bill of materials), under another
# version: for the Debian packages, NAME_VERSION_ARCH.deb of each package name
# (the library's with any number at its end, which is its SONAME's major); for
# an archive, its file name with another version in it, as .tar.gz, .zip or
# .spdx. Files of this version, and any other file, stay.
function(remove_other_versions)
    set(number "[0-9]+(\\.[0-9]+)*")
    set(patterns "")
    if(CPACK_GENERATOR STREQUAL "DEB")
        get_cmake_property(variables VARIABLES)
        list(FILTER variables INCLUDE REGEX "^CPACK_DEBIAN_.+_PACKAGE_NAME$")
        foreach(variable IN LISTS variables)
            string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" name "${${variable}}")
            string(REGEX REPLACE "[0-9]+$" "[0-9]+" name "${name}")
            list(APPEND patterns "^${name}_(${number})_[^_]+\\.deb(\\.sha256)?$")
        endforeach()
    else()
        string(FIND "${CPACK_PACKAGE_FILE_NAME}" "${CPACK_PACKAGE_VERSION}" at)
        if(at EQUAL -1)
            return()
        endif()
        string(SUBSTRING "${CPACK_PACKAGE_FILE_NAME}" 0 ${at} before)
        string(LENGTH "${CPACK_PACKAGE_VERSION}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${CPACK_PACKAGE_FILE_NAME}" ${at} -1 after)
        foreach(part IN ITEMS before after)
            string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" ${part} "${${part}}")
        endforeach()
        list(APPEND patterns "^${before}(${number})${after}\\.(tar\\.gz|zip|spdx)(\\.sha256)?$")
    endif()
    file(GLOB files LIST_DIRECTORIES false RELATIVE ${CPACK_PACKAGE_DIRECTORY} ${CPACK_PACKAGE_DIRECTORY}/*)
    foreach(file IN LISTS files)
        foreach(pattern IN LISTS patterns)
            if(file MATCHES "${pattern}" AND NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
                file(REMOVE ${CPACK_PACKAGE_DIRECTORY}/${file})
                message(STATUS "CPack: removed ${file}, of another version than ${CPACK_PACKAGE_VERSION}")
                break()
            endif()
        endforeach()
    endforeach()
endfunction()
remove_other_versions()
