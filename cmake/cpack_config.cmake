# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Read by CPack for every generator (CPACK_PROJECT_CONFIG_FILE). Dates every
# packed file with the release date unless SOURCE_DATE_EPOCH is set already,
# and takes a .zip's local times in UTC, so that the packages come out byte for
# byte the same wherever and whenever they are built. Tells the install rules
# which generator packs (cmake/install.cmake). Keeps the project's summary out
# of the Debian packages, whose descriptions start with their own synopses.
# Has the source archive carry the bill of materials (cmake/spdx.cmake).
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
