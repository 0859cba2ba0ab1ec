/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Array search module: a fixed table of ten signed 32-bit integers, with
 * operations to initialise it, read and overwrite one element, and test
 * whether a value occurs in it. Usable from C99 and C++11 onwards.
 *
 * Operations return nothing; a result comes back through the last parameter,
 * which the operation writes exactly once and never reads.
 *
 * An index must lie within 0 to 9 and an out-pointer must designate writable
 * storage of its type; these are the caller's obligations. A debug build of
 * the module (NDEBUG not defined) stops with an assertion message when an
 * index lies outside 0 to 9; a release build makes no check, and such an index
 * is then undefined behaviour.
 *
 * The table is one object shared by the whole program, and no operation takes
 * a lock. Calls from several threads, or from an interrupt handler and the main
 * loop, need the caller's own serialisation: a mutex, or interrupts masked
 * around the calls. */
#ifndef ARRAY_SEARCH_H
#define ARRAY_SEARCH_H

/* The version of the module that this header declares. */
#define ARRAY_SEARCH_VERSION_MAJOR 1
#define ARRAY_SEARCH_VERSION_MINOR 0
#define ARRAY_SEARCH_VERSION_PATCH 0
#define ARRAY_SEARCH_VERSION "1.0.0"

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* A build of the module through CMake generates array_search_export.h, which
 * marks the operations for export from a shared library. A copy of the two
 * source files built on its own has no such header and needs no marking. */
#if defined(__has_include)
#if __has_include("array_search_export.h")
#include "array_search_export.h"
#endif
#endif
#ifndef ARRAY_SEARCH_EXPORT
#define ARRAY_SEARCH_EXPORT
#endif

/* The truth value that ArraySearch__contains writes is one byte, 0 or 1; the
 * array's size is negative, and the header fails to compile, otherwise. The
 * array is declared only, never defined or used, so it takes no storage and
 * no object file names it. */
extern char ArraySearch_truth_value_is_one_byte[(sizeof(bool) == 1U) ? 1 : -1];

#ifdef __cplusplus
extern "C" {
#endif

/* Sets position k of the table to k, for every k from 0 to 9. */
ARRAY_SEARCH_EXPORT void ArraySearch__INITIALISATION(void);

/* Writes the element at position index to *out. */
ARRAY_SEARCH_EXPORT void ArraySearch__get(int32_t index, int32_t* out);

/* Overwrites the element at position index with value; other positions keep theirs. */
ARRAY_SEARCH_EXPORT void ArraySearch__add(int32_t index, int32_t value);

/* Writes to *out whether some position of the table holds value. */
ARRAY_SEARCH_EXPORT void ArraySearch__contains(int32_t value, bool* out);

#ifdef __cplusplus
}
#endif

#endif
