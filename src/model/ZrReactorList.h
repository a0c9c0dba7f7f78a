// ZrReactorList.h - the rules every observer list of the framework shares.
//
// Lists hold raw pointers they do not own, in order of addition, never null:
// every way into a list refuses null. Telling the reactors walks the live list:
// a reactor appended while the list is walked is told in the same pass, and one
// removed before its turn is not called. A removal of an entry the walk has
// passed moves the walk back with the entries, so no entry that is still listed
// is ever skipped.
//
// Every walk in progress keeps a record on the stack: its position, and the end
// up to which it tells without looking at the list again; the entries stay in a
// register. Whatever changes a list marks the records of that list (append,
// changed, removedAt, ownerGone), which also moves their end to the front: so
// the one test of the end after each call also notices a change, and only then
// does the walk re-read the list. Every change of a list that may be walked
// therefore goes through these functions. The owner's destructor calls
// ownerGone(list): the walk then stops without reading the freed list, and
// tellEach answers false so that the notifying operation returns at once
// without touching its object.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>

#include <algorithm>
#include <cstddef>

// The walk records are reached on every change: on ELF, an initial-exec
// thread-local is one load off the thread pointer instead of a call to
// __tls_get_addr. The library is linked by its host, not opened late, so its
// few bytes of static TLS are there.
#if defined(__ELF__) && defined(__GNUC__)
#define ZR_WALK_TLS_MODEL __attribute__((tls_model("initial-exec")))
#else
#define ZR_WALK_TLS_MODEL
#endif

// The walk loop is called from both walks of a change, and again from the
// handler that goes on after an item threw: GCC then calls it out of line, which
// costs more than the loop itself.
#if defined(__GNUC__)
#define ZR_WALK_INLINE [[gnu::always_inline]] inline
#else
#define ZR_WALK_INLINE inline
#endif

namespace ZrReactorList {

class Walk;

// The innermost walk of this thread; walks nest strictly, as calls do.
extern constinit thread_local Walk* tInnermost ZR_WALK_TLS_MODEL;

// One walk in progress, linked to the walk it runs inside of.
class Walk {
public:
    // The limit of a walk that may tell every entry.
    static constexpr std::ptrdiff_t kNoLimit = -1;

