// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// The table before anything initialises it. This program must never call
// ArraySearch__INITIALISATION, and each test leaves the table all zeros as it
// found it: the table lives for the whole process, which may run the tests in
// any order.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "array_search.h"

namespace {

TEST(FreshTable, HoldsZeroEverywhere) {
    for (std::int32_t i = 0; i <= 9; ++i) {
        std::int32_t element = -1;
        ArraySearch__get(i, &element);
        EXPECT_EQ(element, 0) << "position " << i;
    }

    bool found = false;
    ArraySearch__contains(0, &found);
    EXPECT_TRUE(found);
    ArraySearch__contains(5, &found);
    EXPECT_FALSE(found);
}

// A write does not initialise the table first: the other nine positions keep
// their zero.
TEST(FreshTable, WriteKeepsOtherZeros) {
    ArraySearch__add(3, 42);
    std::array<std::int32_t, 10> table{};
    for (std::int32_t i = 0; i <= 9; ++i) {
        ArraySearch__get(i, &table[static_cast<std::size_t>(i)]);
    }
    ArraySearch__add(3, 0);
    EXPECT_EQ(table, (std::array<std::int32_t, 10>{0, 0, 0, 42, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
