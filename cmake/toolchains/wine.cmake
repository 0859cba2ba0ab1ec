# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Included by a Windows toolchain file that has set wine_arch (win32 or
# win64): programs run under wine in the prefix that every build of this clone
# shares for the architecture, build/wine/win32 or build/wine/win64 at the top
# of the source tree, which wine-run boots once under a lock; or in one given,
# as a nested build of the tests does with its parent's. wine runs a 64-bit
# program only where wine64 is installed. A cache of an older build that
# names a prefix of the build's own is pointed at the shared one; the old
# folder stays where it is.
get_filename_component(wine_top "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(ARRAY_SEARCH_WINEPREFIX STREQUAL "${CMAKE_BINARY_DIR}/wineprefix")
    unset(ARRAY_SEARCH_WINEPREFIX CACHE)
endif()
set(ARRAY_SEARCH_WINEPREFIX "${wine_top}/build/wine/${wine_arch}" CACHE PATH "The wine prefix that programs run in")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run;${ARRAY_SEARCH_WINEPREFIX}")
