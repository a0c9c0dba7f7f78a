// ZrParameterCollection.cpp - the abstract parameter collection, its reactors and enablers.
#include <zrparameter/collections/ZrParameterCollection.h>

#include "model/ZrReactorList.h"
#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include <cstdint>
#include <vector>

#if defined(_MSC_VER)
#include <xmmintrin.h>
#endif

namespace {

bool sameEntries(const ZrArray<ZrParameter*>& a, const ZrArray<ZrParameter*>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Asks the processor to start loading `address`; only a hint.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
#else
    (void)address;
#endif
}

// A set of pointers: an open-addressed table with linear probing, at
// most half full, so that filling it and every lookup cost constant time. Pointer
// values only are compared: the objects may be gone.
class PointerSet {
public:
    // Lookups this many entries ahead are announced with prefetchSlot, so that
    // the loads of a large table overlap instead of waiting on memory one by one.
    static constexpr int kLookAhead = 16;

    explicit PointerSet(const ZrArray<ZrParameter*>& pointers) {
        int bits = 1;
        while ((std::size_t{1} << bits) < 2 * static_cast<std::size_t>(pointers.length()))
            ++bits;
        mShift = 64 - bits;
        mSlots.resize(std::size_t{1} << bits);
        const int length = pointers.length();
        for (int i = 0; i < length; ++i) {
            if (i + kLookAhead < length)
                prefetchSlot(pointers[i + kLookAhead]);
            if (const ZrParameter* pointer = pointers[i]) // null never matches an entry
                mSlots[find(pointer)] = pointer;
        }
    }

    void prefetchSlot(const ZrParameter* pointer) const { prefetch(&mSlots[home(pointer)]); }

    bool contains(const ZrParameter* pointer) const {
        return pointer && mSlots[find(pointer)] == pointer;
    }

private:
    std::size_t home(const ZrParameter* pointer) const {
        return (reinterpret_cast<std::uintptr_t>(pointer) * 0x9E3779B97F4A7C15ull) >> mShift;
    }
    // The slot that holds `pointer`, or the empty slot where it would go.
    std::size_t find(const ZrParameter* pointer) const {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t index = home(pointer);
        while (mSlots[index] && mSlots[index] != pointer)
            index = (index + 1) & mask;
        return index;
    }

    std::vector<const ZrParameter*> mSlots;
    int mShift = 63;
};

// Drops from `list` every entry of a pointer in `dropped`, however often it is
// listed, so that no entry of a deleted parameter stays; every other entry keeps
// its place in order. One pass over each list.
void dropEntries(ZrArray<ZrParameter*>& list, const ZrArray<ZrParameter*>& dropped) {
    const PointerSet gone(dropped);
    const int length = list.length();
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (i + PointerSet::kLookAhead < length)
            gone.prefetchSlot(list[i + PointerSet::kLookAhead]);
        ZrParameter* entry = list[i];
        if (!gone.contains(entry))
            list[kept++] = entry;
    }
    list.setLogicalLength(kept);
}

// Keeps of `given` only the entries that `list` holds.
void keepListed(ZrArray<ZrParameter*>& given, const ZrArray<ZrParameter*>& list) {
    const PointerSet listed(list);
    int kept = 0;
    for (int i = 0; i < given.length(); ++i)
        if (listed.contains(given[i]))
            given[kept++] = given[i];
    given.setLogicalLength(kept);
}

// Deletion hooks run so far on this thread, so that a deletion can tell whether
// one ran while its reactors were told.
thread_local unsigned tHooksRun = 0;

} // namespace

ZrParameterCollectionReactor::~ZrParameterCollectionReactor() = default;

void ZrParameterCollectionReactor::parameterAdded(ZrParameter*) {}

void ZrParameterCollectionReactor::parametersToBeDeleted(const ZrArray<ZrParameter*>&) {}

ZrParameterPropertyEnabler::~ZrParameterPropertyEnabler() = default;

ZrParameterCollection::ZrParameterCollection(const wchar_t* name) : mCollectionName(name) {}

ZrParameterCollection::ZrParameterCollection(const ZrParameterCollection& other) = default;

ZrParameterCollection&
ZrParameterCollection::operator=(const ZrParameterCollection& other) = default;

ZrParameterCollection::~ZrParameterCollection() {
    ZrReactorList::ownerGone(&mReactors);
    ZrReactorList::ownerGone(&mPropertyEnablers);
}

Zrk::ErrorStatus ZrParameterCollection::checkParametersForDeletion(ZrArray<ZrParameter*>&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus
ZrParameterCollection::getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>&) const {
    return Zrk::statusNotImplemented;
}

Zrk::ErrorStatus ZrParameterCollection::addParameter(ZrParameter* parameter) {
    if (!parameter)
        return Zrk::statusNullItem;
    mParameters.append(parameter);
    ZrReactorList::tellEach(mReactors, [&](ZrParameterCollectionReactor& reactor) {
        reactor.parameterAdded(parameter);
    });
    return Zrk::statusOk;
}

void ZrParameterCollection::deleteParameters(const ZrArray<ZrParameter*>& parameters) {
    if (parameters.isEmpty())
        return;
    // The argument may be this collection's own list, or another that a reactor
    // changes: what was given when the call began is what is deleted.
    ZrArray<ZrParameter*> given(parameters);
    // Decided once, so that the palette's update lock is always released.
    const bool lockPalette = given.length() > 1;
    ZrApParameterManagerESW* palette = ZrApParameterManagerESW::instance();
    palette->cancelCurrentEdit();
    if (lockPalette)
        palette->setESWLockUpdate(true);
    const unsigned hooksBefore = tHooksRun;
    const bool alive =
        ZrReactorList::tellEach(mReactors, [&](ZrParameterCollectionReactor& reactor) {
            reactor.parametersToBeDeleted(given);
        });
    if (alive) {
        // A reactor that deleted some of them itself left them unlisted: they are
        // gone already and must not reach the hook twice.
        if (tHooksRun != hooksBefore)
            keepListed(given, mParameters);
        ++tHooksRun;
        if (!given.isEmpty())
            deleteParametersInternal(given);
    }
    if (lockPalette)
        palette->setESWLockUpdate(false);
    if (!alive)
        return;
    if (sameEntries(mParameters, given))
        mParameters.removeAll();
    else
        dropEntries(mParameters, given);
}

Zrk::ErrorStatus ZrParameterCollection::addReactor(ZrParameterCollectionReactor* reactor) {
    if (!reactor)
        return Zrk::statusNullArgument;
    mReactors.append(reactor); // the one list that takes a reactor twice
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameterCollection::removeReactor(ZrParameterCollectionReactor* reactor) {
    return ZrReactorList::removeListed(mReactors, reactor, Zrk::statusInvalidInput);
}

Zrk::ErrorStatus ZrParameterCollection::addPropertyEnabler(ZrParameterPropertyEnabler* enabler) {
    return ZrReactorList::addUnique(mPropertyEnablers, enabler);
}

Zrk::ErrorStatus ZrParameterCollection::removePropertyEnabler(ZrParameterPropertyEnabler* enabler) {
    return ZrReactorList::removeListed(mPropertyEnablers, enabler, Zrk::statusInvalidInput);
}

Zrk::ErrorStatus
ZrParameterCollection::getSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) const {
    const Zrk::ErrorStatus status = getSupportedPropertiesInternal(properties);
    if (status != Zrk::statusOk)
        return status;
    ZrReactorList::tellEach(mPropertyEnablers, [&](ZrParameterPropertyEnabler& enabler) {
        enabler.addSupportedProperties(properties);
    });
    return Zrk::statusOk;
}
