// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Behaviour of the array search module on an initialised table.
#include "array_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>

#include "cases.h"

namespace {

using Table = std::array<std::int32_t, 10>;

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

// The expected table of a scenario of cases.h.
Table expectedTable(const array_search_case& c) {
    Table table{};
    std::copy(std::begin(c.table), std::end(c.table), table.begin());
    return table;
}

// Each scenario of cases.h starts from a freshly initialised table. A slot
// past a scenario's count holds zeros, so that a count too small, which would
// leave a case out, shows here.
// Verifies: REQ-INIT-1 REQ-GET-1 REQ-ADD-1 REQ-ADD-2 REQ-CONTAINS-1 REQ-CONTAINS-2
TEST(ArraySearch, WritesThenReadsAndSearches) {
    ASSERT_GT(ARRAY_SEARCH_CASES_COUNT, 0U);
    for (const array_search_case& c : array_search_cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = c.writes_count; i < ARRAY_SEARCH_CASES_MAX_WRITES; ++i) {
            EXPECT_TRUE(c.writes[i].index == 0 && c.writes[i].value == 0)
                << "write " << i << " past the count";
        }
        for (std::size_t i = c.queries_count; i < ARRAY_SEARCH_CASES_MAX_QUERIES; ++i) {
            EXPECT_TRUE(c.queries[i].value == 0 && !c.queries[i].found)
                << "query " << i << " past the count";
        }
        ArraySearch__INITIALISATION();
        for (std::size_t i = 0; i < c.writes_count; ++i) {
            ArraySearch__add(c.writes[i].index, c.writes[i].value);
        }
        EXPECT_EQ(readTable(), expectedTable(c));
        for (std::size_t i = 0; i < c.queries_count; ++i) {
            EXPECT_EQ(contains(c.queries[i].value), c.queries[i].found)
                << "value " << c.queries[i].value;
        }
        // A search never changes the table.
        EXPECT_EQ(readTable(), expectedTable(c)) << "after the queries";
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
    for (const std::int32_t index : {-1, 10, std::numeric_limits<std::int32_t>::min(), int_max}) {
        EXPECT_DEATH(ArraySearch__get(index, &element), "index outside the table") << index;
        EXPECT_DEATH(ArraySearch__add(index, 0), "index outside the table") << index;
    }
#endif
}

}  // namespace
