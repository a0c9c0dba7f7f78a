// collection_bench.cpp - deleteParameters and filterParameters against the collection's size.
//
// Both must cost time linear in the sizes of the lists, also when a reactor
// changes the list meanwhile: the time per parameter
// (counter ns_per_parameter) stays flat from a thousand to a million parameters.
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ListingCollection.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

using ZrTest::AcceptingParameter;

// The first `count` parameters of one pool shared by every run; every other one
// is in group 3.
ZrArray<ZrParameter*> parameters(int count) {
    static std::vector<std::unique_ptr<AcceptingParameter>> pool;
    while (static_cast<int>(pool.size()) < count)
        pool.push_back(std::make_unique<AcceptingParameter>(
            std::initializer_list<short>{7, static_cast<short>(pool.size() % 2 ? 3 : 1)}));
    ZrArray<ZrParameter*> list;
    for (int i = 0; i < count; ++i)
        list.append(pool[static_cast<std::size_t>(i)].get());
    return list;
}

// One parameter in `every` of `all`, picked at random and given in random order.
ZrArray<ZrParameter*> randomShare(const ZrArray<ZrParameter*>& all, int every) {
    std::vector<ZrParameter*> shuffled(all.begin(), all.end());
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(42));
    ZrArray<ZrParameter*> share;
    for (std::size_t i = 0; i < shuffled.size() / static_cast<std::size_t>(every); ++i)
        share.append(shuffled[i]);
    return share;
}

void reportPerParameter(benchmark::State& state, int count) {
    state.counters["ns_per_parameter"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// range(1): 1 deletes the collection's own list, 2 a random half, 10 a random tenth.
void deleteParameters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int every = static_cast<int>(state.range(1));
    const ZrArray<ZrParameter*> all = parameters(count);
    const ZrArray<ZrParameter*> doomed = randomShare(all, every);
    for (auto _ : state) {
        ZrTest::ListingCollection collection(L"bench");
        for (ZrParameter* parameter : all)
            collection.addParameter(parameter);
        const auto start = std::chrono::steady_clock::now();
        collection.deleteParameters(every == 1 ? collection.getParameters() : doomed);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        benchmark::DoNotOptimize(collection.getParameters().length());
    }
    reportPerParameter(state, count);
}

// Adds one parameter to its collection when told of the first deletion, so that
// the list no longer is the list that was given.
class AddingReactor : public ZrParameterCollectionReactor {
public:
    explicit AddingReactor(ZrParameterCollection& collection) : mCollection(collection) {}
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override {
        if (mAdded)
            return;
        mAdded = true;
        mCollection.addParameter(&mExtra);
    }

private:
    ZrParameterCollection& mCollection;
    AcceptingParameter mExtra;
    bool mAdded = false;
};

// The collection's own list, while a reactor adds to it.
void deleteOwnListWhileAReactorAdds(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ZrArray<ZrParameter*> all = parameters(count);
    for (auto _ : state) {
        ZrTest::ListingCollection collection(L"bench");
        for (ZrParameter* parameter : all)
            collection.addParameter(parameter);
        AddingReactor adding(collection);
        collection.addReactor(&adding);
        const auto start = std::chrono::steady_clock::now();
        collection.deleteParameters(collection.getParameters());
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        collection.removeReactor(&adding);
        benchmark::DoNotOptimize(collection.getParameters().length());
    }
    reportPerParameter(state, count);
}

void filterParameters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ZrArray<ZrParameter*> all = parameters(count);
    ZrParameterGroupFilter filter(L"three", 3);
    ZrArray<ZrParameter*> filtered;
    for (auto _ : state) {
        filter.filterParameters(all, filtered);
        benchmark::DoNotOptimize(filtered.asArrayPtr());
    }
    reportPerParameter(state, count);
}

// The least any pass over the parameters' groups can cost: read each group list's
// first index. Beside filterParameters it shows how much of the time per
// parameter is the memory the parameters occupy rather than the filter.
void readGroupLists(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ZrArray<ZrParameter*> all = parameters(count);
    for (auto _ : state) {
        long sum = 0;
        for (const ZrParameter* parameter : all)
            sum += parameter->groupNameIndexes().first();
        benchmark::DoNotOptimize(sum);
    }
    reportPerParameter(state, count);
}

void deletionSizes(benchmark::internal::Benchmark* b) {
    for (int every : {2, 10, 1})
        for (int count : {1000, 10000, 100000, 1000000})
            b->Args({count, every});
    b->ArgNames({"parameters", "every"})->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void ownListSizes(benchmark::internal::Benchmark* b) {
    for (int count : {1000, 10000, 100000})
        b->Arg(count);
    b->ArgName("parameters")->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void filterSizes(benchmark::internal::Benchmark* b) {
    for (int count : {1000, 10000, 100000, 1000000})
        b->Arg(count);
    b->ArgName("parameters")->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(deleteParameters)->Apply(deletionSizes);
BENCHMARK(deleteOwnListWhileAReactorAdds)->Apply(ownListSizes);
BENCHMARK(filterParameters)->Apply(filterSizes);
BENCHMARK(readGroupLists)->Apply(filterSizes);
