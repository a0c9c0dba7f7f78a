// expression_bench.cpp - the built-in constant evaluator on long sums: the cost
// per term must not grow with the length of the text.
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrHostApi.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void longSum(benchmark::State& state) {
    const auto terms = static_cast<int>(state.range(0));
    std::wstring text = L"1";
    for (int i = 1; i < terms; ++i)
        text += L"+1";
    for (auto _ : state) {
        ZrDbEvalVariant value;
        benchmark::DoNotOptimize(zrdbIsExpressionAConstant(text.c_str(), value));
    }
    state.SetItemsProcessed(state.iterations() * terms);
    state.SetComplexityN(terms);
}

BENCHMARK(longSum)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();

} // namespace
