// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// The table before anything initialises it. This program must never call
// ArraySearch__INITIALISATION, and each test leaves the table all zeros as it
// found it: the table lives for the whole process, which may run the tests in
// any order.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "array_search.h"

namespace {

using Table = std::array<std::int32_t, 10>;

// Reads the whole table back through ArraySearch__get, into slots that hold -1
// first, so that a get that writes nothing shows.
Table readTable() {
    Table table{};
    table.fill(-1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        ArraySearch__get(static_cast<std::int32_t>(i), &table[i]);
    }
    return table;
}

// Verifies: REQ-TABLE-1
TEST(FreshTable, HoldsZeroEverywhere) {
    EXPECT_EQ(readTable(), Table{});

    bool found = false;
    ArraySearch__contains(0, &found);
    EXPECT_TRUE(found);
    ArraySearch__contains(5, &found);
    EXPECT_FALSE(found);
}

// A write does not initialise the table first: the other nine positions keep
// their zero.
// Verifies: REQ-TABLE-1
TEST(FreshTable, WriteKeepsOtherZeros) {
    ArraySearch__add(3, 42);
    const Table table = readTable();
    ArraySearch__add(3, 0);
    EXPECT_EQ(table, (Table{0, 0, 0, 42, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
