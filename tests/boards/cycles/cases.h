/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The cases whose cycles the harness counts on the ATmega328P, shared by the
 * board program that runs them (board.c) and the host program that counts
 * them (harness/harness.c). The board program opens a case by writing its
 * number to GPIOR0, makes one call, and closes the case by writing 0 there;
 * when every case has run, it writes to GPIOR1 how many calls gave a wrong
 * result. */
#ifndef ARRAY_SEARCH_CYCLES_CASES_H
#define ARRAY_SEARCH_CYCLES_CASES_H

#include <stdint.h>

/* GPIOR0 and GPIOR1 in the data space (I/O addresses 0x1E and 0x2A), which is
 * where simavr's hooks name them. */
#define CYCLES_MARK_ADDRESS 0x3E
#define CYCLES_VERDICT_ADDRESS 0x4A

/* The first number of each kind of case. A case's number is that of its kind
 * plus the index, the position of the match, or the entry of cycles_absent. */
enum {
    CYCLES_EMPTY = 1,            /* the two marks alone, with no call between */
    CYCLES_CALIBRATION = 2,      /* the routine of known length below */
    CYCLES_INITIALISATION = 3,   /* the table from zeros to 0..9 */
    CYCLES_GET = 4,              /* index 0 to 9 */
    CYCLES_ADD = 14,             /* index 0 to 9, then put back as it was */
    CYCLES_CONTAINS_AT = 24,     /* the value at position 0 to 9, its only match */
    CYCLES_CONTAINS_ABSENT = 34, /* a value that occurs nowhere */
    CYCLES_END = 38              /* one past the last case */
};

/* The calibration routine, cycles_calibration in board.c: this many no-ops and
 * the return, called by a CALL. On the ATmega328P, whose program counter is
 * 16 bits wide, CALL and RET take 4 cycles each and a NOP 1 (the data sheet's
 * instruction set summary), so the case must count CYCLES_CALIBRATION_LENGTH
 * cycles exactly, or every count is off. */
#define CYCLES_CALIBRATION_NOPS 10
#define CYCLES_CALIBRATION_LENGTH (4 + CYCLES_CALIBRATION_NOPS + 4)

/* Values that the table 0..9 does not hold, so that every position is read:
 * one past the last value, and values whose bytes are all set, whose top bit
 * alone is set, and whose low byte matches position 0's. */
static const int32_t cycles_absent[CYCLES_END - CYCLES_CONTAINS_ABSENT] = {10, -1, INT32_MIN, 256};

#endif
