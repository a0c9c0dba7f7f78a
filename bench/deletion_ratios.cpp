// deletion_ratios.cpp - deletion across collections against a flat-set pass, and
// collection deletion's cost per parameter from a thousand to a million.
//
// Across collections: 2e5 parameters spread over four registered collections,
// a random half of them deleted through the manager in random order. The flat-set
// pass does the least that such a deletion needs: one ZrPointerSet over the
// pointers being deleted and one pass over each collection's list. Each case runs
// in interleaved rounds; the median of the rounds' ratios is reported.
//
// Per collection: deleteParameters of a random half, in ns per parameter, for
// parameters back to back, 16 bytes apart (spaced), and scattered: a kilobyte
// apart, as where other objects lie between them, so that the pointer set holds
// a table rather than a bit per key (1.2 GB for the million). The ratio is the
// cost at 1e6 over the cost at 1e3. The deletions of a size take turns with
// several different halves.
//
// Prints lines "ratio <name> <value>" for scripts/bench-ratios.sh.
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ListingCollection.h>

#include "collections/ZrPointerSet.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using ZrTest::AcceptingParameter;
using ZrTest::ListingCollection;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// How the parameters of a pool lie in memory: so many bytes of gap after each.
struct Pattern {
    const char* name;
    std::size_t gapBytes;
};

const Pattern kBackToBack{"back_to_back", 0};

// `count` parameters in a block of their own, each followed by the pattern's
// gap: the pattern is exact whatever the heap holds from earlier cases.
class Pool {
public:
    Pool(int count, const Pattern& pattern)
        : mStride((sizeof(AcceptingParameter) + kAlign - 1) / kAlign * kAlign + pattern.gapBytes),
          mBlock(allocate(mStride * static_cast<std::size_t>(count))) {
        for (; mCount < count; ++mCount)
            new (slot(mCount)) AcceptingParameter();
    }
    ~Pool() {
        for (int i = 0; i < mCount; ++i)
            static_cast<AcceptingParameter*>(at(i))->~AcceptingParameter();
        ::operator delete (mBlock, std::align_val_t{kAlign});
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    int size() const { return mCount; }
    ZrParameter* at(int i) const { return std::launder(static_cast<AcceptingParameter*>(slot(i))); }

    // A random half, in random order; each seed gives another.
    ZrArray<ZrParameter*> randomHalf(unsigned seed = 42) const {
        std::vector<ZrParameter*> shuffled;
        for (int i = 0; i < size(); ++i)
            shuffled.push_back(at(i));
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        ZrArray<ZrParameter*> half;
        for (std::size_t i = 0; i < shuffled.size() / 2; ++i)
            half.append(shuffled[i]);
        return half;
    }

private:
    static constexpr std::size_t kAlign = 16; // as a heap aligns its blocks

    static std::byte* allocate(std::size_t bytes) {
        return static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kAlign}));
    }

    void* slot(int i) const { return mBlock + mStride * static_cast<std::size_t>(i); }

    std::size_t mStride;
    std::byte* mBlock;
    int mCount = 0;
};

constexpr int kCollections = 4;

// Parameter i goes to collection i % kCollections.
double managerDeletion(const Pool& pool, const ZrArray<ZrParameter*>& doomed) {
    std::vector<std::unique_ptr<ListingCollection>> collections;
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    CImageList images;
    for (int c = 0; c < kCollections; ++c)
        collections.push_back(std::make_unique<ListingCollection>(L"bench"));
    for (int i = 0; i < pool.size(); ++i)
        collections[static_cast<std::size_t>(i % kCollections)]->addParameter(pool.at(i));
    for (auto& collection : collections)
        manager.registerCollection(collection.get(), images);
    const auto start = Clock::now();
    manager.deleteParameters(doomed);
    const double spent = secondsSince(start);
    for (auto& collection : collections)
        manager.unRegisterCollection(collection.get());
    return spent;
}

