/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The console of a host program: standard output, and the exit status. */
#include <stdio.h>
#include <stdlib.h>

#include "console.h"

void console_put(char c) { (void)putchar((unsigned char)c); }

/* An output that could not be written in full fails the program whatever
 * status it asked for. */
void console_finish(uint8_t status) {
    (void)fflush(stdout);
    exit((ferror(stdout) != 0) ? 1 : (int)status);
}
