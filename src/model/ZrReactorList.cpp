// ZrReactorList.cpp - the records of the reactor walks in progress.
#include "model/ZrReactorList.h"

namespace ZrReactorList {

constinit thread_local Walk* tInnermost ZR_WALK_TLS_MODEL = nullptr;

void removedAt(const void* list, int index) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            if (index < walk->mNext)
                --walk->mNext;
            walk->mStale = true;
        }
}

void changed(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list)
            walk->mStale = true;
}

void ownerGone(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            walk->mNext = -1;
            walk->mStale = true;
        }
}

} // namespace ZrReactorList
