// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Times the module's search against std::find over the same ten values, and
// the module's element read and write. Both searches live in units of their
// own, built with the same flags, so neither is inlined here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "array_search.h"
#include "find_baseline.h"

namespace {

using Search = void (*)(std::int32_t, bool*);
using Queries = std::vector<std::int32_t>;

// The middle of values, which it reorders.
double median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Asks search each of the queries, rounds times over.
void ask(Search search, const Queries& queries, int rounds) {
    bool found = false;
    for (int r = 0; r < rounds; ++r) {
        for (const std::int32_t query : queries) {
            search(query, &found);
            benchmark::DoNotOptimize(found);
        }
    }
}

// Times the queries on both searches in alternating back-to-back batches, so
// that the machine's drift falls on both alike. Reports each side's median
// time per query and the median of the paired ratios, module over std::find.
void BM_Paired(benchmark::State& state, const Queries& queries) {
    using Clock = std::chrono::steady_clock;
    const int rounds = static_cast<int>(1024 / queries.size());
    const double asked = rounds * static_cast<double>(queries.size());
    ArraySearch__INITIALISATION();
    baseline_init();
    std::vector<double> module_ns;
    std::vector<double> find_ns;
    std::vector<double> ratios;
    bool module_first = true;
    for (auto _ : state) {
        const Search first = module_first ? ArraySearch__contains : baseline_contains;
        const Search second = module_first ? baseline_contains : ArraySearch__contains;
        const auto t0 = Clock::now();
        ask(first, queries, rounds);
        const auto t1 = Clock::now();
        ask(second, queries, rounds);
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double, std::nano>(t1 - t0).count() / asked;
        const double b = std::chrono::duration<double, std::nano>(t2 - t1).count() / asked;
        module_ns.push_back(module_first ? a : b);
        find_ns.push_back(module_first ? b : a);
        ratios.push_back(module_ns.back() / find_ns.back());
        module_first = !module_first;
    }
    state.counters["module_ns"] = median(module_ns);
    state.counters["find_ns"] = median(find_ns);
    state.counters["ratio"] = median(ratios);
}

void BM_Get(benchmark::State& state) {
    ArraySearch__INITIALISATION();
    std::int32_t element = 0;
    std::int32_t index = 0;
    for (auto _ : state) {
        ArraySearch__get(index, &element);
        benchmark::DoNotOptimize(element);
        index = index == 9 ? 0 : index + 1;
    }
}

void BM_Add(benchmark::State& state) {
    ArraySearch__INITIALISATION();
    std::int32_t index = 0;
    for (auto _ : state) {
        ArraySearch__add(index, index);
        benchmark::ClobberMemory();
        index = index == 9 ? 0 : index + 1;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Paired, first, Queries{0});
BENCHMARK_CAPTURE(BM_Paired, middle, Queries{5});
BENCHMARK_CAPTURE(BM_Paired, last, Queries{9});
BENCHMARK_CAPTURE(BM_Paired, miss, Queries{10});
// Hits at every position, and misses, in no simple order.
BENCHMARK_CAPTURE(BM_Paired, mix, Queries{0, 9, 5, 10, 3, 7, -1, 1, 8, 100, 4, 6, 2, 42, 9, 0});
BENCHMARK(BM_Get);
BENCHMARK(BM_Add);

BENCHMARK_MAIN();
