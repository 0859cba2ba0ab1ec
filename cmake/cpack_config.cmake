# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Read by CPack for every generator (CPACK_PROJECT_CONFIG_FILE). Dates every
# packed file with the release date unless SOURCE_DATE_EPOCH is set already,
# and takes a .zip's local times in UTC, so that the packages come out byte for
# byte the same wherever and whenever they are built. Tells the install rules
# which generator packs (cmake/install.cmake).
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ARRAY_SEARCH_RELEASE_DATE})
endif()
set(ENV{TZ} UTC)
set(ENV{ARRAY_SEARCH_PACKAGING} "${CPACK_GENERATOR}")
