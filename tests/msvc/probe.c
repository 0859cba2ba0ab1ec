/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* A Windows console program that needs no C runtime: its entry point is
 * start(), it calls the module's four operations and writes what they gave
 * through kernel32 alone, as an MSVC project that links the module might. It
 * ends with status 0 when every write went through in full, and 1 otherwise;
 * its output says whether the answers are right (probe.txt).
 *
 * Built with PROBE_INDEX_OUTSIDE, it reads the table on to position 10, one
 * past its end, where the module's index check must stop it: it has written
 * the table's ten elements then, and nothing more (probe-index-check.txt). */
#include "array_search.h"

/* The three calls of kernel32 that it makes, declared as the Windows SDK
 * declares them, which it cannot include. */
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long handle);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* bytes, unsigned long count,
                                              unsigned long* written, void* overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int status);

void start(void);

/* The last position that it reads. */
#ifdef PROBE_INDEX_OUTSIDE
#define PROBE_LAST_INDEX ARRAY_SEARCH_LENGTH
#else
#define PROBE_LAST_INDEX (ARRAY_SEARCH_LENGTH - 1)
#endif

/* STD_OUTPUT_HANDLE */
#define PROBE_STDOUT ((unsigned long)-11)

static unsigned int failed;

/* Writes length bytes of text; a short or failed write sets the status. */
static void put(const char* text, unsigned long length) {
    unsigned long written = 0;
    if (!WriteFile(GetStdHandle(PROBE_STDOUT), text, length, &written, 0) || written != length) {
        failed = 1U;
    }
}

static void put_text(const char* text) {
    unsigned long length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    put(text, length);
}

/* Writes value in decimal. */
static void put_number(int32_t value) {
    char digits[12];
    unsigned long at = sizeof digits;
    uint32_t magnitude = (value < 0) ? (0U - (uint32_t)value) : (uint32_t)value;
    do {
        digits[--at] = (char)('0' + (magnitude % 10U));
        magnitude /= 10U;
    } while (magnitude != 0U);
    if (value < 0) {
        digits[--at] = '-';
    }
    put(digits + at, (unsigned long)(sizeof digits - at));
}

static void put_contains(int32_t value) {
    bool found = false;
    ArraySearch__contains(value, &found);
    put_text("contains ");
    put_number(value);
    put_text(found ? ": yes\r\n" : ": no\r\n");
}

void start(void) {
    int32_t value = 0;
    int32_t index = 0;
    ArraySearch__INITIALISATION();
    put_text("table:");
    for (index = 0; index <= PROBE_LAST_INDEX; ++index) {
        ArraySearch__get(index, &value);
        put_text(" ");
        put_number(value);
    }
    put_text("\r\n");
    put_contains(9);
    put_contains(-7);
    ArraySearch__add(9, -7);
    put_text("add 9 -7\r\n");
    ArraySearch__get(9, &value);
    put_text("get 9: ");
    put_number(value);
    put_text("\r\n");
    put_contains(9);
    put_contains(-7);
    ExitProcess(failed);
}
