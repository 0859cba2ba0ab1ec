// Array search module: a fixed table of ten signed 32-bit integers, with
// operations to initialise it, read and overwrite one element, and test
// whether a value occurs in it.
//
// Operations return nothing; a result comes back through the last parameter,
// which the operation writes exactly once and never reads.
//
// An index must lie within 0 to 9 and an out-pointer must designate writable
// storage of its type; these are the caller's obligations. A debug build
// (NDEBUG not defined) stops with an assertion message when an index lies
// outside 0 to 9; a release build makes no check, and such an index is then
// undefined behaviour.
#ifndef ARRAY_SEARCH_H
#define ARRAY_SEARCH_H

#include <cstdint>

// The truth value that ArraySearch__contains writes is one byte, 0 or 1.
static_assert(sizeof(bool) == 1, "a truth value must be one byte");

// Sets position k of the table to k, for every k from 0 to 9.
void ArraySearch__INITIALISATION();

// Writes the element at position index to *out.
void ArraySearch__get(std::int32_t index, std::int32_t* out);

// Overwrites the element at position index with value; other positions keep theirs.
void ArraySearch__add(std::int32_t index, std::int32_t value);

// Writes to *out whether some position of the table holds value.
void ArraySearch__contains(std::int32_t value, bool* out);

#endif
