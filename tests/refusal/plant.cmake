# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# plant_fault() on a text, for its own tests: plants the catalogue's fault
# goto (tests/support/faults.cmake) in TEXT, a text that either starts with
# the text that the fault replaces or lacks it, and prints the result.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/faults.cmake)
set(text "${TEXT}")
plant_fault(text goto)
message("planted: ${text}")
