// The table and the four operations on it. Until ArraySearch__INITIALISATION
// runs, the table holds zeros, as all static storage does.
#include "array_search.h"

#include <cassert>
#include <cstdint>

// Ask GCC and Clang to unroll the ten-step search completely; other compilers
// get the plain loop.
#if defined(__GNUC__)
#define ARRAY_SEARCH_UNROLL _Pragma("GCC unroll 10")
#else
#define ARRAY_SEARCH_UNROLL
#endif

namespace {

constexpr std::int32_t last_index = 9;

std::int32_t ArraySearch__aa[last_index + 1];

}  // namespace

void ArraySearch__INITIALISATION() {
    for (std::int32_t i = 0; i <= last_index; ++i) {
        ArraySearch__aa[i] = i;
    }
}

void ArraySearch__get(std::int32_t index, std::int32_t* out) {
    assert(index >= 0 && index <= last_index && "index outside the table");
    *out = ArraySearch__aa[index];
}

void ArraySearch__add(std::int32_t index, std::int32_t value) {
    assert(index >= 0 && index <= last_index && "index outside the table");
    ArraySearch__aa[index] = value;
}

void ArraySearch__contains(std::int32_t value, bool* out) {
    // Read ascending positions and stop right after the first match.
    bool found = false;
    ARRAY_SEARCH_UNROLL
    for (std::int32_t i = 0; i <= last_index; ++i) {
        if (ArraySearch__aa[i] == value) {
            found = true;
            break;
        }
    }
    *out = found;
}
