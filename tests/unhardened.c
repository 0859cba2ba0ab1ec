/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* A program with a buffer on the stack and a formatted print, built with every
 * hardening turned off, so that a test can show the hardening check refusing
 * it. */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    char buffer[64];
    (void)strncpy(buffer, argc > 1 ? argv[1] : "", sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    (void)printf("%s %d\n", buffer, argc);
    return 0;
}
