/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Start-up for the MPS2 AN385 board (Cortex-M3): the vector table, and the
 * reset routine that sets up memory and semihosting, runs main and exits with
 * its result. */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

/* Bounds that the linker script defines. */
extern uint32_t __data_load[];
extern uint32_t __data_start[];
extern uint32_t __data_end[];
extern uint32_t __bss_start__[];
extern uint32_t __bss_end__[];
extern uint32_t __stack_top[];

extern void initialise_monitor_handles(void);
extern void __libc_init_array(void);
extern int main(void);

void reset(void);

/* Stops on any fault or unexpected exception; nothing here enables one. */
static void halt(void) {
    for (;;) {
    }
}

/* An entry of the vector table: the initial stack pointer, or a handler. */
typedef union {
    /* cppcheck-suppress unusedStructMember ; set by the designated initialisers below */
    uint32_t* stack;
    /* cppcheck-suppress unusedStructMember ; set by the designated initialisers below */
    void (*handler)(void);
} vector;

/* The core reads the stack pointer and the reset handler from address 0. */
__attribute__((section(".vectors"), used)) static const vector vectors[16] = {
    {.stack = __stack_top},
    {.handler = reset},
    {.handler = halt}, /* NMI */
    {.handler = halt}, /* HardFault */
    {.handler = halt}, /* MemManage */
    {.handler = halt}, /* BusFault */
    {.handler = halt}, /* UsageFault */
    {0},
    {0},
    {0},
    {0},
    {.handler = halt}, /* SVCall */
    {.handler = halt}, /* DebugMonitor */
    {0},
    {.handler = halt}, /* PendSV */
    {.handler = halt}, /* SysTick */
};

/* newlib calls these around the constructors and destructors in .init_array
 * and .fini_array; the C runtime files that would define them are left out
 * (-nostartfiles), and there is nothing else to run. */
void _init(void);
void _init(void) {}
void _fini(void);
void _fini(void) {}

/* The number of words from begin up to end, two bounds from the linker script;
 * they are not parts of one C object, so they are compared as addresses. */
static size_t words(const uint32_t* begin, const uint32_t* end) {
    return (size_t)((uintptr_t)end - (uintptr_t)begin) / sizeof(uint32_t);
}

/* Copies initialised data from flash to RAM, zeroes the rest, opens the
 * semihosting streams, runs the constructors and exits with main's result. */
void reset(void) {
    const size_t data = words(__data_start, __data_end);
    for (size_t i = 0; i < data; ++i) {
        __data_start[i] = __data_load[i];
    }
    const size_t bss = words(__bss_start__, __bss_end__);
    for (size_t i = 0; i < bss; ++i) {
        __bss_start__[i] = 0;
    }
    initialise_monitor_handles();
    __libc_init_array();
    exit(main());
}
