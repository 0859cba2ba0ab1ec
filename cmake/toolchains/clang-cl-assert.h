/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Included first in every source of a clang-cl build (clang-cl.cmake): the
 * module's index check ends the process at once by __fastfail, an intrinsic
 * of the MSVC ABI that needs no C runtime and calls no function. The code is
 * FAST_FAIL_RANGE_CHECK_FAILURE; the process ends with the status
 * STATUS_STACK_BUFFER_OVERRUN (0xC0000409). */
#ifndef CLANG_CL_ASSERT_H
#define CLANG_CL_ASSERT_H

#define ARRAY_SEARCH_ASSERT(condition) ((condition) ? (void)0 : __fastfail(8))

#endif
