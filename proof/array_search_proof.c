/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* What a caller of the module relies on across calls, proved from the
 * operations' contracts. This unit includes the module's own source, the file
 * the compilers build, so that the proof is about that text. */
#include "array_search.cpp"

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
