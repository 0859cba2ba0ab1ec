/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The board program whose calls tests/boards/instructions/instructions.cmake
 * counts on qemu, on the Cortex-M3 and the RV32IMAC boards: it calls
 * each operation on the inputs below, from main alone, and before each call
 * prints the line "case OPERATION INPUTS" that names it, so that the count
 * of the n-th call of the trace goes with the n-th line. It checks each
 * result and exits 1, naming the case, when one is wrong. The module is a
 * separate object, built without optimisation across objects, so that no
 * call is inlined or dropped. First it calls a routine written here in
 * assembly, of a length known from the instruction set alone, so that the
 * count is calibrated: it must come out exactly that length. */
#include <inttypes.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>

#include "array_search.h"

/* Values that the table 0..9 does not hold, so that every position is read:
 * one past the last value, and values whose bytes are all set, whose top bit
 * alone is set, and whose low byte matches position 0's. */
static const int32_t absent[] = {10, -1, INT32_MIN, 256};

static int wrong = 0;

/* The calibration routine: CALIBRATION_NOPS no-ops and the return, one
 * instruction each on both boards, so CALIBRATION_NOPS + 1 instructions. */
#define CALIBRATION_NOPS 7
#define CALIBRATION_TEXT(n) #n
#define CALIBRATION_COUNT(n) CALIBRATION_TEXT(n)
void instructions_calibration(void);
#define CALIBRATION_NOPS_TEXT ".rept " CALIBRATION_COUNT(CALIBRATION_NOPS) "\nnop\n.endr\n"
#if defined(__arm__)
#define CALIBRATION_HEAD ".syntax unified\n.thumb\n.balign 2\n.thumb_func\n"
#define CALIBRATION_TYPE ".type instructions_calibration, %function\n"
#define CALIBRATION_RETURN "bx lr\n"
#elif defined(__riscv)
#define CALIBRATION_HEAD ".balign 4\n"
#define CALIBRATION_TYPE ".type instructions_calibration, @function\n"
#define CALIBRATION_RETURN "ret\n"
#else
#error "the calibration routine is written for the Cortex-M3 and RV32 alone"
#endif
__asm__(".pushsection .text\n" CALIBRATION_HEAD CALIBRATION_TYPE
        ".global instructions_calibration\n"
        "instructions_calibration:\n" CALIBRATION_NOPS_TEXT CALIBRATION_RETURN
        ".size instructions_calibration, . - instructions_calibration\n"
        ".popsection\n");

/* Counts a wrong result of the case just made when ok is false. */
static void expect(bool ok) {
    if (!ok) {
        (void)printf("wrong result of the case above\n");
        ++wrong;
    }
}

/* Makes each case in turn; exits 1 when a result was wrong. */
int main(void) {
    (void)printf("case instructions_calibration length=%d\n", CALIBRATION_NOPS + 1);
    instructions_calibration();

    (void)printf("case ArraySearch__INITIALISATION from-zeros\n");
    ArraySearch__INITIALISATION();

    for (int32_t index = 0; index <= 9; ++index) {
        int32_t element = -1;
        (void)printf("case ArraySearch__get index=%" PRId32 "\n", index);
        ArraySearch__get(index, &element);
        expect(element == index);
    }
    /* Each position is written with the value that it holds, so that the
     * table stays 0..9 for the searches. */
    for (int32_t index = 0; index <= 9; ++index) {
        (void)printf("case ArraySearch__add index=%" PRId32 "\n", index);
        ArraySearch__add(index, index);
    }
    for (int32_t position = 0; position <= 9; ++position) {
        bool found = false;
        (void)printf("case ArraySearch__contains value=%" PRId32 ",match-at=%" PRId32 "\n",
                     position, position);
        ArraySearch__contains(position, &found);
        expect(found);
    }
    for (size_t entry = 0; entry < sizeof absent / sizeof absent[0]; ++entry) {
        bool found = true;
        (void)printf("case ArraySearch__contains value=%" PRId32 ",absent\n", absent[entry]);
        ArraySearch__contains(absent[entry], &found);
        expect(!found);
    }
    return wrong == 0 ? 0 : 1;
}
