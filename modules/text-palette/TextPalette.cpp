// TextPalette.cpp - a parameters palette that renders as text on standard output.
#include "TextPalette.h"

#include <zrparameter/platform/ZrUtf8.h>

#include <algorithm>

namespace {

// A parameter without this property gives an empty cell, so its row stays as long as the header.
std::string propertyText(const ZrParameter* parameter, const ZrString& name) {
    const ZrParameterProperty* property = parameter->getProperty(name.kwszPtr());
    if (!property)
        return "";
    const ZrDbEvalVariant& value = property->value();
    return value.getType() == ZrDb::kDwgText ? value.textValue().toUtf8()
                                             : zrdbEvalVariantToString(value).toUtf8();
}

// Prints rows of cells with every column as wide as its widest cell; the cells are
// escaped first, so that the columns line up as they are shown.
void printTable(std::FILE* out, std::vector<std::vector<std::string>> rows) {
    for (auto& row : rows)
        for (auto& cell : row)
            cell = ZrUtf8::terminalText(cell);
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // New columns start at width 0, and the vector never shrinks, so rows of different
            // lengths are accepted.
            widths.resize(std::max(widths.size(), row.size()));
            widths[c] = std::max(widths[c], row[c].size());
        }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Two spaces separate the columns: a 4-character cell in a column 10 wide is followed
            // by 8. The last cell gets no padding, which avoids trailing blanks.
            if (c + 1 < row.size())
                line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        std::fprintf(out, "  %s\n", line.c_str());
    }
}

const char* changeName(ShownTable::Change change) {
    switch (change) {
    case ShownTable::Change::added:
        return "added";
    case ShownTable::Change::changed:
        return "changed";
    case ShownTable::Change::removed:
        break;
    }
    return "removed";
}

} // namespace

void TextPalette::initialize(ZrParameterManager* manager) {
    std::fprintf(mpOut, "[palette] attached to the parameter manager\n");
    // The manager forgets its active collection at unregistration without a
    // word to the palette; its reactors hear of it.
    manager->addReactor(this);
}

void TextPalette::detach() {
    // The manager is looked up again rather than remembered, since it may be gone by the time the
    // module unloads.
    if (ZrParameterManager* manager = ZrParameterManager::mpParamManager)
        manager->removeReactor(this);
}

void TextPalette::collectionToBeUnregistered(ZrParameterCollection* collection) {
    // Dropping the pointer keeps the next drawing from reading a collection that is going away.
    // That drawing then finds no listed rows and hides those still shown.
    if (collection == mpActiveCollection)
        activeCollectionChanged(nullptr);
}

bool TextPalette::show(bool show, bool) {
    // The message appears only when the visibility really changes, but every call marks the whole
    // table for the next refresh. Nothing is drawn here.
    if (mVisible != show)
        std::fprintf(mpOut, "[palette] %s\n", show ? "shown" : "hidden");
    mVisible = show;
    changed();
    return true;
}

bool TextPalette::restore(bool) {
    return mVisible;
}

void TextPalette::cancelCurrentEdit() {
    // With no current row, markInvalidCell() does nothing until setCurrentRow() names one again.
    mpCurrentRow = nullptr;
}

void TextPalette::setESWLockUpdate(bool lock) {
    // Locks are counted, but one release clears them all: after two locks the count goes from 2 to
    // 0. The release draws nothing itself; the next refresh() does.
    mUpdateLocks = lock ? mUpdateLocks + 1 : 0;
}

void TextPalette::SetImageListAndIndexPair(CImageList&, ZrParameterCollection*) {}

Zrk::ErrorStatus TextPalette::updateParameterDataInUI(const ZrParameter* parameter) {
    mInvalidRows.erase(parameter);
    rowChanged(parameter);
    return Zrk::statusOk;
}

// A row that is new is told of as its collection lists it, so it is the last one there.
Zrk::ErrorStatus TextPalette::addParameterDataInUI(ZrParameter* parameter, int) {
    if (!parameter)
        return Zrk::statusOk;
    // A row that is already known keeps its order, as try_emplace leaves an existing entry alone.
    // A row deleted and added again gets a new order and so moves to the end.
    const auto [known, added] =
        mKnown.try_emplace(parameter, KnownRow{parameter, mNextOrder, false});
    if (added)
        ++mNextOrder;
    if (mListingKnown && !known->second.listed) {
        // Looking only at the last entry spares a search of the collection for each added row. A
        // row that the active collection owns but does not list last may stand anywhere in it, so
        // the flags are given up and draw() calls relist(). A row of another collection stays
        // unlisted.
        if (listedLast(parameter)) {
            known->second.listed = true;
            ++mListedCount;
        } else if (parameter->getOwner() == mpActiveCollection) {
            mListingKnown = false;
        }
    }
    rowChanged(parameter);
    return Zrk::statusOk;
}

