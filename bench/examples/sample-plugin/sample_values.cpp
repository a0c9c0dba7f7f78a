// sample_values.cpp - the sample plug-in's values against the length of a chain.
//
// A chain of N parameters, each using the one before, is built and then changed
// at its start: both must cost time linear in N (counter ns_per_parameter stays
// flat from a thousand to a hundred thousand). The doubling chain, each
// parameter using the one before twice, must cost time linear in its depth too.
#include "SampleCollection.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::wstring name(int k) {
    return L"a" + std::to_wstring(k);
}

// Builds the chain and answers its parameters, first to last.
std::vector<ZrParameter*> chain(Sample::UserCollection& collection, int length,
                                const wchar_t* join) {
    std::vector<ZrParameter*> parameters;
    for (int k = 0; k < length; ++k) {
        ZrParameter* parameter = nullptr;
        collection.createParameterInternal(parameter);
        collection.addParameter(parameter);
        parameter->setName(name(k).c_str());
        parameter->setExpression(k == 0 ? std::wstring(L"1").c_str()
                                        : (name(k - 1) + join + name(k - 1)).c_str());
        parameters.push_back(parameter);
    }
    return parameters;
}

void perParameter(benchmark::State& state) {
    state.counters["ns_per_parameter"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildChain(benchmark::State& state) {
    for (auto _ : state) {
        Sample::UserCollection collection(L"bench");
        benchmark::DoNotOptimize(chain(collection, static_cast<int>(state.range(0)), L" + 0 * "));
    }
    perParameter(state);
}
BENCHMARK(BM_BuildChain)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

void BM_ChangeChainStart(benchmark::State& state) {
    Sample::UserCollection collection(L"bench");
    const std::vector<ZrParameter*> parameters =
        chain(collection, static_cast<int>(state.range(0)), L" + 0 * ");
    int start = 1;
    for (auto _ : state) {
        parameters.front()->setExpression(std::to_wstring(++start).c_str());
        ZrDbEvalVariant value;
        parameters.back()->getValue(value);
        benchmark::DoNotOptimize(value);
    }
    perParameter(state);
}
BENCHMARK(BM_ChangeChainStart)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

void BM_DoublingChain(benchmark::State& state) {
    for (auto _ : state) {
        Sample::UserCollection collection(L"bench");
        const std::vector<ZrParameter*> parameters =
            chain(collection, static_cast<int>(state.range(0)) + 1, L" + ");
        ZrDbEvalVariant value;
        parameters.back()->getValue(value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DoublingChain)->DenseRange(5, 25, 10)->Unit(benchmark::kMicrosecond);

} // namespace
