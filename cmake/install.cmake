# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Installs the module as a CMake package and a pkg-config file, the program as
# a command with its manual page, and packs them with CPack: a Debian package
# for each component (array-search, libarray-search-dev, and libarray-search1
# where there is a library component) and a source archive, or a .tar.gz for
# any prefix (ARRAY_SEARCH_TARBALL), or a .zip for Windows. Every component
# carries the license. The components
# carry our name, so that a parent project's own components take none of our
# files:
#   ArraySearch_Runtime      the program and, in a shared build, the library
#   ArraySearch_Development  the header, the static library or the namelink,
#                            the CMake package and the .pc
# A build for Debian's packages of a shared library (ARRAY_SEARCH_LIBRARY_PACKAGE)
# installs the library into a third, ArraySearch_Library, instead, and the
# static library beside the namelink (cmake/debian_library.cmake).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(runtime ArraySearch_Runtime)
set(development ArraySearch_Development)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ArraySearch)
if(ARRAY_SEARCH_LIBRARY_PACKAGE)
    set(library_component ArraySearch_Library)
else()
    set(library_component ${runtime})
endif()

install(TARGETS array_search EXPORT ArraySearchTargets
    RUNTIME COMPONENT ${runtime}
    LIBRARY COMPONENT ${library_component} NAMELINK_COMPONENT ${development}
    ARCHIVE COMPONENT ${development}
    FILE_SET HEADERS COMPONENT ${development})

if(ARRAY_SEARCH_MSVC_LIB)
    install(FILES ${ARRAY_SEARCH_DEF} ${ARRAY_SEARCH_MSVC_LIB}
        DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${development})
endif()

install(EXPORT ArraySearchTargets
    NAMESPACE ArraySearch::
    DESTINATION ${package_dir}
    COMPONENT ${development})
configure_package_config_file(cmake/ArraySearchConfig.cmake.in
    ${PROJECT_BINARY_DIR}/ArraySearchConfig.cmake
    INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ArraySearchConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/ArraySearchConfig.cmake
    ${PROJECT_BINARY_DIR}/ArraySearchConfigVersion.cmake
    DESTINATION ${package_dir}
    COMPONENT ${development})

# The .pc finds the prefix from its own place, so that it stays right wherever
# the tree is installed, and names a directory given as an absolute path as it
# is. Installed under /usr, it names /usr plainly, as Debian's tools expect.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(pc_prefix /usr)
else()
    set(pc_prefix /prefix)
    cmake_path(RELATIVE_PATH pc_prefix BASE_DIRECTORY /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    set(pc_prefix "\${pcfiledir}/${pc_prefix}")
endif()
foreach(dir IN ITEMS INCLUDEDIR LIBDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
configure_file(cmake/array_search.pc.in ${PROJECT_BINARY_DIR}/array_search.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/array_search.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT ${development})

# Built along with a parent, the module's components carry the license too,
# in the module's own documentation folder: CMAKE_INSTALL_DOCDIR is the
# parent's where the parent included GNUInstallDirs first, as it caches the
# folder under the first project's name. Runtime holds something only in a
# shared build.
if(NOT PROJECT_IS_TOP_LEVEL)
    set(licensed ${development})
    if(BUILD_SHARED_LIBS)
        list(APPEND licensed ${runtime})
    endif()
    foreach(component IN LISTS licensed)
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/array_search
            COMPONENT ${component})
    endforeach()
    return()
endif()
# A C-only build, and one without a C runtime, has no program: its install is
# the module's and the license, in each component that holds a file of the
# module's (Runtime only in a shared build).
if(ARRAY_SEARCH_C_ONLY OR ARRAY_SEARCH_NO_C_RUNTIME)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT ${development})
    if(BUILD_SHARED_LIBS)
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT ${runtime})
    endif()
    return()
endif()

