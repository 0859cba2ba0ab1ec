// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Behaviour of the array search module on an initialised table.
#include "array_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Table = std::array<std::int32_t, 10>;

constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr Table initial = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Reads the whole table back through ArraySearch__get.
Table readTable() {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        ArraySearch__get(static_cast<std::int32_t>(i), &table[i]);
    }
    return table;
}

// Asks the module whether value occurs in the table.
bool contains(std::int32_t value) {
    bool found = false;
    ArraySearch__contains(value, &found);
    return found;
}

struct Scenario {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> writes;  // (index, value), in order
    Table table;                                                // expected afterwards
    std::vector<std::pair<std::int32_t, bool>> queries;         // (value, expected answer)
};

// Each scenario starts from a freshly initialised table.
// Verifies: REQ-INIT-1 REQ-GET-1 REQ-ADD-1 REQ-ADD-2 REQ-CONTAINS-1 REQ-CONTAINS-2
TEST(ArraySearch, WritesThenReadsAndSearches) {
    const Scenario scenarios[] = {
        {"Initialised",
         {},
         initial,
         {{0, true},
          {1, true},
          {2, true},
          {3, true},
          {4, true},
          {5, true},
          {6, true},
          {7, true},
          {8, true},
          {9, true},
          {10, false},
          {-1, false},
          {int_min, false}}},
        {"LastOverwritten",
         {{9, 100}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 100},
         {{9, false}, {100, true}, {8, true}}},
        {"FirstOverwrittenWithDuplicate",
         {{0, 5}},
         {5, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{5, true}, {0, false}, {9, true}}},
        {"Negative", {{3, -1}}, {0, 1, 2, -1, 4, 5, 6, 7, 8, 9}, {{-1, true}, {3, false}}},
        // 0 leaves position 0 first, so that only the 0 written to position 7 can be found.
        {"ZeroMovedToSeven",
         {{0, 10}, {7, 0}},
         {10, 1, 2, 3, 4, 5, 6, 0, 8, 9},
         {{0, true}, {7, false}, {10, true}}},
        {"Extremes",
         {{0, int_min}, {9, int_max}},
         {int_min, 1, 2, 3, 4, 5, 6, 7, 8, int_max},
         {{int_min, true}, {int_max, true}, {0, false}, {9, false}, {int_max - 1, false}}},
        {"LaterWriteWins",
         {{4, 40}, {4, 41}},
         {0, 1, 2, 3, 41, 5, 6, 7, 8, 9},
         {{41, true}, {40, false}, {4, false}}},
        {"EveryPositionEqual",
         {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {8, 7}, {9, 7}},
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
         {{7, true}, {0, false}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        ArraySearch__INITIALISATION();
        for (const auto& [index, value] : s.writes) {
            ArraySearch__add(index, value);
        }
        EXPECT_EQ(readTable(), s.table);
        for (const auto& [value, expected] : s.queries) {
            EXPECT_EQ(contains(value), expected) << "value " << value;
        }
        // A search never changes the table.
        EXPECT_EQ(readTable(), s.table) << "after the queries";
    }
}

// Verifies: REQ-INIT-1
TEST(ArraySearch, InitialisationRestoresZeroToNine) {
    ArraySearch__INITIALISATION();
    ArraySearch__add(0, -5);
    ArraySearch__add(9, 100);
    ArraySearch__add(5, int_max);
    ArraySearch__INITIALISATION();
    EXPECT_EQ(readTable(), initial);
    EXPECT_FALSE(contains(100));
}

// Verifies: REQ-GET-1 REQ-GET-2
TEST(ArraySearch, GetWritesExactlyOneElement) {
    ArraySearch__INITIALISATION();
    std::array<std::int32_t, 3> slots = {-7, -7, -7};
    ArraySearch__get(4, &slots[1]);
    EXPECT_EQ(slots, (std::array<std::int32_t, 3>{-7, 4, -7}));
}

// The header's length for callers, against this file's own oracle of the
// table's size.
// Verifies: REQ-EXPORT-2
TEST(ArraySearch, HeaderGivesTheTablesLength) { EXPECT_EQ(ARRAY_SEARCH_LENGTH, 10); }

// Verifies: REQ-CONTAINS-1 REQ-CONTAINS-2
TEST(ArraySearch, ContainsReplacesStaleAnswerAndNothingBeside) {
    ArraySearch__INITIALISATION();
    std::array<bool, 3> miss = {true, true, true};
    ArraySearch__contains(10, &miss[1]);
    EXPECT_EQ(miss, (std::array<bool, 3>{true, false, true}));

    std::array<bool, 3> hit = {false, false, false};
    ArraySearch__contains(9, &hit[1]);
    EXPECT_EQ(hit, (std::array<bool, 3>{false, true, false}));
}

// The build says whether the module has its assertions (ARRAY_SEARCH_ASSERTIONS),
// and this test holds it to that: a build that expects them and defines NDEBUG
// fails here rather than skipping.
#if !defined(ARRAY_SEARCH_EXPECT_ASSERTIONS) || !defined(ARRAY_SEARCH_HAS_ASSERTION_TEST)
#error \
    "the build defines ARRAY_SEARCH_EXPECT_ASSERTIONS and ARRAY_SEARCH_HAS_ASSERTION_TEST (tests/CMakeLists.txt)"
#endif

// Verifies: REQ-CHECK-1
TEST(ArraySearchDeathTest, IndexOutsideTableStopsDebugBuild) {
#if !ARRAY_SEARCH_EXPECT_ASSERTIONS && defined(NDEBUG)
    GTEST_SKIP() << "this build has no assertions (ARRAY_SEARCH_ASSERTIONS is OFF): the index goes "
                    "unchecked";
#elif !ARRAY_SEARCH_EXPECT_ASSERTIONS
    FAIL()
        << "ARRAY_SEARCH_ASSERTIONS is OFF, yet NDEBUG is not defined: this build has assertions";
#elif defined(NDEBUG)
    FAIL() << "ARRAY_SEARCH_ASSERTIONS is ON, yet NDEBUG is defined: this build has no assertions";
#elif !GTEST_HAS_DEATH_TEST && ARRAY_SEARCH_HAS_ASSERTION_TEST
    GTEST_SKIP() << "no death tests on this target; the test assertions.index-outside-table checks "
                    "the assertion";
#elif !GTEST_HAS_DEATH_TEST
    FAIL() << "no death tests on this target, and no assertions.index-outside-table in their place "
              "(the toolchain sets ARRAY_SEARCH_ASSERTION_OUTPUT)";
#else
    std::int32_t element = 0;
    for (const std::int32_t index : {-1, 10, int_min, int_max}) {
        EXPECT_DEATH(ArraySearch__get(index, &element), "index outside the table") << index;
        EXPECT_DEATH(ArraySearch__add(index, 0), "index outside the table") << index;
    }
#endif
}

}  // namespace
