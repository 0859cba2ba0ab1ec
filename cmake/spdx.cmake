# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Writes the bill of materials, CPACK_ARRAY_SEARCH_SPDX_NAME.spdx: reuse's SPDX
# document of the files of the git checkout CPACK_ARRAY_SEARCH_SOURCE_DIR,
# each with its license and checksum, made the same at every run. reuse names
# the document after the checkout's folder, gives it a random namespace and
# dates it with the clock; here its name is the archive's, its namespace
# CPACK_ARRAY_SEARCH_SPDX_NAMESPACE, and its date SOURCE_DATE_EPOCH, which
# cpack_config.cmake sets to the release date unless it is set already.
#
# Run by CPack while it stages the source archive (CPACK_INSTALL_SCRIPTS, as
# cpack_config.cmake sets them), with CMAKE_INSTALL_PREFIX the staging
# directory: the document goes there, to the top of the archive, and beside
# the packages, into CPACK_PACKAGE_DIRECTORY.
set(source ${CPACK_ARRAY_SEARCH_SOURCE_DIR})
set(name ${CPACK_ARRAY_SEARCH_SPDX_NAME})
find_program(REUSE reuse)
if(NOT REUSE)
    message(FATAL_ERROR "reuse not found: the source archive carries the bill of materials that it "
        "writes (Debian's package reuse)")
endif()
# Without git, reuse would list what git ignores too: the build trees.
if(NOT EXISTS ${source}/.git)
    message(FATAL_ERROR "${source} is no git checkout: the bill of materials lists the files that "
        "git tracks, and is made from a checkout")
endif()
execute_process(COMMAND ${REUSE} --root ${source} spdx
    OUTPUT_VARIABLE document ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "reuse spdx failed in ${source} (${status}):\n${error}")
endif()

string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
set(fields DocumentName DocumentNamespace Created)
set(values ${name} ${CPACK_ARRAY_SEARCH_SPDX_NAMESPACE} ${created})
foreach(field value IN ZIP_LISTS fields values)
    string(REGEX MATCHALL "\n${field}: [^\n]*" found "${document}")
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "reuse spdx wrote ${count} lines of ${field}, not one:\n${document}")
    endif()
    string(REGEX REPLACE "\n${field}: [^\n]*" "\n${field}: ${value}" document "${document}")
endforeach()

foreach(dir IN ITEMS ${CMAKE_INSTALL_PREFIX} ${CPACK_PACKAGE_DIRECTORY})
    file(WRITE ${dir}/${name}.spdx "${document}")
endforeach()
message(STATUS "the bill of materials ${name}.spdx, in the source archive and in ${CPACK_PACKAGE_DIRECTORY}")
