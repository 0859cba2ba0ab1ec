# Installs the module as a CMake package and a pkg-config file, the program as
# a command, and packs them with CPack: a .tar.gz and a .deb, or a .zip for
# Windows.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ArraySearch)

install(TARGETS array_search EXPORT ArraySearchTargets
    RUNTIME COMPONENT Runtime
    LIBRARY COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE COMPONENT Development
    FILE_SET HEADERS COMPONENT Development)
if(TARGET array_search_demo)
    install(TARGETS array_search_demo RUNTIME COMPONENT Runtime)
endif()

install(EXPORT ArraySearchTargets
    NAMESPACE ArraySearch::
    DESTINATION ${package_dir}
    COMPONENT Development)
configure_package_config_file(cmake/ArraySearchConfig.cmake.in
    ${PROJECT_BINARY_DIR}/ArraySearchConfig.cmake
    INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ArraySearchConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/ArraySearchConfig.cmake
    ${PROJECT_BINARY_DIR}/ArraySearchConfigVersion.cmake
    DESTINATION ${package_dir}
    COMPONENT Development)

# The .pc finds the prefix from its own place, so it stays right wherever the
# tree is installed.
set(pc_prefix /prefix)
cmake_path(RELATIVE_PATH pc_prefix BASE_DIRECTORY /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig)
configure_file(cmake/array_search.pc.in ${PROJECT_BINARY_DIR}/array_search.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/array_search.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT Development)

if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

set(ARRAY_SEARCH_MAINTAINER "array_search maintainers <maintainers@array-search.invalid>"
    CACHE STRING "Maintainer named in the packages")
# Debian package names take no underscore.
set(CPACK_PACKAGE_NAME array-search)
set(CPACK_PACKAGE_VENDOR "array_search")
set(CPACK_PACKAGE_CONTACT "${ARRAY_SEARCH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "The array_search_demo program runs a fixed script against the module and\n"
    "prints its transcript. The package also holds the module's C and C++\n"
    "header, library, CMake package and pkg-config file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
include(CPack)
