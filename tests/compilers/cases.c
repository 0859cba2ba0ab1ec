/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Runs the scenarios of tests/cases.h, the unit tests' own table, against the
 * module: prints a line for each scenario that went wrong and ends with
 * status 1, or prints "cases: N scenarios as expected" and ends with 0. */
#include "cases.h"

#include <array_search.h>

#include "console.h"

/* Reports what went wrong in the scenario named name; returns 1 to be counted. */
static uint8_t wrong(const char* name, const char* what, int32_t at) {
    console_text(name);
    console_text(": ");
    console_text(what);
    console_int32(at);
    console_put('\n');
    return 1U;
}

/* Runs one scenario; returns the number of its checks that failed. */
static uint8_t run(const struct array_search_case* c) {
    uint8_t failures = 0U;
    uint8_t i;
    int32_t k;
    ArraySearch__INITIALISATION();
    for (i = 0U; i < c->writes_count; ++i) {
        ArraySearch__add(c->writes[i].index, c->writes[i].value);
    }
    for (i = 0U; i < c->queries_count; ++i) {
        bool found = !c->queries[i].found;
        ArraySearch__contains(c->queries[i].value, &found);
        if (found != c->queries[i].found) {
            failures += wrong(c->name, "wrong answer for the value ", c->queries[i].value);
        }
    }
    /* Read back after the queries, which must not have changed the table. */
    for (k = 0; k < ARRAY_SEARCH_LENGTH; ++k) {
        int32_t element = c->table[k] + 1;
        ArraySearch__get(k, &element);
        if (element != c->table[k]) {
            failures += wrong(c->name, "wrong element at the index ", k);
        }
    }
    return failures;
}

int main(void) {
    uint8_t failures = 0U;
    uint8_t i;
    for (i = 0U; i < (uint8_t)ARRAY_SEARCH_CASES_COUNT; ++i) {
        failures += run(&array_search_cases[i]);
    }
    if (failures != 0U) {
        console_finish(1U);
    }
    console_text("cases: ");
    console_int32((int32_t)ARRAY_SEARCH_CASES_COUNT);
    console_text(" scenarios as expected\n");
    console_finish(0U);
    return 0;
}
