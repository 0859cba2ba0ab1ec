/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Start-up for programs on qemu's virt board (RV32IMAC): the standard streams,
 * on the host's own standard input, output and error through semihosting.
 * picolibc's semihosting start-up (crt0-semihost) does the rest: it sets up
 * memory, runs the constructors and main, and hands main's result to exit(),
 * which semihosting passes to the host as qemu's exit status. Each character
 * is sent when it is written; nothing is buffered. */
#include <semihost.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

/* A stream of the semihosting console: the host's handle for it, opened at
 * its first character (negative until then, or if the host refused it), and
 * the mode that tells the host which of its streams is meant: the host maps
 * ":tt" opened for reading to its standard input, for writing to its standard
 * output, and for appending to its standard error. */
typedef struct {
    int handle;
    int mode;
} console;

/* The host's handle for target, which is opened the first time; negative if
 * the host refuses it. */
static int opened(console* target) {
    if (target->handle < 0) {
        target->handle = sys_semihost_open(":tt", target->mode);
    }
    return target->handle;
}

/* Writes one character to target. picolibc 1.8 leaves a stream's error flag
 * clear when its put function fails, so a failed write sets it here, for
 * ferror() to report: a program that checks its output then sees a full or
 * closed standard output. */
static int put(console* target, char character, FILE* stream) {
    int result = 0;
    const int handle = opened(target);
    if ((handle < 0) || (sys_semihost_write(handle, &character, 1U) != 0U)) {
        stream->flags = (uint8_t)(stream->flags | (uint8_t)__SERR);
        result = _FDEV_ERR;
    }
    return result;
}

/* Writes one character to standard output. */
static int put_out(char character, FILE* stream) {
    static console console_out = {-1, SH_OPEN_W};
    return put(&console_out, character, stream);
}

/* Writes one character to standard error. */
static int put_err(char character, FILE* stream) {
    static console console_err = {-1, SH_OPEN_A};
    return put(&console_err, character, stream);
}

/* Reads one character from standard input. The host reports how many of the
 * bytes asked for it could not read: none, or the one byte at the end of the
 * input, which is also what it reports for a read that fails. A console that
 * the host refused gives no input. */
static int get_in(FILE* stream) {
    static console console_in = {-1, SH_OPEN_R};
    int result = _FDEV_EOF;
    unsigned char character = 0U;
    const int handle = opened(&console_in);
    (void)stream;
    if ((handle >= 0) && (sys_semihost_read(handle, &character, 1U) == 0U)) {
        result = (int)character;
    }
    return result;
}

/* picolibc has the program define its standard streams; these last as long
 * as the program and are never copied. Defining all three keeps out
 * libsemihost's own, which write both output streams to qemu's standard
 * error. */
/* NOLINTBEGIN(cert-fio38-c,misc-non-copyable-objects) */
static FILE stream_in = FDEV_SETUP_STREAM(NULL, get_in, NULL, _FDEV_SETUP_READ);
static FILE stream_out = FDEV_SETUP_STREAM(put_out, NULL, NULL, _FDEV_SETUP_WRITE);
static FILE stream_err = FDEV_SETUP_STREAM(put_err, NULL, NULL, _FDEV_SETUP_WRITE);
/* NOLINTEND(cert-fio38-c,misc-non-copyable-objects) */
FILE* const stdin = &stream_in;
FILE* const stdout = &stream_out;
FILE* const stderr = &stream_err;
