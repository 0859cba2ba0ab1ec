// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// A global that must be initialised when the program starts: its value comes
// from a volatile read, which no compiler may fold into a constant. Exits 0 only
// if the start-up ran that initialisation before main.
namespace {

volatile int seed = 42;
const int initialised_at_start_up = seed + 1;

}  // namespace

int main() { return initialised_at_start_up == 43 ? 0 : 1; }
