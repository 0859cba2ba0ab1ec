// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// libFuzzer target: decodes its input into a sequence of the module's
// operations and checks every result against a plain model of the table.
//
// Each input starts from an initialised table. Its bytes are read as
// operations, one byte each: its low two bits choose initialise, get, add or
// contains. Then come an index byte (taken modulo 10) for get and add, and a
// value for add and contains: one byte below 0x80 gives a value from -3 to 12,
// near the table's own; a byte of 0x80 or above is followed by four bytes, any
// 32-bit value, least significant first. After each get and contains, the
// result slot must hold the model's answer whatever it held before, and the
// slots on both sides of it must be unchanged. At the end the whole table is
// read back.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "array_search.h"

namespace {

using Table = std::array<std::int32_t, 10>;

// Reads the input front to back; past its end every byte reads as 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ == size_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::int32_t index() {
        return static_cast<std::int32_t>(byte() % std::tuple_size<Table>::value);
    }

    std::int32_t value() {
        const std::uint8_t tag = byte();
        if (tag < 0x80) {
            return static_cast<std::int32_t>(tag % 16) - 3;
        }
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(byte()) << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Reports a disagreement with the model and stops, so that libFuzzer keeps the input.
[[noreturn]] void mismatch(const char* what, long long got, long long expected) {
    (void)std::fprintf(stderr, "operations_fuzz: %s: got %lld, the model says %lld\n", what, got,
                       expected);
    std::abort();
}

// Whether the model's table holds value.
bool modelContains(const Table& model, std::int32_t value) {
    return std::find(model.begin(), model.end(), value) != model.end();
}

// get through a slot between two guards, which must keep their value.
void checkGet(const Table& model, std::int32_t index, std::int32_t guard) {
    const std::int32_t expected = model[static_cast<std::size_t>(index)];
    std::array<std::int32_t, 3> slots = {guard, ~expected, guard};
    ArraySearch__get(index, &slots[1]);
    if (slots[1] != expected) {
        mismatch("get", slots[1], expected);
    }
    if (slots[0] != guard || slots[2] != guard) {
        mismatch("get wrote beside its result", slots[0] != guard ? slots[0] : slots[2], guard);
    }
}

// contains through a slot that holds the wrong answer first, between two guards.
void checkContains(const Table& model, std::int32_t value) {
    const bool expected = modelContains(model, value);
    std::array<bool, 3> slots = {!expected, !expected, !expected};
    ArraySearch__contains(value, &slots[1]);
    if (slots[1] != expected) {
        mismatch("contains", slots[1] ? 1 : 0, expected ? 1 : 0);
    }
    if (slots[0] == expected || slots[2] == expected) {
        mismatch("contains wrote beside its result", expected ? 1 : 0, expected ? 0 : 1);
    }
}

void initialise(Table& model) {
    ArraySearch__INITIALISATION();
    for (std::size_t k = 0; k < model.size(); ++k) {
        model[k] = static_cast<std::int32_t>(k);
    }
}

}  // namespace

// The entry point that libFuzzer calls with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Table model{};
    initialise(model);
    while (!input.empty()) {
        switch (input.byte() % 4) {
            case 0:
                initialise(model);
                break;
            case 1: {
                const std::int32_t index = input.index();
                checkGet(model, index, input.value());
                break;
            }
            case 2: {
                const std::int32_t index = input.index();
                const std::int32_t value = input.value();
                ArraySearch__add(index, value);
                model[static_cast<std::size_t>(index)] = value;
                break;
            }
            default:
                checkContains(model, input.value());
                break;
        }
    }
    for (std::size_t index = 0; index < model.size(); ++index) {
        checkGet(model, static_cast<std::int32_t>(index), -1);
    }
    return 0;
}
