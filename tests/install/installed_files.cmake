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
    array_search_module_files(module ${libdir} ${shared})
    if(ARRAY_SEARCH_NO_C_RUNTIME)
        # No program: the components hold the module's files alone.
        set(runtime ${module_runtime})
    else()
        if(WIN32)
            set(runtime bin/array_search_demo.exe)
        else()
            set(runtime bin/array_search_demo share/man/man1/array_search_demo.1.gz)
        endif()
        set(runtime ${runtime} ${module_runtime})
        list(APPEND runtime share/doc/array_search/LICENSE)
        list(REMOVE_DUPLICATES runtime)
    endif()
    set(${prefix}_runtime ${runtime} PARENT_SCOPE)
    set(${prefix}_development ${module_development} PARENT_SCOPE)
endfunction()

# The same for the module alone, as a parent project that builds it along with
# its own installs it (through add_subdirectory or FetchContent), and as a
# C-only build installs it: no program, and the license in each component that
# holds a file of the module's (Runtime holds none for a static module).
function(array_search_module_files prefix libdir shared)
    set(docs share/doc/array_search/LICENSE)
    set(package_dir ${libdir}/cmake/ArraySearch)
    set(development include/array_search.h include/array_search_export.h ${libdir}/pkgconfig/array_search.pc
        ${package_dir}/ArraySearchConfig.cmake ${package_dir}/ArraySearchConfigVersion.cmake
        ${package_dir}/ArraySearchTargets.cmake ${package_dir}/ArraySearchTargets-release.cmake ${docs})
    set(runtime "")
    if(NOT shared AND MSVC)
        list(APPEND development ${libdir}/array_search.lib)
    elseif(NOT shared)
        list(APPEND development ${libdir}/libarray_search.a)
    elseif(MSVC)
        # The DLL and its import library, named after the target.
        list(APPEND runtime bin/array_search.dll ${docs})
        list(APPEND development ${libdir}/array_search.lib)
    elseif(WIN32)
        list(APPEND runtime bin/libarray_search.dll ${docs})
        list(APPEND development ${libdir}/libarray_search.dll.a ${libdir}/array_search.def ${libdir}/array_search.lib)
    else()
        list(APPEND runtime ${libdir}/libarray_search.so.${PROJECT_VERSION}
            ${libdir}/libarray_search.so.${PROJECT_VERSION_MAJOR} ${docs})
        list(APPEND development ${libdir}/libarray_search.so)
    endif()
    set(${prefix}_runtime ${runtime} PARENT_SCOPE)
    set(${prefix}_development ${development} PARENT_SCOPE)
endfunction()