double flatSetPass(const Pool& pool, const ZrArray<ZrParameter*>& doomed) {
    std::vector<std::vector<ZrParameter*>> lists(kCollections);
    for (int i = 0; i < pool.size(); ++i)
        lists[static_cast<std::size_t>(i % kCollections)].push_back(pool.at(i));
    const auto start = Clock::now();
    const ZrPointerSet gone(doomed);
    for (auto& list : lists)
        std::erase_if(list, [&](ZrParameter* entry) { return gone.contains(entry); });
    const double spent = secondsSince(start);
    if (lists.front().size() == static_cast<std::size_t>(pool.size()))
        std::printf("the flat-set pass deleted nothing\n");
    return spent;
}

// How much each part measures: the full run, or a brief one that only shows the
// benchmark still works.
struct Extent {
    int acrossCount;
    std::vector<int> collectionCounts;
    int rounds;
    int deletedPerSample; // so many parameters, in as many deletions as that takes
};

void acrossCollections(const Extent& extent) {
    const Pool pool(extent.acrossCount, kBackToBack);
    const ZrArray<ZrParameter*> doomed = pool.randomHalf();
    managerDeletion(pool, doomed);
    flatSetPass(pool, doomed);
    std::vector<double> ratios, flat;
    for (int round = 0; round < extent.rounds; ++round) {
        const double manager = managerDeletion(pool, doomed);
        flat.push_back(flatSetPass(pool, doomed));
        ratios.push_back(manager / flat.back());
    }
    ZrParameterManager::destroy();
    std::printf("deletion across %d collections, %d parameters, a random half: flat-set pass "
                "%.1f ns per parameter, manager/flat %.2f\n",
                kCollections, pool.size(), median(flat) * 1e9 / pool.size(), median(ratios));
    std::printf("ratio deletion_across_collections %.2f\n", median(ratios));
}

// Successive deletions take turns with this many different random halves: the
// same half deleted thousands of times over lets the processor learn the
// outcome of every lookup of a small list by heart, so that small lists would
// seem cheaper per parameter than a deletion in use is.
constexpr unsigned kHalves = 16;

// ns per parameter of one collection's deleteParameters of a random half.
double collectionDeletion(int count, const Pattern& pattern, const Extent& extent) {
    const Pool pool(count, pattern);
    std::vector<ZrArray<ZrParameter*>> halves;
    for (unsigned seed = 0; seed < kHalves; ++seed)
        halves.push_back(pool.randomHalf(seed));
    const int repeats = std::max(1, extent.deletedPerSample / count);
    std::vector<double> samples;
    for (int round = 0; round < extent.rounds; ++round) {
        double spent = 0.0;
        for (int r = 0; r < repeats; ++r) {
            ListingCollection collection(L"bench");
            for (int i = 0; i < count; ++i)
                collection.addParameter(pool.at(i));
            const auto start = Clock::now();
            collection.deleteParameters(
                halves[static_cast<std::size_t>(round * repeats + r) % kHalves]);
            spent += secondsSince(start);
        }
        samples.push_back(spent / repeats);
    }
    return median(samples) * 1e9 / count;
}

void perCollection(const Extent& extent) {
    for (const Pattern& pattern :
         {kBackToBack, Pattern{"spaced", 16}, Pattern{"scattered", 1024}}) {
        std::printf("collection deletion of a random half, %s, ns per parameter:", pattern.name);
        double first = 0.0, last = 0.0;
        for (int count : extent.collectionCounts) {
            last = collectionDeletion(count, pattern, extent);
            if (first == 0.0)
                first = last;
            std::printf(" %.1f", last);
        }
        std::printf(" (%d .. %d parameters)\n", extent.collectionCounts.front(),
                    extent.collectionCounts.back());
        std::printf("ratio collection_deletion_growth_%s %.2f\n", pattern.name, last / first);
    }
}

} // namespace

// "across" or "collection" runs that part only; "brief" runs both at small sizes.
int main(int argc, char** argv) {
    const std::string part = argc > 1 ? argv[1] : "";
    const Extent extent = part == "brief"
                              ? Extent{2000, {1000, 10000}, 3, 20000}
                              : Extent{200000, {1000, 10000, 100000, 1000000}, 11, 2000000};
    if (part != "collection")
        acrossCollections(extent);
    if (part != "across")
        perCollection(extent);
    return 0;
}
