/* Start-up for the MPS2 AN385 board (Cortex-M3): the vector table, and the
 * reset routine that sets up memory and semihosting, runs main and exits with
 * its result. */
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
extern int main(void);

void reset(void);

/* Stops on any fault or unexpected exception; nothing here enables one. */
static void halt(void) {
    for (;;) {
    }
}

/* An entry of the vector table: the initial stack pointer, or a handler. */
typedef union {
    uint32_t* stack;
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

/* newlib's exit calls this after running the destructors; there are none. */
void _fini(void);
void _fini(void) {}

/* Copies initialised data from flash to RAM, zeroes the rest, opens the
 * semihosting streams and exits with main's result. */
void reset(void) {
    const uint32_t* from = __data_load;
    for (uint32_t* to = __data_start; to < __data_end; ++to, ++from) {
        *to = *from;
    }
    for (uint32_t* to = __bss_start__; to < __bss_end__; ++to) {
        *to = 0;
    }
    initialise_monitor_handles();
    exit(main());
}
