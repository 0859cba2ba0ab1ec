/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The floor for the whole program: the same transcript in one write call. */
#include <unistd.h>

static const char transcript[] =
    "STARTING...!\n"
    "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]\n"
    "Contains 0? = 1\n"
    "Contains 9? = 1\n"
    "Contains 5? = 1\n"
    "Contains 10? = 0\n"
    "[0, 1, 2, 3, 4, 5, 6, 7, 8, 100]\n"
    "Contains 9? = 0\n";

int main(void) {
    const ssize_t size = (ssize_t)(sizeof transcript - 1);
    return write(1, transcript, (size_t)size) == size ? 0 : 1;
}
