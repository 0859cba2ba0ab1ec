/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Calls the module, built with NDEBUG and with the hook of hook_config.h, on
 * indices inside and outside the table. An index inside never reaches the
 * hook; an index outside always does, and the operation then neither writes
 * its result nor changes the table. How the hook leaves is chosen when this
 * is compiled:
 *
 *   HOOK_LEAVES_BY_LONGJMP  it jumps back here, and every case runs in this
 *                           one process
 *   HOOK_EXIT_STATUS        it writes "hook: CALL reached the hook" on
 *                           standard error and ends the process by _Exit with
 *                           this status, on the one call outside the table
 *                           that comes after the good indices:
 *                           ArraySearch__add(-1, ...) where HOOK_BAD_ADD is
 *                           defined, ArraySearch__get(10, ...) otherwise
 *
 * The program exits 1, naming each case that went wrong, and 0 when every
 * case went as expected, which with _Exit it never does. */
#include <array_search.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "hook_config.h"

#if defined(HOOK_LEAVES_BY_LONGJMP)
#include <setjmp.h>

static jmp_buf back;
#elif !defined(HOOK_EXIT_STATUS)
#error "hook_test.c: define HOOK_LEAVES_BY_LONGJMP or HOOK_EXIT_STATUS"
#endif

/* The call under way, for the hook's message. */
static const char* volatile current_call = "no call";

void array_search_test_fault(void) {
#if defined(HOOK_LEAVES_BY_LONGJMP)
    longjmp(back, 1);
#else
    (void)fprintf(stderr, "hook: %s reached the hook\n", current_call);
    (void)fflush(stderr);
    _Exit(HOOK_EXIT_STATUS);
#endif
}

/* Reports a case that went wrong, at once, since the next call may crash; on
 * standard error where the hook's message goes there too. Returns 1 so that
 * the caller can count it. */
static int wrong(const char* call, const char* what) {
#if defined(HOOK_LEAVES_BY_LONGJMP)
    FILE* report = stdout;
#else
    FILE* report = stderr;
#endif
    (void)fprintf(report, "hook_test: %s %s\n", call, what);
    (void)fflush(report);
    return 1;
}

/* Calls operation (0 for get, 1 for add) on index, add writing *element;
 * returns 1 if the call reached the hook, which jumped back here, and 0 if it
 * returned. Without longjmp the hook ends the process instead. */
static int reaches_hook(int operation, int32_t index, int32_t* element) {
#if defined(HOOK_LEAVES_BY_LONGJMP)
    if (setjmp(back) != 0) {
        return 1;
    }
#endif
    if (operation == 0) {
        ArraySearch__get(index, element);
    } else {
        ArraySearch__add(index, *element);
    }
    return 0;
}

/* Reads the whole table back; counts each position that does not hold its
 * own index, as ArraySearch__INITIALISATION left it. */
static int table_changed(const char* after) {
    int failures = 0;
    for (int32_t i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        int32_t element = -1;
        ArraySearch__get(i, &element);
        if (element != i) {
            failures += wrong(after, "changed the table");
        }
    }
    return failures;
}

/* Reads every index inside the table and writes its value back: no call
 * reaches the hook. */
static int good_indices(void) {
    int failures = 0;
    current_call = "an index inside the table";
    for (int32_t i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        int32_t element = -1;
        if (reaches_hook(0, i, &element)) {
            failures += wrong("ArraySearch__get", "of an index inside the table reached the hook");
        }
        if (reaches_hook(1, i, &element)) {
            failures += wrong("ArraySearch__add", "of an index inside the table reached the hook");
        }
    }
    return failures + table_changed("an index inside the table");
}

/* A call of an index outside the table: the operation, the index, and the
 * call as the messages name it. */
struct bad_call {
    int operation;
    int32_t index;
    const char* name;
};

int main(void) {
    static const struct bad_call calls[] = {
#if defined(HOOK_LEAVES_BY_LONGJMP)
        {0, 10, "ArraySearch__get(10, ...)"},
        {0, -1, "ArraySearch__get(-1, ...)"},
        {0, INT32_MIN, "ArraySearch__get(INT32_MIN, ...)"},
        {1, -1, "ArraySearch__add(-1, ...)"},
        {1, 10, "ArraySearch__add(10, ...)"},
        {1, INT32_MAX, "ArraySearch__add(INT32_MAX, ...)"},
#elif defined(HOOK_BAD_ADD)
        {1, -1, "ArraySearch__add(-1, ...)"},
#else
        {0, 10, "ArraySearch__get(10, ...)"},
#endif
    };
    const int count = (int)(sizeof calls / sizeof calls[0]);
    int failures = 0;

    ArraySearch__INITIALISATION();
    failures += good_indices();
    for (int i = 0; i < count; ++i) {
        int32_t element = -7;
        current_call = calls[i].name;
        if (!reaches_hook(calls[i].operation, calls[i].index, &element)) {
            failures += wrong(calls[i].name, "returned without reaching the hook");
        } else if (element != -7) {
            failures += wrong(calls[i].name, "wrote its result before reaching the hook");
        }
        failures += table_changed(calls[i].name);
    }
    (void)printf("hook_test: %d calls outside the table reached the hook, and none inside: %s\n",
                 count, failures == 0 ? "as expected" : "WRONG");
    return failures == 0 ? 0 : 1;
}
