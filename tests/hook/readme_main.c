/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* A firmware's handler of the README's board_config.h, which counts the fault
 * and returns, and a program that calls get and add with an index outside the
 * table: each call reaches the handler once, and changes neither *out nor the
 * table. Linked with the module built with that header, as C or as C++; it
 * exits 0 and says so when all went as expected. */
#include <array_search.h>
#include <stdint.h>
#include <stdio.h>

/* Built with the README's header, as in this project's own build, the
 * module's header includes it, which declares the handler; built as the
 * README's CMake route builds it, only the module has the header, and the
 * handler is declared here as the README's header declares it for C. */
#if !defined(ARRAY_SEARCH_CONFIG_HEADER)
void board_fault(void);
#endif

static volatile int faults;

void board_fault(void) { faults = faults + 1; }

int main(void) {
    int32_t element = -7;
    int32_t last = -1;
    ArraySearch__INITIALISATION();
    ArraySearch__get(ARRAY_SEARCH_LENGTH, &element);
    ArraySearch__add(-1, 5);
    ArraySearch__get(ARRAY_SEARCH_LENGTH - 1, &last);
    const int as_expected = faults == 2 && element == -7 && last == ARRAY_SEARCH_LENGTH - 1;
    (void)printf("readme_main: board_fault reached %d times of 2, *out %s, the table %s: %s\n",
                 (int)faults, element == -7 ? "kept" : "written",
                 last == ARRAY_SEARCH_LENGTH - 1 ? "kept" : "changed",
                 as_expected ? "as expected" : "WRONG");
    return as_expected ? 0 : 1;
}
