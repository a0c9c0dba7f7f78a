// ZrReactorList.cpp - the records of the reactor walks in progress.
#include "model/ZrReactorList.h"

namespace ZrReactorList {

namespace {

// The innermost walk of this thread; walks nest strictly, as calls do.
thread_local Walk* tInnermost = nullptr;

} // namespace

Walk::Walk(const void* list) : mpList(list), mpOuter(tInnermost) {
    tInnermost = this;
}

Walk::~Walk() {
    tInnermost = mpOuter;
}

void removedAt(const void* list, int index) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list && index < walk->next)
            --walk->next;
}

void ownerGone(const void* list) {
    for (Walk* walk = tInnermost; walk; walk = walk->mpOuter)
        if (walk->mpList == list)
            walk->next = -1;
}

} // namespace ZrReactorList
