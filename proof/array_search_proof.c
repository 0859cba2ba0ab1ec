/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* What a caller of the module relies on across calls, proved from the
 * operations' contracts. This unit includes the module's own source, the file
 * the compilers build, so that the proof is about that text.
 *
 * With ARRAY_SEARCH_PROOF_HOOK defined, it is the hook build's proof: the
 * module built with an ARRAY_SEARCH_ASSERT of its own, whose handler records
 * the fault and returns, and so with the guard on each index. prove.cmake then
 * gives it a copy of the source whose contracts of get and add hold their
 * clauses, unchanged, as the behavior inside, for an index within the table,
 * and this unit adds what each operation does outside it, in place of what a
 * caller relies on across calls, which is the default build's. */
#include <stdint.h>

#if defined(ARRAY_SEARCH_PROOF_HOOK)
/* The count of the faults that the handler has recorded. */
int32_t hook_faults;

/* The handler of an index outside the table: it records the fault and
 * returns to the operation. */
/*@ assigns hook_faults;
    ensures hook_faults == \old(hook_faults) + 1;
*/
void hook_check(void);

#define ARRAY_SEARCH_ASSERT(condition) ((condition) ? (void)0 : hook_check())
#endif

#include "array_search.cpp"

#if ARRAY_SEARCH_GUARD
/* Outside the table, get reaches the handler once, and then leaves *out and
 * the table as they were; inside, it reads as the module's contract says. */
/*@ ensures out_kept: REQ_HOOK_2: !(0 <= index <= last_index) ==> *out == \old(*out);
    behavior outside:
        assumes index < 0 || last_index < index;
        assigns hook_faults;
        ensures hook_faults == \old(hook_faults) + 1;
    complete behaviors inside, outside;
    disjoint behaviors inside, outside;
*/
void ArraySearch__get(int32_t index, int32_t* out);

/* Outside the table, add reaches the handler once, and then leaves the table
 * as it was; inside, it writes as the module's contract says. */
/*@ ensures table_kept: REQ_HOOK_2: !(0 <= index <= last_index) ==>
        \forall integer k; 0 <= k <= last_index ==> ArraySearch__aa[k] == \old(ArraySearch__aa[k]);
    behavior outside:
        assumes index < 0 || last_index < index;
        assigns hook_faults;
        ensures hook_faults == \old(hook_faults) + 1;
    complete behaviors inside, outside;
    disjoint behaviors inside, outside;
*/
void ArraySearch__add(int32_t index, int32_t value);

#else
/* What a caller relies on across calls, in the default build: in the hook
 * build the operations may also assign the handler's record, which these
 * contracts do not list. */

/*@ requires in_table: 0 <= index <= 9;
    requires \valid(out) && \separated(out, ArraySearch__aa + (..));
    assigns ArraySearch__aa[index], *out;
    ensures get_after_add: REQ_ADD_1: REQ_GET_1: *out == value;
*/
void get_after_add(int32_t index, int32_t value, int32_t* out) {
    ArraySearch__add(index, value);
    ArraySearch__get(index, out);
}

/*@ requires \valid(out) && \separated(out, ArraySearch__aa + (..));
    assigns ArraySearch__aa[0 .. 9], *out;
    ensures contains_exactly_zero_to_nine: REQ_INIT_1: REQ_CONTAINS_1:
        *out == 1 <==> 0 <= value <= 9;
*/
void contains_after_initialisation(int32_t value, bool* out) {
    ArraySearch__INITIALISATION();
    /*@ assert witness: 0 <= value <= 9 ==> ArraySearch__aa[value] == value; */
    ArraySearch__contains(value, out);
}

/*@ requires in_table: 0 <= index <= 9;
    assigns ArraySearch__aa[0 .. 9];
    ensures restored: REQ_INIT_1: \forall integer k; 0 <= k <= 9 ==> ArraySearch__aa[k] == k;
*/
void second_initialisation_restores(int32_t index, int32_t value) {
    ArraySearch__INITIALISATION();
    ArraySearch__add(index, value);
    ArraySearch__INITIALISATION();
}
#endif