void TextPalette::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    // The parameters may be freed already, as when a collection is destroyed, so the pointers
    // serve only as keys and are never followed. A pointer given twice is harmless: the second
    // time it is no longer known, and the count is not lowered again.
    for (ZrParameter* parameter : parameters) {
        const auto known = mKnown.find(parameter);
        if (known != mKnown.end()) {
            mListedCount -= known->second.listed ? 1 : 0;
            mKnown.erase(known);
        }
        mInvalidRows.erase(parameter);
        if (mpCurrentRow == parameter)
            mpCurrentRow = nullptr;
        // The row is no longer known but still told of, which makes the next look() hide it and
        // report the removal.
        rowChanged(parameter);
    }
}

void TextPalette::repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) {
    // Group names are part of every row's cells, so new groups affect the whole table.
    mpGroups = groupCollection;
    changed();
}

Zrk::ErrorStatus TextPalette::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    mInvalidRows.erase(parameter);
    rowChanged(parameter);
    return Zrk::statusOk;
}

void TextPalette::showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                      const ZrString& detail) {
    // Errors are printed at once, whatever the visibility and the locks.
    std::fprintf(mpOut, "[palette] error dialog: %s: %s", Zrk::statusName(status),
                 ZrUtf8::terminalText(message.toUtf8()).c_str());
    if (!detail.isEmpty())
        std::fprintf(mpOut, " (%s)", ZrUtf8::terminalText(detail.toUtf8()).c_str());
    std::fprintf(mpOut, "\n");
}

void TextPalette::markInvalidCell() {
    if (mpCurrentRow) {
        mInvalidRows.insert(mpCurrentRow);
        rowChanged(mpCurrentRow);
    }
}

void TextPalette::setFilterLock(bool lock) {
    mFilterLocked = lock;
}

void TextPalette::refresh(bool force) {
    // Even a forced refresh waits for visibility and the locks. The request is not lost, because
    // mDirty stays set until a later refresh() can draw.
    if (force)
        changed();
    if (mVisible && mDirty && mUpdateLocks == 0 && !mFilterLocked)
        draw();
}

Zrk::ErrorStatus TextPalette::setPredefinedExpressions(const ZrArray<ZrString>& expressions) {
    mPredefinedExpressions = expressions;
    return Zrk::statusOk;
}

void TextPalette::getPredefinedExpressions(ZrArray<ZrString>& expressions) const {
    expressions = mPredefinedExpressions;
}

void TextPalette::activeCollectionChanged(ZrParameterCollection* collection) {
    mpActiveCollection = collection;
    changed();
}

void TextPalette::resetSearchPattern() {
    setFilter(nullptr);
}

void TextPalette::hideFilterTree(bool) {
    changed();
}

void TextPalette::setFilter(ZrParameterFilter* filter) {
    mpFilter = filter;
    changed();
}

void TextPalette::changed() {
    mEveryRowChanged = true;
    mDirty = true;
}

void TextPalette::rowChanged(const ZrParameter* parameter) {
    // The set holds a row once however often it is told of, so its size bounds how many rows can
    // appear or vanish at the next look.
    mToldRows.insert(parameter);
    mDirty = true;
}

bool TextPalette::listedLast(const ZrParameter* parameter) const {
    if (!mpActiveCollection)
        return false;
    const ZrArray<ZrParameter*>& listed = mpActiveCollection->getParameters();
    return !listed.isEmpty() && listed[listed.length() - 1] == parameter;
}

// Rebuilds the flags and their count from the active collection. A parameter listed twice counts
// once, and one the model never sent does not count: for A, B, A, C with C unknown the count is 2.
void TextPalette::relist() {
    for (auto& [key, known] : mKnown)
        known.listed = false;
    mListedCount = 0;
    if (mpActiveCollection)
        for (ZrParameter* parameter : mpActiveCollection->getParameters()) {
            const auto known = mKnown.find(parameter);
            if (known != mKnown.end() && !known->second.listed) {
                known->second.listed = true;
                ++mListedCount;
            }
        }
    mListingKnown = true;
}

