/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Array search module: a fixed table of ten signed 32-bit integers, with
 * operations to initialise it, read and overwrite one element, and test
 * whether a value occurs in it. Usable from C99 and C++11 onwards.
 *
 * Operations return nothing. Two give a result, through their last
 * parameter, out, which they write exactly once and never read:
 * ArraySearch__get the element at an index, ArraySearch__contains whether a
 * value occurs. The other two give none and only change the table:
 * ArraySearch__INITIALISATION sets every position, ArraySearch__add one.
 * Until ArraySearch__INITIALISATION first runs, the table holds zeros, as all
 * static storage does: ArraySearch__get then writes 0, and
 * ArraySearch__contains finds 0 and no other value.
 *
 * An index must lie within 0 to 9 (below ARRAY_SEARCH_LENGTH) and an
 * out-pointer must designate writable storage of its type; these are the
 * caller's obligations. How the module checks an index: ARRAY_SEARCH_ASSERT,
 * below.
 *
 * The table is one object shared by the whole program, and no operation takes
 * a lock. Calls from several threads, or from an interrupt handler and the main
 * loop, need the caller's own serialisation: a mutex, or interrupts masked
 * around the calls. */
#ifndef ARRAY_SEARCH_H
#define ARRAY_SEARCH_H

/* The version of the module that this header declares. */
#define ARRAY_SEARCH_VERSION_MAJOR 1
#define ARRAY_SEARCH_VERSION_MINOR 1
#define ARRAY_SEARCH_VERSION_PATCH 0
#define ARRAY_SEARCH_VERSION "1.1.0"

/* The build's configuration of the module, if it has one: when
 * ARRAY_SEARCH_CONFIG_HEADER is defined, as an object-like macro that names a
 * header the way #include takes it, "name.h" or <name.h>, that header is
 * included here, before anything else of the module's. It is where a build
 * defines ARRAY_SEARCH_ASSERT when its compiler's command line cannot carry a
 * function-like macro (CMake's target_compile_definitions cannot).
 *
 * ARRAY_SEARCH_ASSERT(condition) is how the module checks an index: it is
 * given a condition that holds for an index within the table, and is to act
 * when that condition is false. Its argument has no side effects, and it may
 * be evaluated once or not at all. It is the module's to use: a caller's own
 * code does not need it.
 *
 * Left undefined, it is the C library's assert: a debug build of the module
 * (NDEBUG not defined) stops with an assertion message when an index lies
 * outside 0 to 9, and a release build makes no check, so that such an index
 * is then undefined behaviour.
 *
 * Where the build defines it, on the command line or in the configuration
 * header, it runs whether or not NDEBUG is defined, in every build of the
 * module. It may stop the program, leave the operation by longjmp, or record
 * the fault and return; an operation whose index lies outside the table goes
 * no further than the check: if the check returns, the operation returns too,
 * and writes neither the table nor *out. For instance, a handler of the
 * build's own (the README's board_config.h):
 *
 *     #ifdef __cplusplus
 *     extern "C" void board_fault(void) noexcept;
 *     #else
 *     void board_fault(void);
 *     #endif
 *     #define ARRAY_SEARCH_ASSERT(condition) ((condition) ? (void)0 : board_fault())
 *
 * The two declarations are one handler's, for the module compiled as C and as
 * C++ (its file's name makes a compiler take it as C++). In C++, extern "C"
 * gives the call the handler's C name: without it, the module calls a C++
 * name, which a handler written in C does not define, and the link fails.
 * noexcept tells the compiler that the call throws nothing, so that the
 * module needs no unwinding: without it, on 32-bit ARM a build with C++
 * exceptions on (the compiler's default) may refer to the unwinder's
 * personality routine (__aeabi_unwind_cpp_pr0 or _pr1; GCC's unoptimised
 * builds do), which a program without C++'s exception support lacks. A
 * handler declared so must throw nothing. */
#if defined(ARRAY_SEARCH_CONFIG_HEADER)
#include ARRAY_SEARCH_CONFIG_HEADER
#endif

/* The number of positions of the table, for callers: the indices run from 0 to
 * ARRAY_SEARCH_LENGTH - 1. A macro, so that it takes no storage and names no
 * symbol; the module checks at compile time that it is its table's length. */
#define ARRAY_SEARCH_LENGTH 10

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

/* Sets position k of the table to k, for every k from 0 to 9; gives no result. */
ARRAY_SEARCH_EXPORT void ArraySearch__INITIALISATION(void);

/* Writes the element at position index to *out; the table is unchanged. */
ARRAY_SEARCH_EXPORT void ArraySearch__get(int32_t index, int32_t* out);

/* Overwrites the element at position index with value; other positions keep
 * theirs. Gives no result. */
ARRAY_SEARCH_EXPORT void ArraySearch__add(int32_t index, int32_t value);

/* Writes to *out whether some position of the table holds value, true (1) or
 * false (0); the table is unchanged. */
ARRAY_SEARCH_EXPORT void ArraySearch__contains(int32_t value, bool* out);

#ifdef __cplusplus
}
#endif

#endif
