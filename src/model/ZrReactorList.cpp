// ZrReactorList.cpp - the records of the reactor walks in progress.
#include "model/ZrReactorList.h"

namespace ZrReactorList {

// Keeps the walks of the current thread in step with a list that changes under them. Each function
// follows the chain from the innermost record outward and adjusts every record of that list, so
// nested walks of one list are all corrected.
constinit thread_local Walk* tInnermost ZR_WALK_TLS_MODEL = nullptr;

void removedAt(const void* list, int index) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            if (index < walk->mNext)
                --walk->mNext;
            // An unlimited walk holds -1 here, which no index is below, so it stays unlimited.
            if (index < walk->mLimit)
                --walk->mLimit;
            walk->markChanged();
        }
}

void changed(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list)
            walk->markChanged();
}

void ownerGone(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            walk->mNext = -1;
            walk->markChanged();
        }
}

} // namespace ZrReactorList