std::string TextPalette::groupNames(const ZrParameter* parameter) const {
    ZrArray<short> indexes;
    parameter->getGroupNameIndexes(indexes);
    ZrArray<ZrString> names;
    if (mpGroups)
        mpGroups->getParameterGroups(names);
    std::string text;
    for (short index : indexes) {
        // An index that no group name matches is shown as a number, such as "#3". Without a group
        // collection `names` is empty, so mpGroups is not touched in the loop below.
        std::string name(1, '#');
        name += std::to_string(index);
        for (const ZrString& candidate : names) {
            short known = -1;
            if (mpGroups->getGroupNameIndex(candidate, known) == Zrk::statusOk && known == index)
                name = candidate.toUtf8();
        }
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

std::unordered_set<const ZrParameter*> TextPalette::everyRow() const {
    std::unordered_set<const ZrParameter*> rows;
    for (const auto& [key, known] : mKnown)
        rows.insert(key);
    // Rows deleted since the last drawing are no longer known but still shown. Adding them lets
    // look() hide them.
    for (const ZrParameter* shown : mShown.keys())
        rows.insert(shown);
    return rows;
}

// Looks at `rows` again: those the active collection lists and the filter passes are
// shown, with their cells as they are now; the others are not. Only the rows shown are
// read, since a row told of may be deleted already.
void TextPalette::look(const std::unordered_set<const ZrParameter*>& rows, const Columns& columns,
                       std::vector<ShownTable::RowChange>& changes) {
    ZrArray<ZrParameter*> listed;
    for (const ZrParameter* row : rows) {
        const auto known = mKnown.find(row);
        // This test keeps deleted parameters from being read: deletion removed them from mKnown,
        // so only live, listed rows reach the filter.
        if (known != mKnown.end() && known->second.listed)
            listed.append(known->second.row);
    }
    ZrArray<ZrParameter*> passed;
    if (mpFilter)
        mpFilter->filterParameters(listed, passed);
    else
        passed = listed;
    std::unordered_set<const ZrParameter*> shown(passed.begin(), passed.end());
    for (const ZrParameter* row : rows) {
        if (shown.count(row)) {
            const KnownRow& known = mKnown.at(row);
            mShown.show(row, known.order, cells(known.row, columns), changes);
        } else {
            mShown.hide(row, changes);
        }
    }
}

ShownTable::Cells TextPalette::cells(ZrParameter* parameter, const Columns& columns) const {
    ZrString value, typeName, description;
    parameter->getValueString(value);
    parameter->getTypeName(typeName);
    parameter->getDescription(description);
    // The order must match the header built in draw(), with the supplied columns at the end in
    // both.
    ShownTable::Cells cells{mInvalidRows.count(parameter) ? "!" : " ",
                            parameter->getName().toUtf8(),
                            parameter->getExpression().toUtf8(),
                            value.toUtf8(),
                            groupNames(parameter),
                            typeName.toUtf8(),
                            description.toUtf8()};
    for (const ZrColumnHeaderProperty& column : columns)
        cells.push_back(propertyText(parameter, column.mName));
    return cells;
}

std::string TextPalette::title() const {
    std::string title = "[palette] " + std::to_string(mShown.size()) + " of " +
                        std::to_string(mListedCount) + " parameters";
    // Only a group filter is named in the title, for example "[palette] 3 of 10 parameters,
    // filter: not in Walls". The cast gives null when there is no filter.
    if (auto* group = dynamic_cast<ZrParameterGroupFilter*>(mpFilter)) {
        ZrString name;
        group->getGroupName(name);
        title +=
            std::string(", filter: ") + (group->isInverted() ? "not in " : "in ") + name.toUtf8();
    }
    return title;
}

void TextPalette::draw() {
    mDirty = false;
    Columns columns;
    if (mpActiveCollection)
        mpActiveCollection->getSupportedProperties(columns);
    // This must come before look() and title(), which rely on the listed flags and their count. A
    // change of the active collection leaves both stale until here.
    if (mEveryRowChanged || !mListingKnown)
        relist();
    // A table that is or may become short is looked at whole, as it is printed whole.
    const bool whole = mEveryRowChanged || mShown.size() <= kWholeTableRows + mToldRows.size();
    std::vector<ShownTable::RowChange> changes;
    // With 60 rows shown and 12 told of, 60 <= 50 + 12 holds and every row is looked at, since
    // removals could leave 48. With 5 told of, only those 5 are.
    look(whole ? everyRow() : mToldRows, columns, changes);
    mEveryRowChanged = false;
    mToldRows.clear();

    std::vector<std::string> header{" ", "Name", "Expression", "Value", "Groups"};
    header.insert(header.end(), {"Type", "Description"});
    for (const ZrColumnHeaderProperty& column : columns)
        header.push_back(column.mTitle.toUtf8());
    std::vector<std::vector<std::string>> table;
    // The size after the look decides the form. A first drawing of 60 rows therefore prints them
    // all as added.
    if (mShown.size() <= kWholeTableRows) {
        std::fprintf(mpOut, "%s\n", ZrUtf8::terminalText(title()).c_str());
        table.push_back(header);
        // rows() returns copies, so moving from them leaves the table's own cells intact for the
        // next comparison.
        for (ShownTable::Cells& row : mShown.rows())
            table.push_back(std::move(row));
        printTable(mpOut, std::move(table));
        return;
    }
    std::fprintf(mpOut, "%s, changed: %s\n", ZrUtf8::terminalText(title()).c_str(),
                 changes.empty() ? "none" : std::to_string(changes.size()).c_str());
    if (changes.empty())
        return;
    // The changes were gathered in the order of a hash set. Sorting puts them in table order, with
    // a removed row at its former place.
    std::sort(changes.begin(), changes.end(),
              [](const auto& a, const auto& b) { return a.order < b.order; });
    header.insert(header.begin(), "Change");
    table.push_back(header);
    for (ShownTable::RowChange& change : changes) {
        // The header got its extra column at the front too, so the two stay aligned.
        change.cells.insert(change.cells.begin(), changeName(change.change));
        table.push_back(std::move(change.cells));
    }
    printTable(mpOut, std::move(table));
}
