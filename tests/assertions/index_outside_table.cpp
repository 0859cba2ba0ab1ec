// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Reads the element at index 10, outside the table: a debug build of the
// module must stop here with its assertion, so this program never returns 0.
#include <cstdint>

#include "array_search.h"

int main() {
    std::int32_t element = 0;
    ArraySearch__get(10, &element);
    return 0;
}
