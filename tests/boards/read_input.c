/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Copies standard input to standard output a character at a time, through
 * the C library's getchar() and the board's reader of standard input, then
 * writes how many bytes it read and why it stopped; exits 1 if the input
 * failed. */
#include <stdio.h>

int main(void) {
    unsigned long count = 0UL;
    int character = getchar();
    while (character != EOF) {
        (void)putchar(character);
        ++count;
        character = getchar();
    }
    const int failed = ferror(stdin);
    const char* const why =
        (failed != 0) ? "a read error" : ((feof(stdin) != 0) ? "end of input" : "neither");
    (void)printf("%lu bytes, %s\n", count, why);
    return (failed != 0) ? 1 : 0;
}
