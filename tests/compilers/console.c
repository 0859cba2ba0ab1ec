/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Text and numbers on top of console_put, with no printf: the 8-bit targets'
 * C libraries format a long only in their larger printf variants. */
#include "console.h"

void console_text(const char* text) {
    while (*text != '\0') {
        console_put(*text);
        ++text;
    }
}

void console_int32(int32_t value) {
    char digits[10];
    uint8_t count = 0U;
    /* The magnitude as unsigned, so that INT32_MIN has one too. */
    uint32_t magnitude = (value < 0) ? (0U - (uint32_t)value) : (uint32_t)value;
    if (value < 0) {
        console_put('-');
    }
    do {
        digits[count] = (char)('0' + (char)(magnitude % 10U));
        ++count;
        magnitude /= 10U;
    } while (magnitude != 0U);
    while (count > 0U) {
        --count;
        console_put(digits[count]);
    }
}
