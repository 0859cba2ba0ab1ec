/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* A program with a buffer on the stack and a formatted print, built with every
 * hardening turned off, so that a test can show the hardening check refusing
 * it. */
#include <stddef.h>
#include <stdio.h>

int main(int argc, char** argv) {
    char buffer[27];
    for (size_t i = 0; i + 1 < sizeof buffer; ++i) {
        buffer[i] = (char)('a' + (int)i);
    }
    buffer[sizeof buffer - 1] = '\0';
    (void)printf("%s %s %d\n", buffer, argv[0], argc);
    return 0;
}
