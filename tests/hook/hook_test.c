/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Calls the module, built with the hook of hook_config.h, with NDEBUG or
 * without it (HOOK_NDEBUG says which, and the program refuses to compile
 * otherwise), on indices inside and outside the table. An index inside never
 * reaches the hook, and at each one add stores a value that the table did not
 * hold, which get reads back, every other position unchanged; an index
 * outside always reaches the hook, once, and the operation then neither
 * writes its result nor changes the table. How the hook leaves is chosen when
 * this is compiled:
 *
 *   HOOK_RETURNS            it counts the call and returns to the operation,
 *                           which must then go no further; every case runs in
 *                           this one process
 *   HOOK_LEAVES_BY_LONGJMP  it counts the call and jumps back here; every
 *                           case runs in this one process
 *   HOOK_EXIT_STATUS        it writes "hook: CALL reached the hook" on
 *                           standard error and ends the process by _Exit with
 *                           this status, on the one call outside the table
 *                           that comes after the good indices:
 *                           ArraySearch__add(-1, ...) where HOOK_BAD_ADD is
 *                           defined, ArraySearch__get(10, ...) otherwise
 *
 * With HOOK_STATIC_STORAGE defined, as on a board, each call outside the
 * table is also framed by two snapshots of all static storage, .data and
 * .bss, between the linker's symbols __data_start, __data_end, __bss_start
 * and __bss_end; only this program's own record of the hook's calls may
 * differ between them. Reading the table back cannot see a write outside it,
 * and on a 32-bit target INT32_MAX times four wraps round to the position
 * before the table; the snapshots see both.
 *
 * The program exits 1, naming each case that went wrong, and 0 when every
 * case went as expected, which with _Exit it never does. */
#include <array_search.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "hook_config.h"

/* The build's flags define NDEBUG exactly where the test says they do: this
 * file is compiled with the module's own. */
#if defined(HOOK_NDEBUG) != defined(NDEBUG)
#error "hook_test.c: NDEBUG is not as HOOK_NDEBUG says the hook build has it"
#endif

#if defined(HOOK_LEAVES_BY_LONGJMP)
#include <setjmp.h>
#elif !defined(HOOK_EXIT_STATUS) && !defined(HOOK_RETURNS)
#error "hook_test.c: define HOOK_RETURNS, HOOK_LEAVES_BY_LONGJMP or HOOK_EXIT_STATUS"
#endif

/* What the hook and the calls around it change: the count of calls that
 * reached the hook, and where longjmp leads back to. The snapshots leave this
 * record alone, and it is all that they leave alone. */
static struct {
    volatile int32_t calls;
#if defined(HOOK_LEAVES_BY_LONGJMP)
    jmp_buf back;
#endif
} record;

/* What get must leave in its *out, and what add writes, which no position of
 * the table holds. */
#define SENTINEL ((int32_t)-7)
#define WRITTEN ((int32_t)0x5A5A5A5A)

/* The call under way, for the hook's message. */
static const char* volatile current_call = "no call";

void array_search_test_fault(void) {
#if defined(HOOK_EXIT_STATUS)
    (void)fprintf(stderr, "hook: %s reached the hook\n", current_call);
    (void)fflush(stderr);
    _Exit(HOOK_EXIT_STATUS);
#else
    record.calls = record.calls + 1;
#if defined(HOOK_LEAVES_BY_LONGJMP)
    longjmp(record.back, 1);
#endif
#endif
}

/* Reports a case that went wrong, at once, since the next call may crash; on
 * standard error where the hook's message goes there too. Returns 1 so that
 * the caller can count it. */
static int wrong(const char* call, const char* what) {
#if defined(HOOK_EXIT_STATUS)
    FILE* report = stderr;
#else
    FILE* report = stdout;
#endif
    (void)fprintf(report, "hook_test: %s %s\n", call, what);
    (void)fflush(report);
    return 1;
}

/* Calls operation (0 for get, 1 for add) on index, add writing *element;
 * returns how many times the call reached the hook. With _Exit the hook ends
 * the process instead. */
static int32_t reaches_hook(int operation, int32_t index, int32_t* element) {
    const int32_t before = record.calls;
#if defined(HOOK_LEAVES_BY_LONGJMP)
    if (setjmp(record.back) != 0) {
        return record.calls - before;
    }
#endif
    if (operation == 0) {
        ArraySearch__get(index, element);
    } else {
        ArraySearch__add(index, *element);
    }
    return record.calls - before;
}

#if defined(HOOK_STATIC_STORAGE)
extern unsigned char __data_start[], __data_end[], __bss_start[], __bss_end[];

/* A copy of .data followed by .bss, on the heap, outside what it copies. */
static unsigned char* snapshot;

static size_t storage_size(void) {
    return (size_t)(__data_end - __data_start) + (size_t)(__bss_end - __bss_start);
}

/* The byte at offset of .data followed by .bss, read through a volatile
 * pointer, as the compiler knows nothing of what lies between the symbols. */
static volatile unsigned char* storage_byte(size_t offset) {
    const size_t data = (size_t)(__data_end - __data_start);
    return offset < data ? &__data_start[offset] : &__bss_start[offset - data];
}

static void take_snapshot(void) {
    const size_t size = storage_size();
    for (size_t i = 0; i < size; ++i) {
        snapshot[i] = *storage_byte(i);
    }
}

/* The address of the first byte of static storage, the record aside, that
 * differs from the snapshot, or a null pointer when none does. */
