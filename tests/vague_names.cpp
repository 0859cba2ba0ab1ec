// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// The module's four names, and inline helpers that the compiler emits with
// vague linkage: each operation hands out a helper's address, so that the
// helpers are emitted at every optimisation level, as weak definitions (W)
// and, for the static data of one, a unique or weak object (u, V). An object
// that the symbol check must refuse, so that a test can show it counting them.
#include <cstdint>

// An inline function that the compiler emits wherever its address is taken.
inline int checked(int value) {
    return value + 1;
}

// An inline function with static data, which every unit that uses it shares.
inline std::int32_t& counter() {
    static std::int32_t count = 0;
    return count;
}

extern "C" {
void ArraySearch__INITIALISATION(void) {}
int (*ArraySearch__get(void))(int) {
    return &checked;
}
std::int32_t& (*ArraySearch__add(void))() {
    return &counter;
}
void ArraySearch__contains(void) {}
}