    explicit Walk(const void* list) : mpList(list), mpOuter(tInnermost) { tInnermost = this; }
    ~Walk() { tInnermost = mpOuter; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Written before each call: `next` is the index of the entry after the one
    // being told.
    void telling(std::ptrdiff_t next) { mNext = next; }
    // The index up to which the walk tells without re-reading the list.
    std::ptrdiff_t end() const { return mEnd; }
    // Whether the list changed since the walk last read it.
    bool listChanged() const { return mStale; }
    // The index of the next entry to tell, moved back by removals before it.
    std::ptrdiff_t next() const { return mNext; }
    // Whether the list's owner was destroyed.
    bool ownerIsGone() const { return mNext < 0; }

private:
    friend void removedAt(const void* list, int index);
    friend void changed(const void* list);
    friend void ownerGone(const void* list);
    template <typename Item> friend struct Cursor;

    // The end as read from a list of `length` entries.
    void readEnd(int length) {
        mEnd = mLimit == kNoLimit ? length : std::min<std::ptrdiff_t>(mLimit, length);
    }
    // The list changed: the walk stops at its next test of the end and re-reads it.
    void markChanged() {
        mStale = true;
        mEnd = 0;
    }

    const void* mpList;
    Walk* mpOuter;
    // The index of the next entry to tell; -1 once the list's owner is gone.
    // Pointer-wide, so that the walk indexes its entries without widening it.
    std::ptrdiff_t mNext = 0;
    // The length of the list as the walk last read it, lowered to its limit;
    // 0 from a change of the list until the walk re-reads it.
    std::ptrdiff_t mEnd = 0;
    // How many entries from the front the walk may tell, or kNoLimit; removals
    // before it move it back with the entries.
    std::ptrdiff_t mLimit = kNoLimit;
    bool mStale = false;
};

// The entry at `index` of `list` was removed: walks past it step back one.
void removedAt(const void* list, int index);
// `list` changed other than by a removal (an append, an assignment): its walks
// re-read it after the current call.
void changed(const void* list);
// The object that owns `list` is being destroyed: its walks stop.
void ownerGone(const void* list);

// A walk's view of the entries of its list: the first `limit` of them, or all.
template <typename Item> struct Cursor {
    Cursor(Walk& walk, const ZrArray<Item*>& list, std::ptrdiff_t limit = Walk::kNoLimit)
        : entries(list.begin()) {
        walk.telling(0);
        walk.mStale = false;
        walk.mLimit = limit;
        walk.readEnd(list.length());
    }

    // Re-reads `list` after a call that changed it; false once its owner is gone.
    bool reread(Walk& walk, const ZrArray<Item*>& list) {
        if (walk.ownerIsGone())
            return false;
        walk.mStale = false;
        index = walk.next();
        entries = list.begin();
        walk.readEnd(list.length());
        return true;
    }

    // Back to the front for another walk with the same limit, re-reading `list`
    // only if it changed since; false once its owner is gone.
    bool restart(Walk& walk, const ZrArray<Item*>& list) {
        index = 0;
        if (!walk.listChanged()) [[likely]]
            return true;
        if (!reread(walk, list))
            return false;
        index = 0;
        return true;
    }

    Item* const* entries;
    std::ptrdiff_t index = 0;
};

// Tells the entries of `list` from at.index on through `walk`, re-reading the
// list after a call that changed it; false once the list's owner is gone.
template <typename Item, typename Call>
ZR_WALK_INLINE bool tellFrom(Walk& walk, const ZrArray<Item*>& list, Call& call, Cursor<Item>& at) {
    for (;;) {
        if (at.index < walk.end()) [[likely]]
            do {
                Item* item = at.entries[at.index++];
                walk.telling(at.index);
                call(*item);
            } while (at.index < walk.end());
        if (!walk.listChanged()) [[likely]]
            return true;
        if (!at.reread(walk, list))
            return false;
    }
}

// Tells every listed item through `walk`, a record of `list`, and `at`, a new
// cursor of it; false when the list's owner was destroyed meanwhile. An item
// that throws ends the walk. Then, and after a walk to the end, walk.next()
// holds how many entries from the front heard the call, the thrower included.
// The walks of one operation over one list share their record and cursor: the
// record is linked once, an owner destroyed between two of them is seen by the
// next, and the next reads the list again only if it changed.
template <typename Item, typename Call>
bool tellEach(Walk& walk, const ZrArray<Item*>& list, Call&& call, Cursor<Item>& at) {
    return tellFrom(walk, list, call, at);
}

// tellEach with a record of its own; `told` as walk.next() above, and -1 once the
// owner is gone. An empty list keeps no record: no call is made, so nothing can
// change it.
template <typename Item, typename Call>
bool tellEach(const ZrArray<Item*>& list, Call&& call, int* told = nullptr) {
    if (list.isEmpty()) {
        if (told)
            *told = 0;
        return true;
    }
    Walk walk(&list);
    Cursor<Item> at(walk, list);
    struct Progress {
        const Walk& walk;
        int* told;
        ~Progress() {
            if (told)
                *told = walk.ownerIsGone() ? -1 : static_cast<int>(walk.next());
        }
    } progress{walk, told}; // also when a call throws
    return tellEach(walk, list, call, at);
}

// Tells the entries from at.index on as tellFrom, going on past an item that
// throws; the first exception reaches the caller once all were told.
template <typename Item, typename Call>
bool tellAllFrom(Walk& walk, const ZrArray<Item*>& list, Call& call, Cursor<Item>& at) {
    try {
        return tellFrom(walk, list, call, at);
    } catch (...) {
        while (at.reread(walk, list)) { // on after the one that threw
            try {
                tellFrom(walk, list, call, at);
                break;
            } catch (...) { // the first exception is the one to report
            }
        }
        throw;
    }
}

// Tells the first `count` listed items through `walk`, a record of `list` (a
// removal before the count moves it back with the entries), going on past an
// item that throws; the first exception reaches the caller once all
// were told. Used where every item must hear the call: the settling of a change
// that was announced to them. False when the list's owner was destroyed.
template <typename Item, typename Call>
bool tellAll(Walk& walk, const ZrArray<Item*>& list, Call&& call, int count = -1) {
    if (walk.ownerIsGone())
        return false;
    Cursor<Item> at(walk, list, count < 0 ? Walk::kNoLimit : count);
    return tellAllFrom(walk, list, call, at);
}

// tellAll through the record and cursor of a walk of `list` that went to the
// end, telling every listed item again from the front.
template <typename Item, typename Call>
bool tellAllAgain(Walk& walk, const ZrArray<Item*>& list, Call&& call, Cursor<Item>& at) {
    return at.restart(walk, list) && tellAllFrom(walk, list, call, at);
}

// tellAll with a record of its own.
template <typename Item, typename Call>
bool tellAll(const ZrArray<Item*>& list, Call&& call, int count = -1) {
    if (list.isEmpty() || count == 0)
        return true;
    Walk walk(&list);
    return tellAll(walk, list, call, count);
}

// Appends `item` and lets the walks of `list` know.
template <typename Item> void append(ZrArray<Item*>& list, Item* item) {
    changed(&list);
    list.append(item);
}

// Appends `item` unless it is null (statusNullArgument) or already listed (statusOk).
template <typename Item> Zrk::ErrorStatus addUnique(ZrArray<Item*>& list, Item* item) {
    if (!item)
        return Zrk::statusNullArgument;
    if (!list.contains(item))
        append(list, item);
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
