// manager_bench.cpp - splitting a deletion across collections by membership.
//
// Two registered collections of N parameters each are asked to delete all 2N,
// interleaved; both veto, so only the split into shares is measured. It should
// grow linearly with N.
#include "BenchParameter.h"
#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/model/ZrParameter.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class VetoingCollection : public ZrParameterCollection {
public:
    VetoingCollection() : ZrParameterCollection(L"bench") {}
    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        parameter = nullptr;
        return Zrk::statusNotSupported;
    }
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>&) override {
        return Zrk::statusNotSupported;
    }
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>&) override {
        return Zrk::statusOk;
    }
};

void splitDeletion(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<BenchParameter>> parameters(2 * count);
    VetoingCollection first;
    VetoingCollection second;
    ZrArray<ZrParameter*> all;
    for (int i = 0; i < 2 * count; ++i) {
        parameters[i] = std::make_unique<BenchParameter>();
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
