// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
#include "find_baseline.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Static storage starts as zeros, so until baseline_init has run a search finds only 0.
std::array<std::int32_t, 10> table;

}  // namespace

void baseline_init() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::int32_t>(i);
    }
}

// The scan stops at the first match: once filled, 0 takes one comparison, while 9 or an absent 10
// takes ten.
void baseline_contains(std::int32_t value, bool* out) {
    *out = std::find(table.begin(), table.end(), value) != table.end();
}
