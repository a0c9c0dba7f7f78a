// ZrReactorList.cpp - the records of the reactor walks in progress.
#include "model/ZrReactorList.h"

namespace ZrReactorList {

constinit thread_local Walk* tInnermost ZR_WALK_TLS_MODEL = nullptr;

void removedAt(const void* list, int index) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            if (index < walk->next)
                --walk->next;
            walk->stale = true;
        }
}

void changed(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list)
            walk->stale = true;
}

void ownerGone(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list) {
            walk->next = -1;
            walk->stale = true;
        }
}

} // namespace ZrReactorList
