# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The files that an install holds, a component at a time: the one list that
# the install tests (install/) and the package tests (package/) compare with.
include_guard(GLOBAL)

# Sets <prefix>_runtime and <prefix>_development to the files that an install
# of each component holds below its prefix, with the library directory LIBDIR,
# for a static or a shared module (SHARED): the lists that the install and
# package tests compare with. Every install but a Debian package's carries the
# license.
function(array_search_installed_files prefix libdir shared)
    set(docs share/doc/array_search/LICENSE)
    set(package_dir ${libdir}/cmake/ArraySearch)
    set(development include/array_search.h include/array_search_export.h ${libdir}/pkgconfig/array_search.pc
        ${package_dir}/ArraySearchConfig.cmake ${package_dir}/ArraySearchConfigVersion.cmake
        ${package_dir}/ArraySearchTargets.cmake ${package_dir}/ArraySearchTargets-release.cmake ${docs})
    if(ARRAY_SEARCH_NO_C_RUNTIME)
        # No program, and the license goes with the module.
        set(runtime "")
    elseif(WIN32)
        set(runtime bin/array_search_demo.exe ${docs})
    else()
        set(runtime bin/array_search_demo share/man/man1/array_search_demo.1.gz ${docs})
    endif()
    if(NOT shared AND MSVC)
        list(APPEND development ${libdir}/array_search.lib)
    elseif(NOT shared)
        list(APPEND development ${libdir}/libarray_search.a)
    elseif(MSVC)
        # The DLL and its import library, named after the target.
        list(APPEND runtime bin/array_search.dll)
        list(APPEND development ${libdir}/array_search.lib)
    elseif(WIN32)
        list(APPEND runtime bin/libarray_search.dll)
        list(APPEND development ${libdir}/libarray_search.dll.a ${libdir}/array_search.def ${libdir}/array_search.lib)
    else()
        list(APPEND runtime ${libdir}/libarray_search.so.${PROJECT_VERSION}
            ${libdir}/libarray_search.so.${PROJECT_VERSION_MAJOR})
        list(APPEND development ${libdir}/libarray_search.so)
    endif()
    set(${prefix}_runtime ${runtime} PARENT_SCOPE)
    set(${prefix}_development ${development} PARENT_SCOPE)
endfunction()
