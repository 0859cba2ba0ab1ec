/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The module's index check, on a target of this folder, in one of two builds:
 *
 *   HOOK_RETURNS   the module is built with hook_config.h, whose handler
 *                  counts the call and returns. Every write at an index
 *                  inside the table is seen; every call outside it reaches
 *                  the handler once and changes neither the table nor *out.
 *                  Prints "hook: N calls returned, table kept", status 0.
 *   otherwise      the module is a debug build with the C library's assert,
 *                  whose handler this program defines where the C library
 *                  lets it (SDCC's __assert): it prints "assertion stopped
 *                  the program" and ends with status 3. The call at index 10
 *                  must not come back.
 *
 * Any case that goes wrong prints a line and ends with status 1. */
#include <array_search.h>

#include "console.h"

static volatile uint8_t calls = 0U;

/* Reports what went wrong at index; ends the program with status 1. */
static void wrong(const char* what, int32_t index) {
    console_text(what);
    console_int32(index);
    console_put('\n');
    console_finish(1U);
}

#if defined(HOOK_RETURNS)
void compilers_check(bool holds) {
    if (!holds) {
        calls = (uint8_t)(calls + 1U);
    }
}
#elif defined(__SDCC)
/* SDCC's C library calls this when an assertion fails. */
void __assert(const char* expression, const char* functionname, const char* filename,
              unsigned int linenumber) {
    (void)expression;
    (void)functionname;
    (void)filename;
    (void)linenumber;
    console_text("assertion stopped the program\n");
    console_finish(3U);
}
#endif

/* A value that no position of the table holds before it is written. */
static int32_t written(int32_t index) { return (int32_t)0x5A5A0000L + index; }

/* Requires the table to hold written(k) at every index below upto, and its
 * initial k above. */
static void check_table(int32_t upto) {
    int32_t k;
    for (k = 0; k < ARRAY_SEARCH_LENGTH; ++k) {
        int32_t element = -7;
        ArraySearch__get(k, &element);
        if (element != ((k < upto) ? written(k) : k)) {
            wrong("table changed, at the index ", k);
        }
    }
}

int main(void) {
    static const int32_t outside[] = {10, -1, (int32_t)(-2147483647L - 1L), (int32_t)2147483647L};
    int32_t k;
    uint8_t i;
    uint8_t expected = 0U;
    ArraySearch__INITIALISATION();
    for (k = 0; k < ARRAY_SEARCH_LENGTH; ++k) {
        ArraySearch__add(k, written(k));
        check_table(k + 1);
    }
    if (calls != 0U) {
        wrong("an index inside reached the check, calls: ", (int32_t)calls);
    }
    for (i = 0U; i < 4U; ++i) {
        int32_t element = -7;
        ArraySearch__get(outside[i], &element);
#if !defined(HOOK_RETURNS)
        wrong("the program went on past the check at the index ", outside[i]);
#endif
        if (element != -7) {
            wrong("get wrote *out at the index ", outside[i]);
        }
        ArraySearch__add(outside[i], 1);
        check_table(ARRAY_SEARCH_LENGTH);
        expected = (uint8_t)(expected + 2U);
        if (calls != expected) {
            console_text("calls of the check: ");
            console_int32((int32_t)calls);
            console_text(", expected ");
            console_int32((int32_t)expected);
            console_text("; ");
            wrong("each call must reach it once, at the index ", outside[i]);
        }
    }
    console_text("hook: ");
    console_int32((int32_t)calls);
    console_text(" calls returned, table kept\n");
    console_finish(0U);
    return 0;
}
