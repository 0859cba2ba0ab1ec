/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The floor for the whole program: the same transcript in one write call. */
#include <unistd.h>

/* transcript, the program's transcript, which the build writes from
 * tests/transcripts/transcript.txt. */
#include "write_floor_transcript.h"

int main(void) {
    const ssize_t size = (ssize_t)(sizeof transcript - 1);
    return write(1, transcript, (size_t)size) == size ? 0 : 1;
}
