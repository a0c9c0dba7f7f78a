// array_bench.cpp - appending to ZrArray beside std::vector of the same element.
#include <zrparameter/platform/ZrArray.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Pointer elements are made from i * 8 and only stored, never dereferenced: index 3 gives address
// 24, index 0 null. Other types are cast, so a short wraps past 32767: 40000 becomes -25536.
template <typename T> T element(std::int64_t i) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(static_cast<std::intptr_t>(i * 8));
    else
        return static_cast<T>(i);
}

template <typename T> void zrArrayAppend(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        // Constructed inside the timed loop, so each iteration pays for growth from empty and for
        // destruction.
        ZrArray<T> array;
        for (std::int64_t i = 0; i < count; ++i)
            array.append(element<T>(i));
        benchmark::DoNotOptimize(array.asArrayPtr());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

template <typename T> void vectorPushBack(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        // No reserve, so reallocation while growing is part of the measured time.
        std::vector<T> vector;
        for (std::int64_t i = 0; i < count; ++i)
            vector.push_back(element<T>(i));
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Shared by all four registrations, so both containers are compared at equal counts.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(zrArrayAppend<void*>)->Apply(sizes);
BENCHMARK(vectorPushBack<void*>)->Apply(sizes);
BENCHMARK(zrArrayAppend<short>)->Apply(sizes);
BENCHMARK(vectorPushBack<short>)->Apply(sizes);
