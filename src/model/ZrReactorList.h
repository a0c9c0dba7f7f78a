// ZrReactorList.h - the rules every observer list of the framework shares.
//
// Lists hold raw pointers they do not own, in order of addition. Telling the
// reactors walks the live list by index, re-reads its length before every step
// and skips null entries, so a reactor that adds or removes reactors while it is
// told changes what the rest of the same pass visits.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>

namespace ZrReactorList {

template <typename Item, typename Call> void tellEach(const ZrArray<Item*>& list, Call&& call) {
    for (int i = 0; i < list.length(); ++i)
        if (Item* item = list[i])
            call(*item);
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
    return list.remove(item) ? Zrk::statusOk : Zrk::statusInvalidInput;
}

} // namespace ZrReactorList
