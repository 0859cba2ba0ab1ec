// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// The table before anything initialises it. This program must never call
// ArraySearch__INITIALISATION or ArraySearch__add: the table lives for the
// whole process.
#include <gtest/gtest.h>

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

}  // namespace
