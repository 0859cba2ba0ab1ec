# Deletes every coverage counter file (.gcda) below DIR.
file(GLOB_RECURSE counters "${DIR}/*.gcda")
if(counters)
    file(REMOVE ${counters})
endif()
