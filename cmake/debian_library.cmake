# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Lays the shared module out as Debian's policy for shared libraries does
# (ARRAY_SEARCH_LIBRARY_PACKAGE, the package preset), in three packages:
#   libarray-search1     the library's real file and its SONAME link (the
#                        component ArraySearch_Library), with a symbols file, a
#                        shlibs file and an ldconfig trigger in its control
#                        archive, and its lintian overrides
#   libarray-search-dev  the header, the namelink, the static library, the
#                        CMake package and the .pc; it needs the library of
#                        its own version
#   array-search         the program, linked with the shared library, and its
#                        manual page
# Included by install.cmake, which installs the library into the component
# that `library_component` names.
if(NOT BUILD_SHARED_LIBS OR NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR ARRAY_SEARCH_C_ONLY)
    message(FATAL_ERROR "ARRAY_SEARCH_LIBRARY_PACKAGE packs a shared library on ELF, and the program: "
        "set BUILD_SHARED_LIBS, and leave ARRAY_SEARCH_C_ONLY off")
endif()
set(library_package libarray-search1)

# The static library, beside the namelink in the development package, built
# from the same source as the shared one. The CMake package keeps naming the
# shared library alone; a program links this one with -static, or with
# -Wl,-Bstatic -larray_search -Wl,-Bdynamic.
add_library(array_search_static STATIC ${PROJECT_SOURCE_DIR}/src/array_search.cpp)
target_include_directories(array_search_static PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/include)
set_target_properties(array_search_static PROPERTIES
    OUTPUT_NAME array_search
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
array_search_warnings(array_search_static)
install(TARGETS array_search_static ARCHIVE COMPONENT ${development})

# The program finds the library in the build tree through a run path that
# the install takes out again, leaving the room that it took: a run path
# relative to the program ($ORIGIN) takes the same room in every build tree,
# whatever its path, so that two builds pack the same bytes.
set_property(TARGET array_search_demo PROPERTY BUILD_RPATH_USE_ORIGIN ON)

# The control files that CPack adds to the library package's control archive
# by their names: the symbols file without its comments; the shlibs file, for
# tools that read no symbols file; and the trigger that runs ldconfig once
# dpkg has installed or removed the library, in place of CPack's own
# maintainer scripts that call it (which lintian refuses). CPack's shlibs and
# its scripts come only with its shared-library scan, which the library
# package turns off: the library needs no other library.
set(control ${PROJECT_BINARY_DIR}/debian/${library_package})
# Writes TEXT to the file NAME of the control directory, leaving the file and
# its time alone when it holds TEXT already.
function(control_file name text)
    file(WRITE ${control}/${name}.new "${text}")
    configure_file(${control}/${name}.new ${control}/${name} COPYONLY)
endfunction()
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/${library_package}.symbols symbols REGEX "^[^#]")
list(JOIN symbols "\n" symbols)
control_file(symbols "${symbols}\n")
control_file(shlibs "libarray_search ${PROJECT_VERSION_MAJOR} ${library_package} (>= ${PROJECT_VERSION})\n")
control_file(triggers "activate-noawait ldconfig\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/debian/${library_package}.symbols)

# lintian's overrides, each with its reason above it, as lintian shows them.
set(library_file usr/${CMAKE_INSTALL_LIBDIR}/libarray_search.so.${PROJECT_VERSION})
control_file(lintian-overrides
"# The library calls no function outside itself, not even the C library's, so
# it needs no other shared library and names none.
${library_package}: shared-library-lacks-prerequisites [${library_file}]
")
install(CODE "
    if(\"\$ENV{ARRAY_SEARCH_PACKAGING}\" STREQUAL \"DEB\")
        file(INSTALL \"${control}/lintian-overrides\"
            DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides\"
            RENAME ${library_package})
    endif()" COMPONENT ${library_component})

set(CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_PACKAGE_NAME ${library_package})
set(CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_PACKAGE_CONTROL_EXTRA "${control}/shlibs;${control}/symbols;${control}/triggers")
set(CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(JOIN "\n" CPACK_DEBIAN_ARRAYSEARCH_LIBRARY_DESCRIPTION
    "fixed table of ten 32-bit integers - shared library"
    "${about_module}"
    ""
    "This package holds the shared library libarray_search.so.1, which the"
    "programs built against the module load.")
# The development package goes with the library of its own version; the
# program, with any library of this version or later that has the same SONAME,
# as the shlibs file says, and with the C library that it links.
string(JOIN "\n" CPACK_DEBIAN_ARRAYSEARCH_DEVELOPMENT_DESCRIPTION
    "fixed table of ten 32-bit integers - development files"
    "${about_module}"
    ""
    "This package holds the C and C++ header, the link libarray_search.so to"
    "the shared library, the static library, the CMake package ArraySearch and"
    "the pkg-config file array_search.")
set(CPACK_DEBIAN_ARRAYSEARCH_DEVELOPMENT_PACKAGE_DEPENDS "${library_package} (= ${PROJECT_VERSION})")
# dpkg-shlibdeps names both for the program, from this build alone. It takes
# the first library of the SONAME that it finds, in the private directories
# before the system's, and for one that no installed package holds it reads
# the shlibs file of the package tree around it: the tree shlibdeps/ has the
# build's own shlibs file in DEBIAN/ and a link to the build's library in
# lib/. Without that, a libarray-search1 installed on the build machine, of
# any version, would add its own symbols file's dependency to the program's.
set(shlibdeps ${PROJECT_BINARY_DIR}/debian/shlibdeps)
file(MAKE_DIRECTORY ${shlibdeps}/DEBIAN ${shlibdeps}/lib)
configure_file(${control}/shlibs ${shlibdeps}/DEBIAN/shlibs COPYONLY)
add_custom_command(TARGET array_search POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_SONAME_FILE:array_search>
        ${shlibdeps}/lib/$<TARGET_SONAME_FILE_NAME:array_search>
    VERBATIM)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${shlibdeps}/lib)
