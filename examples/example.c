/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Uses every operation of the array search module from C; exits 1, naming each
 * wrong answer on standard error, if the module gives one. */
#include <array_search.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>

/* The interface that this program is written for. */
#if ARRAY_SEARCH_VERSION_MAJOR != 1
#error "example.c needs version 1 of the array search module"
#endif

/* Reports a wrong answer; returns 1 so that the caller can count it. */
static int wrong(const char* what) {
    (void)fprintf(stderr, "example.c: wrong answer: %s\n", what);
    return 1;
}

int main(void) {
    int failures = 0;
    int32_t element = -1;
    bool found = false;

    ArraySearch__INITIALISATION();
    for (int32_t i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        ArraySearch__get(i, &element);
        if (element != i) {
            failures += wrong("get after initialisation");
        }
    }

    ArraySearch__contains(9, &found);
    if (!found) {
        failures += wrong("contains 9");
    }
    ArraySearch__add(9, INT32_MIN);
    ArraySearch__get(9, &element);
    if (element != INT32_MIN) {
        failures += wrong("get after add");
    }
    ArraySearch__contains(9, &found);
    if (found) {
        failures += wrong("contains 9 after add");
    }
    ArraySearch__contains(INT32_MIN, &found);
    if (!found) {
        failures += wrong("contains INT32_MIN after add");
    }
    return failures == 0 ? 0 : 1;
}
