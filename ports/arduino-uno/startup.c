/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Start-up for programs on an Arduino Uno (ATmega328P at 16 MHz): before main,
 * points standard output at USART0, 115200 baud, 8 data bits, no parity, one
 * stop bit. Each character is sent when it is written; nothing is buffered. */
#include <avr/io.h>
#include <stdio.h>

/* The clock and the rate, as unsigned long: an int has 16 bits here. */
#define CPU_HZ 16000000UL
#define BAUD 115200UL

/* Sends one character, waiting until the transmitter can take it. The serial
 * port reports no error, so a write never fails. */
static int send(char character, FILE* stream) {
    (void)stream;
    while (!(UCSR0A & (1U << UDRE0))) {
    }
    UDR0 = (uint8_t)character;
    return 0;
}

/* Sets up USART0 in double-speed mode, the nearer match to 115200 baud at
 * 16 MHz, and makes it standard output; runs with the constructors. */
__attribute__((constructor)) static void open_serial(void) {
    /* avr-libc has the program define the FILE of a stream of its own; it
     * lasts as long as the program and is never copied. */
    /* NOLINTNEXTLINE(cert-fio38-c,misc-non-copyable-objects) */
    static FILE serial = FDEV_SETUP_STREAM(send, NULL, _FDEV_SETUP_WRITE);
    UCSR0A = (uint8_t)(1U << U2X0);
    UBRR0 = (uint16_t)((CPU_HZ / (8UL * BAUD)) - 1UL);
    UCSR0B = (uint8_t)(1U << TXEN0);
    UCSR0C = (uint8_t)((1U << UCSZ01) | (1U << UCSZ00));
    stdout = &serial;
}
