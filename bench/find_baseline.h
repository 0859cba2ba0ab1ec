/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
// The search a user would write with std::find, over a table of its own, for
// comparison with the module's.
#ifndef FIND_BASELINE_H
#define FIND_BASELINE_H

#include <cstdint>

// Sets position k of the baseline table to k, for every k from 0 to 9.
void baseline_init();

// Writes to *out whether the baseline table holds value, found with std::find.
void baseline_contains(std::int32_t value, bool* out);

#endif
