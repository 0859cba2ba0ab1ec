// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
/* The table and the four operations on it. Until ArraySearch__INITIALISATION
 * runs, the table holds zeros, as all static storage does.
 *
 * Written in the common subset of C99 and C++, so that a C prover reads this
 * very file. Each operation carries its contract in ACSL (the comments that
 * start with an at sign), which proof/ proves with Frama-C's WP; compilers see
 * only comments. */
#include "array_search.h"

#include <stdint.h>

/* The index check, ARRAY_SEARCH_ASSERT: the build's own where it defines
 * one, or else the C library's assert.
 *
 * The build's own check may return, so ARRAY_SEARCH_GUARD is then 1: each
 * operation on an index makes its access only inside an if on the index,
 * and an index outside the table touches nothing. With assert it is 0: the
 * access stands in a plain block, and the code is what it was without the
 * guard. What each build does with a bad index: the header, at
 * ARRAY_SEARCH_ASSERT. */
#if defined(ARRAY_SEARCH_ASSERT)
#define ARRAY_SEARCH_GUARD 1
#else
#include <assert.h>
#define ARRAY_SEARCH_ASSERT(condition) assert(condition)
#define ARRAY_SEARCH_GUARD 0
#endif

/* Ask GCC 8 and later, and Clang, to unroll the ten-step search completely;
 * other compilers get the plain loop. */
#if defined(__clang__) || (defined(__GNUC__) && __GNUC__ >= 8)
#define ARRAY_SEARCH_UNROLL _Pragma("GCC unroll 10")
#else
#define ARRAY_SEARCH_UNROLL
#endif

enum { last_index = 9 };

/* The header's length for callers is the table's: the array's size is
 * negative, and the module fails to compile, otherwise. Declared only, as the
 * header's check of bool is, it takes no storage and no object names it. */
extern char ArraySearch_length_is_table_length[(ARRAY_SEARCH_LENGTH == (last_index + 1)) ? 1 : -1];

static int32_t ArraySearch__aa[last_index + 1];

/*@ assigns table_only: REQ_INIT_1: ArraySearch__aa[0 .. last_index];
    ensures initialised: REQ_INIT_1:
        \forall integer k; 0 <= k <= last_index ==> ArraySearch__aa[k] == k;
*/
void ArraySearch__INITIALISATION(void) {
    /*@ loop invariant 0 <= i <= last_index + 1;
        loop invariant \forall integer k; 0 <= k < i ==> ArraySearch__aa[k] == k;
        loop assigns i, ArraySearch__aa[0 .. last_index];
        loop variant last_index - i;
    */
    for (int32_t i = 0; i <= last_index; ++i) {
        ArraySearch__aa[i] = i;
    }
}

/*@ requires in_table: 0 <= index <= last_index;
    requires valid_out: \valid(out);
    requires \separated(out, ArraySearch__aa + (..));
    assigns out_only: REQ_GET_2: *out;
    ensures read: REQ_GET_1: *out == ArraySearch__aa[index];
*/
void ArraySearch__get(int32_t index, int32_t* out) {
    /* MC/DC decision get.index-check: REQ-CHECK-1 REQ-HOOK-1 */
    ARRAY_SEARCH_ASSERT((index >= 0) && (index <= last_index) && "index outside the table");
#if ARRAY_SEARCH_GUARD
    /* MC/DC decision get.guard: REQ-HOOK-2 */
    if ((index >= 0) && (index <= last_index))
#endif
    {
        *out = ArraySearch__aa[index];
    }
}

/*@ requires in_table: 0 <= index <= last_index;
    assigns index_only: REQ_ADD_2: ArraySearch__aa[index];
    ensures written: REQ_ADD_1: ArraySearch__aa[index] == value;
    ensures others_kept: REQ_ADD_2: \forall integer k; 0 <= k <= last_index && k != index ==>
        ArraySearch__aa[k] == \old(ArraySearch__aa[k]);
*/
void ArraySearch__add(int32_t index, int32_t value) {
    /* MC/DC decision add.index-check: REQ-CHECK-1 REQ-HOOK-1 */
    ARRAY_SEARCH_ASSERT((index >= 0) && (index <= last_index) && "index outside the table");
#if ARRAY_SEARCH_GUARD
    /* MC/DC decision add.guard: REQ-HOOK-2 */
    if ((index >= 0) && (index <= last_index))
#endif
    {
        ArraySearch__aa[index] = value;
    }
}

/*@ requires valid_out: \valid(out);
    requires \separated(out, ArraySearch__aa + (..));
    assigns out_only: REQ_CONTAINS_2: *out;
    ensures found: REQ_CONTAINS_1: *out == 1 <==>
        (\exists integer k; 0 <= k <= last_index && ArraySearch__aa[k] == value);
    ensures truth_value: REQ_CONTAINS_1: *out == 0 || *out == 1;
*/
void ArraySearch__contains(int32_t value, bool* out) {
    /* Read ascending positions and stop right after the first match. */
    bool found = false;
    ARRAY_SEARCH_UNROLL
    /*@ loop invariant 0 <= i <= last_index + 1;
        loop invariant !found;
        loop invariant \forall integer k; 0 <= k < i ==> ArraySearch__aa[k] != value;
        loop assigns i, found;
        loop variant last_index - i;
    */
    for (int32_t i = 0; i <= last_index; ++i) {
        if (ArraySearch__aa[i] == value) {
            found = true;
            break;
        }
    }
    *out = found;
}
