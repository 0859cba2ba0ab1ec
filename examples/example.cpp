// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Uses every operation of the array search module from C++; exits 1, naming
// each wrong answer on standard error, if the module gives one.
#include <array_search.h>

#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

int failures = 0;

// Counts a wrong answer and names it on standard error.
void expect(bool right, const char* what) {
    if (!right) {
        (void)std::fprintf(stderr, "example.cpp: wrong answer: %s\n", what);
        ++failures;
    }
}

// Asks the module whether value occurs in the table.
bool contains(std::int32_t value) {
    bool found = false;
    ArraySearch__contains(value, &found);
    return found;
}

// Reads the element at index.
std::int32_t get(std::int32_t index) {
    std::int32_t element = -1;
    ArraySearch__get(index, &element);
    return element;
}

}  // namespace

int main() {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

    ArraySearch__INITIALISATION();
    expect(get(0) == 0 && get(5) == 5 && get(9) == 9, "get after initialisation");
    expect(contains(5), "contains 5");
    expect(!contains(10), "contains 10");

    ArraySearch__add(0, largest);
    expect(get(0) == largest && get(1) == 1, "get after add");
    expect(!contains(0), "contains 0 after add");
    expect(contains(largest), "contains largest after add");
    return failures == 0 ? 0 : 1;
}
