# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Deletes every coverage counter file (.gcda) below DIR.
file(GLOB_RECURSE counters "${DIR}/*.gcda")
if(counters)
    file(REMOVE ${counters})
endif()
