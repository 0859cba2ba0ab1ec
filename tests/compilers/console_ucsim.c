/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The console of a program under the simulators of SDCC's targets: their
 * simulator interface, one byte of memory that the simulator watches (its
 * option -I if=MEMORY[ADDRESS], which tests/compilers/run.cmake passes). A
 * command byte written there is followed by its argument: 'w' writes a byte
 * to the interface's output file, which holds the program's output alone; 'p'
 * prints one on the simulator's own output, where the status line goes; 's'
 * stops the simulation. */
#include "console.h"

#if defined(__SDCC_mcs51)
/* The 8051's external data memory, which no program here uses. */
#define SIMULATOR_INTERFACE ((volatile unsigned char __xdata*)0xFFFFU)
#elif defined(__SDCC_z80) || defined(__SDCC_stm8) || defined(__SDCC_hc08)
/* The top of the address space, above the program and its data. */
#define SIMULATOR_INTERFACE ((volatile unsigned char*)0xFF00U)
#else
#error "console_ucsim.c: no simulator interface is known for this target"
#endif

void console_put(char c) {
    *SIMULATOR_INTERFACE = (unsigned char)'w';
    *SIMULATOR_INTERFACE = (unsigned char)c;
}

/* Prints one byte on the simulator's own output. */
static void simulator_print(char c) {
    *SIMULATOR_INTERFACE = (unsigned char)'p';
    *SIMULATOR_INTERFACE = (unsigned char)c;
}

/* Prints "status N" on the simulator's output, then stops it. */
void console_finish(uint8_t status) {
    const char* text = "status ";
    while (*text != '\0') {
        simulator_print(*text);
        ++text;
    }
    if (status >= 100U) {
        simulator_print((char)('0' + (char)(status / 100U)));
    }
    if (status >= 10U) {
        simulator_print((char)('0' + (char)((status / 10U) % 10U)));
    }
    simulator_print((char)('0' + (char)(status % 10U)));
    simulator_print('\n');
    for (;;) {
        *SIMULATOR_INTERFACE = (unsigned char)'s';
    }
}
