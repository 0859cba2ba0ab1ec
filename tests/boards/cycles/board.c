/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The board program of the cycle harness: makes each call of cases.h between
 * two marks on GPIOR0, checks what it returned, and reports in GPIOR1 how many
 * results were wrong. The module is a separate object, built without
 * optimisation across objects, so no call can be inlined or dropped, and a
 * write to a volatile register is never moved across a call to a function
 * that the compiler cannot see. Every argument, the address of the result
 * included, is in its register before the opening mark, so that at -Os only
 * the call lies between the marks; the results go to static objects, which
 * the checks read after the closing mark. The first case calls a routine of
 * known length (cases.h), written here in assembly, which calibrates the
 * count. */
#include <avr/io.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "array_search.h"
#include "cases.h"

/* Makes the compiler hold x in registers at this point, as an input that it
 * cannot fold into the code after it. */
#define IN_REGISTERS(x) __asm__ volatile("" : "+r"(x))

/* Opens the case numbered n: a single write of a register set up before it. */
#define OPEN(n) (GPIOR0 = (uint8_t)(n))

/* Closes the open case: a single write of the register that always holds 0. */
#define CLOSE() (GPIOR0 = 0)

/* The calibration routine: CYCLES_CALIBRATION_NOPS no-ops and the return. */
#define CALIBRATION_TEXT(n) #n
#define CALIBRATION_COUNT(n) CALIBRATION_TEXT(n)
__asm__(".pushsection .text\n.global cycles_calibration\n.type cycles_calibration, @function\n"
        "cycles_calibration:\n.rept " CALIBRATION_COUNT(CYCLES_CALIBRATION_NOPS) "\nnop\n.endr\nret\n"
        ".size cycles_calibration, . - cycles_calibration\n.popsection\n");

/* Where the calls write their results, and the count of wrong ones. */
static int32_t element;
static bool found;
static uint8_t wrong;

/* Counts a wrong result when ok is false. */
static void expect(bool ok) {
    if (!ok && wrong < UINT8_MAX) {
        ++wrong;
    }
}

/* Runs the cases in the order of their numbers and reports the verdict. */
int main(void) {
    OPEN(CYCLES_EMPTY);
    CLOSE();

    /* A CALL written out, so that the linker cannot shorten it; the routine
     * changes no register. */
    OPEN(CYCLES_CALIBRATION);
    __asm__ volatile("call cycles_calibration" ::: "memory");
    CLOSE();

    OPEN(CYCLES_INITIALISATION);
    ArraySearch__INITIALISATION();
    CLOSE();

    for (int32_t index = 0; index <= 9; ++index) {
        int32_t at = index;
        int32_t* out = &element;
        IN_REGISTERS(at);
        IN_REGISTERS(out);
        element = -1;
        OPEN(CYCLES_GET + index);
        ArraySearch__get(at, out);
        CLOSE();
        expect(element == index);
    }
    for (int32_t index = 0; index <= 9; ++index) {
        int32_t at = index;
        int32_t value = 100 + index;
        IN_REGISTERS(at);
        IN_REGISTERS(value);
        OPEN(CYCLES_ADD + index);
        ArraySearch__add(at, value);
        CLOSE();
        ArraySearch__get(index, &element);
        expect(element == 100 + index);
        ArraySearch__add(index, index);
    }
    for (int32_t position = 0; position <= 9; ++position) {
        int32_t value = position;
        bool* out = &found;
        IN_REGISTERS(value);
        IN_REGISTERS(out);
        found = false;
        OPEN(CYCLES_CONTAINS_AT + position);
        ArraySearch__contains(value, out);
        CLOSE();
        expect(found);
    }
    for (size_t entry = 0; entry < sizeof cycles_absent / sizeof cycles_absent[0]; ++entry) {
        int32_t value = cycles_absent[entry];
        bool* out = &found;
        IN_REGISTERS(value);
        IN_REGISTERS(out);
        found = true;
        OPEN(CYCLES_CONTAINS_ABSENT + entry);
        ArraySearch__contains(value, out);
        CLOSE();
        expect(!found);
    }

    GPIOR1 = wrong;
    return 0;
}
