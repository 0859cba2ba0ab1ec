/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The configuration header of the module that the hook's tests build
 * (ARRAY_SEARCH_CONFIG_HEADER names it): the index check calls the test's own
 * handler in place of the C library's assert. */
#ifndef HOOK_CONFIG_H
#define HOOK_CONFIG_H

#ifdef __cplusplus
extern "C" {
#endif

/* The test's handler of an index outside the table: it counts the call and
 * returns to the operation, or leaves by longjmp or by _Exit, as hook_test.c
 * is compiled. It throws nothing, and says so to C++: the module compiled as
 * C++ then needs no unwinder for the call (on 32-bit ARM, a call that may
 * throw refers to the unwinder's personality routine). */
#ifdef __cplusplus
void array_search_test_fault(void) noexcept;
#else
void array_search_test_fault(void);
#endif

#ifdef __cplusplus
}
#endif

#define ARRAY_SEARCH_ASSERT(condition) ((condition) ? (void)0 : array_search_test_fault())

#endif
