// ZrReactorList.h - the rules every observer list of the framework shares.
//
// Lists hold raw pointers they do not own, in order of addition. Telling the
// reactors walks the live list, re-reads its length before every step and skips
// null entries: a reactor appended while the list is walked is told in the same
// pass, and one removed before its turn is not called. A removal of an entry the
// walk has passed moves the walk back with the entries, so no entry that is
// still listed is ever skipped.
//
// Every walk in progress keeps a record on the stack. The owner's destructor
// calls ownerGone(list), which marks the records of that list: the walk then
// stops without reading the freed list, and tellEach answers false so that the
// notifying operation returns at once without touching its object.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>

#include <algorithm>
#include <exception>

// The walk records are reached on every change: on ELF, an initial-exec
// thread-local is one load off the thread pointer instead of a call to
// __tls_get_addr. The library is linked by its host, not opened late, so its
// few bytes of static TLS are there.
#if defined(__ELF__) && defined(__GNUC__)
#define ZR_WALK_TLS_MODEL __attribute__((tls_model("initial-exec")))
#else
#define ZR_WALK_TLS_MODEL
#endif

namespace ZrReactorList {

class Walk;

// The innermost walk of this thread; walks nest strictly, as calls do.
extern constinit thread_local Walk* tInnermost ZR_WALK_TLS_MODEL;

// One walk in progress, linked to the walk it runs inside of.
class Walk {
public:
    explicit Walk(const void* list) : mpList(list), mpOuter(tInnermost) { tInnermost = this; }
    ~Walk() { tInnermost = mpOuter; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The index of the next entry to tell; -1 once the list's owner is gone.
    int next = 0;

private:
    friend void removedAt(const void* list, int index);
    friend void ownerGone(const void* list);

    const void* mpList;
    Walk* mpOuter;
};

// The entry at `index` of `list` was removed: walks past it step back one.
void removedAt(const void* list, int index);
// The object that owns `list` is being destroyed: its walks stop.
void ownerGone(const void* list);

// Tells every listed item; false when the list's owner was destroyed meanwhile.
// An item that throws ends the walk; `told` then holds how many entries from the
// front heard the call, the thrower included, and -1 once the owner is gone.
// An empty list keeps no record: no call is made, so nothing can change it.
template <typename Item, typename Call>
bool tellEach(const ZrArray<Item*>& list, Call&& call, int* told = nullptr) {
    if (list.isEmpty()) {
        if (told)
            *told = 0;
        return true;
    }
    Walk walk(&list);
    struct Progress {
        const Walk& walk;
        int* told;
        ~Progress() {
            if (told)
                *told = walk.next;
        }
    } progress{walk, told};
    while (walk.next >= 0 && walk.next < list.length())
        if (Item* item = list[walk.next++])
            call(*item);
    return walk.next >= 0;
}

// Tells the first `count` listed items, going on past an item that throws; the
// first exception reaches the caller once all were told. Used where every item
// must hear the call: the settling of a change that was announced to them.
template <typename Item, typename Call>
bool tellAll(const ZrArray<Item*>& list, Call&& call, int count = -1) {
    if (list.isEmpty() || count == 0)
        return true;
    Walk walk(&list);
    std::exception_ptr first;
    const auto limit = [&] { return count < 0 ? list.length() : std::min(count, list.length()); };
    while (walk.next >= 0 && walk.next < limit()) {
        Item* item = list[walk.next++];
        if (!item)
            continue;
        try {
            call(*item);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    return walk.next >= 0;
}

// Appends `item` unless it is null (statusNullArgument) or already listed (statusOk).
template <typename Item> Zrk::ErrorStatus addUnique(ZrArray<Item*>& list, Item* item) {
    if (!item)
        return Zrk::statusNullArgument;
    if (!list.contains(item))
        list.append(item);
    return Zrk::statusOk;
}

// Removes the first entry of `item`. Null gives statusNullArgument, an empty list
// `emptyListStatus`, an item not listed statusInvalidInput.
template <typename Item>
Zrk::ErrorStatus removeListed(ZrArray<Item*>& list, Item* item,
                              Zrk::ErrorStatus emptyListStatus = Zrk::statusEmptyList) {
    if (!item)
        return Zrk::statusNullArgument;
    if (list.isEmpty())
        return emptyListStatus;
    const int index = list.find(item);
    if (index < 0)
        return Zrk::statusInvalidInput;
    list.removeAt(index);
    removedAt(&list, index);
    return Zrk::statusOk;
}

} // namespace ZrReactorList
