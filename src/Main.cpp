// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Runs a fixed script against the array search module and prints its
// eight-line transcript on standard output.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "array_search.h"

namespace {

// Prints the whole table as one bracketed, comma-separated line.
void printArray() {
    std::int32_t element = 0;
    std::int32_t i = 0;
    std::putchar('[');
    // std::int32_t is int on some targets and long on others; PRId32 fits either.
    for (; i <= 8; ++i) {
        ArraySearch__get(i, &element);
        std::printf("%" PRId32 ", ", element);
    }
    ArraySearch__get(i, &element);
    std::printf("%" PRId32 "]\n", element);
}

}  // namespace

// Runs the script; exits 1 if standard output could not be written in full.
int main() {
    std::int32_t query = 0;
    bool answer = false;

    std::puts("STARTING...!");
    ArraySearch__INITIALISATION();
    printArray();

    constexpr std::int32_t first_queries[] = {0, 9, 5, 10};
    for (const std::int32_t value : first_queries) {
        query = value;
        ArraySearch__contains(query, &answer);
        std::printf("Contains %" PRId32 "? = %d\n", query, static_cast<int>(answer));
    }

    ArraySearch__add(9, 100);
    printArray();

    query = 9;
    ArraySearch__contains(query, &answer);
    std::printf("Contains %" PRId32 "? = %d\n", query, static_cast<int>(answer));

    // A failed write sets the stream's error flag, and so does a failed final
    // flush; either way the transcript is incomplete.
    (void)std::fflush(stdout);
    return std::ferror(stdout) != 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
