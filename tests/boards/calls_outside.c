/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* An operation that calls a function outside itself: an object that the
 * self-containment check must refuse, so that a test can show it failing. */
#include <stdint.h>

void ArraySearch_outside(int32_t value);
void ArraySearch__add(int32_t index, int32_t value);

void ArraySearch__add(int32_t index, int32_t value) {
    ArraySearch_outside(index);
    ArraySearch_outside(value);
}
