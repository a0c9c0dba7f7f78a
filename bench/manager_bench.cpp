// manager_bench.cpp - splitting a deletion across collections by membership.
//
// Two registered collections of N parameters each are asked to delete all 2N,
// interleaved; both veto, so only the split into shares is measured. It should
// grow linearly with N.
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ListingCollection.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void splitDeletion(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<ZrTest::AcceptingParameter>> parameters(2 * count);
    ZrTest::ListingCollection first(L"bench");
    ZrTest::ListingCollection second(L"bench");
    first.checkAnswer = second.checkAnswer = Zrk::statusNotSupported;
    ZrArray<ZrParameter*> all;
    for (int i = 0; i < 2 * count; ++i) {
        parameters[i] = std::make_unique<ZrTest::AcceptingParameter>();
        (i % 2 ? second : first).addParameter(parameters[i].get());
        all.append(parameters[i].get());
    }
    CImageList images;
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.registerCollection(&first, images);
    manager.registerCollection(&second, images);

    for (auto _ : state)
        manager.deleteParameters(all);

    ZrParameterManager::destroy();
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * 2 * count);
}

BENCHMARK(splitDeletion)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

} // namespace
