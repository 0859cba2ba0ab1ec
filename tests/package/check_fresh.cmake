# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Fails unless each package was made by a cpack run after the build: CPack
# copies a package only when its bytes changed, so a package's own time says
# little, but it writes the package's checksum file (CPACK_PACKAGE_CHECKSUM)
# at every run. That file must name the package's bytes and be at least as new
# as each file in REFERENCES: the stamp that every build touches, and the CPack
# configuration files that the configure step writes.
#
#   PACKAGES  globs of the packages, one package each, relative to DIR
#   DIR       the build tree that packs them
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/files.cmake)

foreach(reference IN LISTS REFERENCES)
    if(NOT EXISTS ${reference})
        message(FATAL_ERROR "${reference} is missing: build ${DIR} first")
    endif()
endforeach()
set(stale "")
foreach(glob IN LISTS PACKAGES)
    one_file(package ${DIR}/${glob})
    set(sum ${package}.sha256)
    file(SHA256 ${package} hash)
    if(NOT EXISTS ${sum})
        string(APPEND stale "  ${package}\n    has no checksum file, ${sum}\n")
        continue()
    endif()
    file(READ ${sum} recorded)
    if(NOT recorded MATCHES "^${hash} ")
        string(APPEND stale "  ${package}\n    is not the package whose checksum ${sum} holds\n")
    endif()
    foreach(reference IN LISTS REFERENCES)
        # IS_NEWER_THAN holds for two equal times too.
        if(NOT "${sum}" IS_NEWER_THAN "${reference}")
            string(APPEND stale "  ${package}\n    was packed before ${reference} was written\n")
        endif()
    endforeach()
endforeach()
if(NOT stale STREQUAL "")
    # A preset's build tree is build/<preset>.
    get_filename_component(preset ${DIR} NAME)
    message(FATAL_ERROR "packages are older than the build, and their tests would check what it no "
        "longer makes:\n${stale}Pack them again before the tests: run cpack in ${DIR} (the package "
        "steps of its workflow), or run the whole workflow: cmake --workflow --preset ${preset}")
endif()
list(JOIN PACKAGES ", " globs)
message(STATUS "${globs}: packed after the build, by the cpack run that wrote their checksums")
