/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* A program with a buffer on the stack and a formatted print, built with every
 * hardening turned off, so that a test can show the hardening check refusing
 * it. */
#include <stddef.h>
#include <stdio.h>

int main(int argc, char** argv) {
    char buffer[64];
    const char* text = argc > 1 ? argv[1] : "";
    size_t length = 0;
    for (; length + 1 < sizeof buffer && text[length] != '\0'; ++length) {
        buffer[length] = text[length];
    }
    buffer[length] = '\0';
    (void)printf("%s %d\n", buffer, argc);
    return 0;
}
