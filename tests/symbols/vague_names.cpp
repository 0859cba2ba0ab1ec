// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// The module's four names, and inline helpers that the compiler emits with
// vague linkage: each operation hands out a helper's address, so that the
// helpers are emitted at every optimisation level, as weak definitions (W)
// and, for the static data of one, a unique or weak object (u, V). An object
// that the symbol check must refuse, so that a test can show it counting them.
#include <cstdint>

// An inline function that the compiler emits wherever its address is taken.
inline int checked(int value) { return value + 1; }

// An inline function with static data, which every unit that uses it shares.
inline std::int32_t& counter() {
    static std::int32_t count = 0;
    return count;
}

extern "C" {
// Does nothing: it is here for its name.
void ArraySearch__INITIALISATION(void) {}
// Hands out checked(), which the compiler must then emit.
int (*ArraySearch__get(void))(int) { return &checked; }
// Hands out counter(), which the compiler must then emit with its static data.
std::int32_t& (*ArraySearch__add(void))() { return &counter; }
// Does nothing: it is here for its name.
void ArraySearch__contains(void) {}
}
