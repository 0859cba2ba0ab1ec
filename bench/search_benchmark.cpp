// Times the module's search against std::find over the same ten values, and
// the module's element read and write. Both searches live in units of their
// own, built with the same flags, so neither is inlined here.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "array_search.h"
#include "find_baseline.h"

namespace {

using Search = void (*)(std::int32_t, bool*);

// Hits at every position and misses, in an order a branch predictor cannot learn in one pass.
constexpr std::array<std::int32_t, 16> mix = {0, 9, 5, 10, 3, 7, -1, 1, 8, 100, 4, 6, 2, 42, 9, 0};

// Asks the same question over and over.
void BM_Contains(benchmark::State& state, Search search, std::int32_t query) {
    ArraySearch__INITIALISATION();
    baseline_init();
    bool found = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query);
        search(query, &found);
        benchmark::DoNotOptimize(found);
    }
}

// Cycles through the mixed queries, one a iteration.
void BM_ContainsMix(benchmark::State& state, Search search) {
    ArraySearch__INITIALISATION();
    baseline_init();
    bool found = false;
    std::size_t next = 0;
    for (auto _ : state) {
        search(mix[next], &found);
        benchmark::DoNotOptimize(found);
        next = (next + 1) % mix.size();
    }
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

BENCHMARK_CAPTURE(BM_Contains, module_first, ArraySearch__contains, 0);
BENCHMARK_CAPTURE(BM_Contains, find_first, baseline_contains, 0);
BENCHMARK_CAPTURE(BM_Contains, module_middle, ArraySearch__contains, 5);
BENCHMARK_CAPTURE(BM_Contains, find_middle, baseline_contains, 5);
BENCHMARK_CAPTURE(BM_Contains, module_last, ArraySearch__contains, 9);
BENCHMARK_CAPTURE(BM_Contains, find_last, baseline_contains, 9);
BENCHMARK_CAPTURE(BM_Contains, module_miss, ArraySearch__contains, 10);
BENCHMARK_CAPTURE(BM_Contains, find_miss, baseline_contains, 10);
BENCHMARK_CAPTURE(BM_ContainsMix, module, ArraySearch__contains);
BENCHMARK_CAPTURE(BM_ContainsMix, find, baseline_contains);
BENCHMARK(BM_Get);
BENCHMARK(BM_Add);

BENCHMARK_MAIN();
