/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The module's behaviour on an initialised table, as a table of scenarios:
 * writes made in order, the table expected after them, and searches with
 * their expected answers. Plain C99 and C++ data, so that the GoogleTest
 * program and the small C programs of other compilers (tests/compilers/) run
 * the same cases. Each scenario starts from a freshly initialised table. */
#ifndef ARRAY_SEARCH_CASES_H
#define ARRAY_SEARCH_CASES_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#define ARRAY_SEARCH_CASES_MAX_WRITES 9
#define ARRAY_SEARCH_CASES_MAX_QUERIES 13

struct array_search_write {
    int32_t index;
    int32_t value;
};

struct array_search_query {
    int32_t value;
    bool found;
};

struct array_search_case {
    const char* name;
    uint8_t writes_count;
    struct array_search_write writes[ARRAY_SEARCH_CASES_MAX_WRITES];
    int32_t table[10]; /* expected after the writes, and after the queries */
    uint8_t queries_count;
    struct array_search_query queries[ARRAY_SEARCH_CASES_MAX_QUERIES];
};

static const struct array_search_case array_search_cases[] = {
    {"Initialised",
     0,
     {{0, 0}},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     13,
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
      {INT32_MIN, false}}},
    {"LastOverwritten",
     1,
     {{9, 100}},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 100},
     3,
     {{9, false}, {100, true}, {8, true}}},
    {"FirstOverwrittenWithDuplicate",
     1,
     {{0, 5}},
     {5, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     3,
     {{5, true}, {0, false}, {9, true}}},
    {"Negative", 1, {{3, -1}}, {0, 1, 2, -1, 4, 5, 6, 7, 8, 9}, 2, {{-1, true}, {3, false}}},
    /* 0 leaves position 0 first, so that only the 0 written to position 7 can be found. */
    {"ZeroMovedToSeven",
     2,
     {{0, 10}, {7, 0}},
     {10, 1, 2, 3, 4, 5, 6, 0, 8, 9},
     3,
     {{0, true}, {7, false}, {10, true}}},
    {"Extremes",
     2,
     {{0, INT32_MIN}, {9, INT32_MAX}},
     {INT32_MIN, 1, 2, 3, 4, 5, 6, 7, 8, INT32_MAX},
     5,
     {{INT32_MIN, true}, {INT32_MAX, true}, {0, false}, {9, false}, {INT32_MAX - 1, false}}},
    {"LaterWriteWins",
     2,
     {{4, 40}, {4, 41}},
     {0, 1, 2, 3, 41, 5, 6, 7, 8, 9},
     3,
     {{41, true}, {40, false}, {4, false}}},
    {"EveryPositionEqual",
     9,
     {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {8, 7}, {9, 7}},
     {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
     2,
     {{7, true}, {0, false}}},
};

#define ARRAY_SEARCH_CASES_COUNT (sizeof array_search_cases / sizeof array_search_cases[0])

#endif
