/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The program's script, in C for the compilers that take no C++: its output
 * is held to tests/transcripts/transcript.txt, as the program's is. */
#include <array_search.h>

#include "console.h"

/* Prints the whole table as one bracketed, comma-separated line. */
static void print_table(void) {
    int32_t element = 0;
    int32_t i;
    console_put('[');
    for (i = 0; i < ARRAY_SEARCH_LENGTH; ++i) {
        ArraySearch__get(i, &element);
        console_int32(element);
        console_text((i < (ARRAY_SEARCH_LENGTH - 1)) ? ", " : "]\n");
    }
}

/* Asks whether value occurs, and prints the question and its answer. */
static void print_contains(int32_t value) {
    bool answer = false;
    ArraySearch__contains(value, &answer);
    console_text("Contains ");
    console_int32(value);
    console_text(answer ? "? = 1\n" : "? = 0\n");
}

int main(void) {
    console_text("STARTING...!\n");
    ArraySearch__INITIALISATION();
    print_table();
    print_contains(0);
    print_contains(9);
    print_contains(5);
    print_contains(10);
    ArraySearch__add(9, 100);
    print_table();
    print_contains(9);
    console_finish(0U);
    return 0;
}
