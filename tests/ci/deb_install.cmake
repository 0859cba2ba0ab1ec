# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Runs .ci/deb-install in a scratch tree WORK whose build/package/ holds three
# stand-in packages, on a machine that stand-ins make: id says root, and
# dpkg-query says that libarray-search1 1.0.0 is in the state STATE (its
# ${db:Status-Abbrev}, such as "ii "); apt-get and every other tool that the
# script would go on to use say that they were called and fail. Prints what
# the script printed, and exits with its status.
#
#   cmake -DSOURCE=dir -DWORK=dir -DSTATE=abbrev -P deb_install.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SOURCE WORK STATE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "deb_install: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/.ci/deb-install DESTINATION ${WORK}/.ci)
foreach(package IN ITEMS array-search libarray-search1 libarray-search-dev)
    file(WRITE ${WORK}/build/package/${package}_9.9.9_amd64.deb "a stand-in\n")
endforeach()
set(bin ${WORK}/bin)
file(WRITE ${bin}/id "#!/bin/sh\necho 0\n")
file(WRITE ${bin}/dpkg-query "#!/bin/sh
case \"$*\" in
    *Status-Abbrev*libarray-search1) printf '%s' '${STATE}' ;;
    *Version*libarray-search1) printf 1.0.0 ;;
    *) exit 1 ;;
esac
")
foreach(tool IN ITEMS apt-get dpkg-architecture ldconfig)
    file(WRITE ${bin}/${tool} "#!/bin/sh\necho \"stand-in ${tool} was called: $*\" >&2\nexit 1\n")
endforeach()
file(GLOB tools ${bin}/*)
file(CHMOD ${tools} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${bin}:$ENV{PATH}" bash ${WORK}/.ci/deb-install
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
message("${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "deb_install: .ci/deb-install exited ${status}")
endif()