# The program, its manual page and, in a shared build, a run path to the
# library relative to itself, so that it starts wherever the prefix is moved.
# A Debian package's program has none: the library is in the system's own
# directory, where the dynamic linker's cache finds it.
install(TARGETS array_search_demo RUNTIME COMPONENT ${runtime})
if(BUILD_SHARED_LIBS AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT ARRAY_SEARCH_LIBRARY_PACKAGE)
    cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
        OUTPUT_VARIABLE libdir_from_bindir)
    set_target_properties(array_search_demo PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir_from_bindir}")
endif()

set(ARRAY_SEARCH_MAINTAINER "array_search maintainers <maintainers@array-search.invalid>"
    CACHE STRING "Maintainer named in the packages")
# The manual page, with the version and the release date in its .TH line and
# the program's transcript, the one in tests/transcripts/, in its .nf block;
# gzip -n leaves the time and name out, so that it comes out the same every
# time.
if(NOT WIN32)
    find_program(GZIP gzip REQUIRED)
    include(${CMAKE_CURRENT_LIST_DIR}/manual.cmake)
    set(transcript_file ${PROJECT_SOURCE_DIR}/tests/transcripts/transcript.txt)
    array_search_roff_text(ARRAY_SEARCH_TRANSCRIPT ${transcript_file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${transcript_file})
    configure_file(man/array_search_demo.1.in ${PROJECT_BINARY_DIR}/array_search_demo.1 @ONLY)
    add_custom_command(OUTPUT array_search_demo.1.gz
        COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/array_search_demo.1 > array_search_demo.1.gz
        DEPENDS ${PROJECT_BINARY_DIR}/array_search_demo.1 VERBATIM)
    add_custom_target(manual ALL DEPENDS array_search_demo.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/array_search_demo.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${runtime})
    include(cmake/debian_docs.cmake)
endif()

# The license goes with every install, plain or packed, into the documentation
# directory. A Debian package carries it the Debian way instead: a copyright
# file and a changelog in the package's own documentation directory. CPack
# says which generator installs in ARRAY_SEARCH_PACKAGING
# (cmake/cpack_config.cmake); a plain install leaves it unset.
if(IS_ABSOLUTE "${CMAKE_INSTALL_DOCDIR}")
    set(docdir "${CMAKE_INSTALL_DOCDIR}")
else()
    set(docdir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}")
endif()
set(packages array-search libarray-search-dev)
set(components ${runtime} ${development})
if(ARRAY_SEARCH_LIBRARY_PACKAGE)
    list(APPEND packages libarray-search1)
    list(APPEND components ${library_component})
endif()
foreach(package component IN ZIP_LISTS packages components)
    install(CODE "
        if(\"\$ENV{ARRAY_SEARCH_PACKAGING}\" STREQUAL \"DEB\")
            file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}\"
                TYPE FILE FILES \"${PROJECT_BINARY_DIR}/debian/copyright\" \"${PROJECT_BINARY_DIR}/debian/changelog.gz\")
        else()
            file(INSTALL DESTINATION \"${docdir}\" TYPE FILE FILES \"${PROJECT_SOURCE_DIR}/LICENSE\")
        endif()" COMPONENT ${component})
endforeach()

set(CPACK_PACKAGE_NAME array-search)
set(CPACK_PACKAGE_VENDOR "the array_search authors")
set(CPACK_PACKAGE_CONTACT "${ARRAY_SEARCH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Every file's time is the release date (or SOURCE_DATE_EPOCH), and a .zip's
# local time is taken in UTC, so that two builds pack the same bytes.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_config.cmake)
set(CPACK_ARRAY_SEARCH_RELEASE_DATE ${ARRAY_SEARCH_RELEASE_DATE})
# Each package comes with <package>.sha256, which CPack writes at every run,
# even when it leaves a package whose bytes did not change in place: the
# package tests tell by it that the packages are the last build's.
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The library directory is fixed when the build is configured: Debian's
# multiarch one for the Debian packages under /usr, a plain lib/ for a tarball
# that unpacks anywhere, so each has a build of its own.
set(ARRAY_SEARCH_TARBALL OFF CACHE BOOL "Pack a .tar.gz for any prefix instead of the Debian packages")
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # CPack names a 64-bit package win64 only for MSVC by itself.
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    endif()
elseif(ARRAY_SEARCH_TARBALL)
    set(CPACK_GENERATOR TGZ)
else()
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# One Debian package a component, named the Debian way.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ARRAYSEARCH_RUNTIME_PACKAGE_NAME array-search)
set(CPACK_DEBIAN_ARRAYSEARCH_RUNTIME_PACKAGE_SECTION utils)
# The first line is the synopsis; CPack indents the rest, whose lines must
# stay within 80 columns.
string(JOIN "\n" CPACK_DEBIAN_ARRAYSEARCH_RUNTIME_DESCRIPTION
    "demonstration of a fixed table of ten 32-bit integers"
    "The array_search_demo program runs a fixed script against the array"
    "search module: it initialises the module's table of ten integers, prints"
    "it, asks whether four values occur, overwrites one position, asks again,"
    "and prints the eight-line transcript of what it did.")
set(CPACK_DEBIAN_ARRAYSEARCH_DEVELOPMENT_PACKAGE_NAME libarray-search-dev)
set(CPACK_DEBIAN_ARRAYSEARCH_DEVELOPMENT_PACKAGE_SECTION libdevel)
# What each package of the module says of it, after its synopsis.
string(JOIN "\n" about_module
    "The array search module keeps a fixed table of ten signed 32-bit integers"
    "and offers four operations on it: initialise it, read one element,"
    "overwrite one element, and test whether a value occurs. It allocates"
    "nothing and keeps its whole state in 40 bytes.")
string(JOIN "\n" CPACK_DEBIAN_ARRAYSEARCH_DEVELOPMENT_DESCRIPTION
    "fixed table of ten 32-bit integers - development files"
    "${about_module}"
    ""
    "This package holds the C and C++ header, the static library, the CMake"
    "package ArraySearch and the pkg-config file array_search.")

if(ARRAY_SEARCH_LIBRARY_PACKAGE)
    include(${CMAKE_CURRENT_LIST_DIR}/debian_library.cmake)
endif()

# The source archive holds the files of the source tree that git would track:
# no build tree, no git metadata.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
# It also holds the bill of materials, an SPDX document of the same name that
# the run writes beside the packages too (cmake/spdx.cmake); its namespace
# names the project and the version.
set(CPACK_ARRAY_SEARCH_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_ARRAY_SEARCH_SPDX_NAME ${CPACK_SOURCE_PACKAGE_FILE_NAME})
set(CPACK_ARRAY_SEARCH_SPDX_NAMESPACE https://array-search.invalid/spdx/${CPACK_SOURCE_PACKAGE_FILE_NAME})
# What git ignores is left out too: each line of .gitignore, a name with no
# wildcard, is a path from the top of the source tree (the README's first
# program, saved and built there, among them). CPack matches the patterns
# against whole paths, so each is anchored at the source tree: a checkout
# below a directory named build keeps its files. Each character that a
# regular expression gives a meaning is escaped, and the escape doubled for
# CPack's configuration file.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\\\\\1" source_dir "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$")
set(ignored "")
if(EXISTS ${PROJECT_SOURCE_DIR}/.gitignore)
    file(STRINGS ${PROJECT_SOURCE_DIR}/.gitignore ignored REGEX "^[^#]")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.gitignore)
endif()
foreach(name IN LISTS ignored)
    string(REGEX REPLACE "^/|/$" "" name "${name}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\\\\\1" name "${name}")
    list(APPEND CPACK_SOURCE_IGNORE_FILES "^${source_dir}/${name}(/|$)")
endforeach()
include(CPack)
