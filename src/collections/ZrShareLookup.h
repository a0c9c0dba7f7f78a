// ZrShareLookup.h - what a deletion across collections knows of one collection's
// share, offered to that collection's own deletion: it then builds no table of its
// own and, while its list is as the manager saw it, looks up no entry again.
//
// Internal to the framework.
#pragma once

#include "collections/ZrBitWords.h"
#include "collections/ZrPointerSet.h"

#include <algorithm>

class ZrParameterCollection;

class ZrShareLookup {
public:
    // `given`: the table over every pointer of the deletion; `marks`: a bit per slot,
    // set for the pointers of the share; `seen`: the list the share was gathered
    // from, as it was then; `heldAt`: a bit per entry of `seen`, set for those in the
    // share. All of them are the caller's, and stay unchanged while offered.
    ZrShareLookup(const ZrPointerSet& given, const ZrBitWords::Words& marks,
                  const ZrArray<ZrParameter*>& seen, const ZrBitWords::Words& heldAt)
        : mGiven(given), mMarks(marks), mSeen(seen), mHeldAt(heldAt) {}

    // Drops from `list` every entry of a pointer of the share, however often it is
    // listed; the other entries keep their order. Allocates nothing. Each entry is
    // kept or not by a bit, without a branch on it, as the bits follow no pattern.
    void dropFrom(ZrArray<ZrParameter*>& list) const {
        int kept = 0;
        if (std::equal(list.begin(), list.end(), mSeen.begin(), mSeen.end())) {
            for (int i = 0; i < list.length(); ++i) {
                list[kept] = list[i];
                kept += !ZrBitWords::test(mHeldAt, static_cast<std::size_t>(i));
            }
        } else {
            mGiven.lookUpEach(list, [&](int i, std::size_t slot) {
                list[kept] = list[i];
                kept += !(slot != ZrPointerSet::kNoSlot && ZrBitWords::test(mMarks, slot));
            });
        }
        list.setLogicalLength(kept);
    }

    // Offers `lookup` to the deletion that `collection` runs next on this thread with
    // `share` itself, while the offer lives; no other deletion takes it.
    class Offer {
    public:
        Offer(const ZrParameterCollection& collection, const ZrArray<ZrParameter*>& share,
              const ZrShareLookup& lookup)
            : mpCollection(&collection), mpShare(&share), mLookup(lookup) {
            tOffer = this;
        }
        ~Offer() {
            if (tOffer == this)
                tOffer = nullptr;
        }
        Offer(const Offer&) = delete;
        Offer& operator=(const Offer&) = delete;

    private:
        friend class ZrShareLookup;
        const ZrParameterCollection* mpCollection;
        const ZrArray<ZrParameter*>* mpShare;
        const ZrShareLookup& mLookup;
    };

    // The lookup offered for the deletion of `share` by `collection`, or null; the
    // offer is withdrawn either way, so that a deletion that this one causes never
    // finds it.
    static const ZrShareLookup* take(const ZrParameterCollection* collection,
                                     const ZrArray<ZrParameter*>* share) {
        const Offer* offer = tOffer;
        tOffer = nullptr;
        if (!offer || offer->mpCollection != collection || offer->mpShare != share)
            return nullptr;
        return &offer->mLookup;
    }

private:
    static inline thread_local const Offer* tOffer = nullptr;

    const ZrPointerSet& mGiven;
    const ZrBitWords::Words& mMarks;
    const ZrArray<ZrParameter*>& mSeen;
    const ZrBitWords::Words& mHeldAt;
};