static volatile unsigned char* storage_changed(void) {
    const size_t size = storage_size();
    const volatile unsigned char* own = (const volatile unsigned char*)&record;
    for (size_t i = 0; i < size; ++i) {
        volatile unsigned char* byte = storage_byte(i);
        const int is_own = byte >= own && byte < own + sizeof record;
        if (!is_own && *byte != snapshot[i]) {
            return byte;
        }
    }
    return NULL;
}
#endif

/* Reads the whole table back after the call after, which wrote value at
 * index, if index lies inside the table; counts the position index if it
 * does not hold value, and each other position that no longer holds its own
 * index, as ArraySearch__INITIALISATION left it. */
static int wrote_only(const char* after, int32_t index, int32_t value) {
    int failures = 0;
    for (int32_t i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        int32_t element = -1;
        ArraySearch__get(i, &element);
        const int32_t expected = i == index ? value : i;
        if (element != expected) {
            char what[48];
            (void)snprintf(what, sizeof what, "left %ld at position %ld, not %ld", (long)element,
                           (long)i, (long)expected);
            failures += wrong(after, what);
        }
    }
    return failures;
}

/* Reads the whole table back; counts each position that does not hold its
 * own index, as ArraySearch__INITIALISATION left it, a search that finds the
 * value that the calls of add outside the table write, and one that misses
 * the last position's. */
static int table_changed(const char* after) {
    int failures = wrote_only(after, -1, 0);
    bool found = true;
    ArraySearch__contains(WRITTEN, &found);
    if (found) {
        failures += wrong(after, "left its value in the table");
    }
    ArraySearch__contains(ARRAY_SEARCH_LENGTH - 1, &found);
    if (!found) {
        failures += wrong(after, "left a table in which the search misses its last value");
    }
    return failures;
}

/* The value that the test writes at position index, inside the table: one
 * that no position holds before, its initial value being its index (0 to 9),
 * and that differs from every other position's value, from SENTINEL and from
 * WRITTEN, so that a write that does not happen, or lands elsewhere, shows. */
static int32_t written_inside(int32_t index) { return (int32_t)0x3C3C3C00 + index; }

/* At every index inside the table: reads its value, writes one that the table
 * does not hold, reads the whole table back, and writes the index back. No
 * call reaches the hook, and the table ends as it began. The messages are
 * few and short: on the Uno they take RAM, twice with the snapshot. */
static int good_indices(void) {
    static const char* const names[] = {"get", "add"};
    int failures = 0;
    char call[32];
    current_call = "an index inside the table";
    for (int32_t i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        /* get, add of a new value, add of the index back. */
        for (int step = 0; step < 3; ++step) {
            const int operation = step == 0 ? 0 : 1;
            int32_t element = step == 1 ? written_inside(i) : i;
            (void)snprintf(call, sizeof call, "ArraySearch__%s(%ld, ...)", names[operation],
                           (long)i);
            if (reaches_hook(operation, i, &element) != 0) {
                failures += wrong(call, "reached the hook");
            }
            failures += wrote_only(call, i, step == 1 ? written_inside(i) : i);
        }
    }
    return failures + table_changed(current_call);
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
#if defined(HOOK_EXIT_STATUS) && defined(HOOK_BAD_ADD)
        {1, -1, "ArraySearch__add(-1, ...)"},
#elif defined(HOOK_EXIT_STATUS)
        {0, 10, "ArraySearch__get(10, ...)"},
#else
        {0, 10, "ArraySearch__get(10, ...)"},
        {0, -1, "ArraySearch__get(-1, ...)"},
        {0, INT32_MIN, "ArraySearch__get(INT32_MIN, ...)"},
        {0, INT32_MAX, "ArraySearch__get(INT32_MAX, ...)"},
        {1, 10, "ArraySearch__add(10, ...)"},
        {1, -1, "ArraySearch__add(-1, ...)"},
        {1, INT32_MIN, "ArraySearch__add(INT32_MIN, ...)"},
        {1, INT32_MAX, "ArraySearch__add(INT32_MAX, ...)"},
#endif
    };
    const int count = (int)(sizeof calls / sizeof calls[0]);
    int failures = 0;

#if defined(HOOK_STATIC_STORAGE)
    snapshot = malloc(storage_size());
    if (snapshot == NULL) {
        (void)printf("hook_test: no room for a snapshot of %u bytes\n", (unsigned)storage_size());
        return 1;
    }
#endif
    ArraySearch__INITIALISATION();
    failures += good_indices();
    for (int i = 0; i < count; ++i) {
        int32_t element = calls[i].operation == 0 ? SENTINEL : WRITTEN;
        current_call = calls[i].name;
#if defined(HOOK_STATIC_STORAGE)
        take_snapshot();
#endif
        const int32_t reached = reaches_hook(calls[i].operation, calls[i].index, &element);
#if defined(HOOK_STATIC_STORAGE)
        volatile unsigned char* changed = storage_changed();
        if (changed != NULL) {
            char what[48];
            (void)snprintf(what, sizeof what, "changed static storage at 0x%lx",
                           (unsigned long)(uintptr_t)changed);
            failures += wrong(calls[i].name, what);
        }
#endif
        if (reached != 1) {
            char what[48];
            (void)snprintf(what, sizeof what, "reached the hook %ld times, not once",
                           (long)reached);
            failures += wrong(calls[i].name, what);
        }
        if (calls[i].operation == 0 && element != SENTINEL) {
            failures += wrong(calls[i].name, "wrote its result");
        }
        failures += table_changed(calls[i].name);
    }
    (void)printf(
        "hook_test: %d calls outside the table reached the hook once each, and none inside: %s\n",
        count, failures == 0 ? "as expected" : "WRONG");
    return failures == 0 ? 0 : 1;
}
