/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Usage: array_search_cycles PROGRAM
 *
 * Runs PROGRAM, the board program of cases.h built for the ATmega328P, on
 * simavr's ATmega328P at 16 MHz, and prints the cycles of each case. The
 * cycle count that a hook on GPIOR0 reads is the count before the writing
 * instruction, so a case's count runs from its opening write up to its
 * closing one; the count of the two marks with nothing between them (the
 * opening write's one cycle) is taken off each. simavr charges each
 * instruction the cycles that the data sheet gives it, and the ATmega328P has
 * no cache and no branch predictor, so a count depends on nothing but the
 * instructions run.
 *
 * Output, one line a case: the operation, the case, and its cycles, as in
 * "ArraySearch__contains value=10,absent 203", the first of them the
 * calibration routine's, "cycles_calibration length=N" and its count, which
 * must be N; all after simavr's own lines on
 * what it loaded, a line "simavr VERSION", and a line "marks N" with the
 * count that was taken off. Exits 0 once every case has been counted and the
 * program has reported no wrong result; otherwise says why on standard error
 * and exits 1. */
#include <inttypes.h>
#include <sim_avr.h>
#include <sim_core_config.h>
#include <sim_elf.h>
#include <sim_io.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "../cases.h"

/* A program that has not reported after this many cycles, about 6 seconds of
 * the board's time, is taken to be stuck. */
#define CYCLE_LIMIT 100000000U

/* What the hooks on the two registers record. */
struct record {
    avr_cycle_count_t opened_at;          /* cycle of the opening mark */
    int open;                             /* the open case, or 0 */
    int counted[CYCLES_END];              /* whether each case was closed */
    avr_cycle_count_t cycles[CYCLES_END]; /* each case's count, marks included */
    int fault;                            /* a mark out of turn was seen */
    int reported;                         /* GPIOR1 was written */
    uint8_t wrong;                        /* what was written there */
};

/* Records a mark: a case's number opens it, 0 closes the open one. A mark
 * out of turn is recorded as a fault, and later marks are ignored. */
static void on_mark(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
    struct record* record = param;
    (void)addr;
    if (record->fault) {
        return;
    }
    if (value == 0 && record->open != 0) {
        record->cycles[record->open] = avr->cycle - record->opened_at;
        record->counted[record->open] = 1;
        record->open = 0;
    } else if (value != 0 && record->open == 0 && value < CYCLES_END && !record->counted[value]) {
        record->open = value;
        record->opened_at = avr->cycle;
    } else {
        (void)fprintf(stderr,
                      "array_search_cycles: mark %u out of turn (case %d open) at cycle %" PRIu64
                      "\n",
                      (unsigned)value, record->open, (uint64_t)avr->cycle);
        record->fault = 1;
    }
}

/* Records the program's verdict, which ends the run. */
static void on_verdict(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
    struct record* record = param;
    (void)avr;
    (void)addr;
    record->reported = 1;
    record->wrong = value;
}

/* Prints the operation and the case that number n stands for; n lies from
 * CYCLES_CALIBRATION up to CYCLES_END, which it does not reach. */
static void print_case(int n) {
    if (n == CYCLES_CALIBRATION) {
        printf("cycles_calibration length=%d", CYCLES_CALIBRATION_LENGTH);
    } else if (n < CYCLES_GET) {
        printf("ArraySearch__INITIALISATION from-zeros");
    } else if (n < CYCLES_ADD) {
        printf("ArraySearch__get index=%d", n - CYCLES_GET);
    } else if (n < CYCLES_CONTAINS_AT) {
        printf("ArraySearch__add index=%d", n - CYCLES_ADD);
    } else if (n < CYCLES_CONTAINS_ABSENT) {
        printf("ArraySearch__contains value=%d,match-at=%d", n - CYCLES_CONTAINS_AT,
               n - CYCLES_CONTAINS_AT);
    } else {
        printf("ArraySearch__contains value=%" PRId32 ",absent",
               cycles_absent[n - CYCLES_CONTAINS_ABSENT]);
    }
}

/* Loads the program, runs it until it reports, and prints the counts. */
int main(int argc, char** argv) {
    if (argc != 2) {
        (void)fprintf(stderr, "usage: array_search_cycles PROGRAM\n");
        return 1;
    }
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        (void)fprintf(stderr, "array_search_cycles: cannot read the program %s\n", argv[1]);
        return 1;
    }
    avr_t* avr = avr_make_mcu_by_name("atmega328p");
    if (avr == NULL || avr_init(avr) != 0) {
        (void)fprintf(stderr, "array_search_cycles: simavr has no ATmega328P\n");
        return 1;
    }
    firmware.frequency = 16000000U;
    avr_load_firmware(avr, &firmware);

    static struct record record;
    avr_register_io_write(avr, CYCLES_MARK_ADDRESS, on_mark, &record);
    avr_register_io_write(avr, CYCLES_VERDICT_ADDRESS, on_verdict, &record);
    int state = cpu_Running;
    while (!record.reported && !record.fault && avr->cycle < CYCLE_LIMIT && state != cpu_Done &&
           state != cpu_Crashed) {
        state = avr_run(avr);
    }

    int missing = 0;
    for (int n = CYCLES_EMPTY; n < CYCLES_END; ++n) {
        missing += !record.counted[n];
    }
    if (record.fault || !record.reported || missing != 0 || record.wrong != 0) {
        (void)fprintf(stderr,
                      "array_search_cycles: %s stopped at cycle %" PRIu64
                      " (state %d): %s, %d of %d cases not counted, %u wrong results\n",
                      argv[1], (uint64_t)avr->cycle, state,
                      record.reported ? "it reported" : "it never reported", missing,
                      CYCLES_END - CYCLES_EMPTY, (unsigned)record.wrong);
        return 1;
    }
    avr_cycle_count_t marks = record.cycles[CYCLES_EMPTY];
    printf("simavr %s\n", CONFIG_SIMAVR_VERSION);
    printf("marks %" PRIu64 "\n", (uint64_t)marks);
    for (int n = CYCLES_CALIBRATION; n < CYCLES_END; ++n) {
        print_case(n);
        printf(" %" PRIu64 "\n", (uint64_t)(record.cycles[n] - marks));
    }
    if (fflush(stdout) != 0) {
        return 1;
    }
    return 0;
}
