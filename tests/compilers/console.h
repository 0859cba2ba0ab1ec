/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* What a program of this folder needs of its target: a way to send its
 * output, and a way to end with a status. A host program writes to standard
 * output and exits; a program under a simulator writes through the
 * simulator's interface and stops it (console_ucsim.c). */
#ifndef COMPILERS_CONSOLE_H
#define COMPILERS_CONSOLE_H

#include <stdint.h>

/* Sends one byte of the program's output. */
void console_put(char c);

/* Ends the program with status, 0 for success; never returns. */
void console_finish(uint8_t status);

/* Sends text, up to its terminating zero. */
void console_text(const char* text);

/* Sends value in decimal, with a minus sign when it is negative. */
void console_int32(int32_t value);

#endif
