// TextPalette.cpp - a parameters palette that renders as text on standard output.
#include "TextPalette.h"

#include <zrparameter/platform/ZrUtf8.h>

#include <algorithm>

namespace {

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
            widths.resize(std::max(widths.size(), row.size()));
            widths[c] = std::max(widths[c], row[c].size());
        }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size())
                line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        std::fprintf(out, "  %s\n", line.c_str());
    }
}

} // namespace

void TextPalette::initialize(ZrParameterManager* manager) {
    std::fprintf(mpOut, "[palette] attached to the parameter manager\n");
    // The manager forgets its active collection at unregistration without a
    // word to the palette; its reactors hear of it.
    manager->addReactor(this);
}

void TextPalette::detach() {
    if (ZrParameterManager* manager = ZrParameterManager::mpParamManager)
        manager->removeReactor(this);
}

void TextPalette::collectionToBeUnregistered(ZrParameterCollection* collection) {
    if (collection == mpActiveCollection)
        activeCollectionChanged(nullptr);
}

bool TextPalette::show(bool show, bool) {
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
    mpCurrentRow = nullptr;
}

void TextPalette::setESWLockUpdate(bool lock) {
    mUpdateLocks = lock ? mUpdateLocks + 1 : 0;
}

void TextPalette::SetImageListAndIndexPair(CImageList&, ZrParameterCollection*) {}

Zrk::ErrorStatus TextPalette::updateParameterDataInUI(const ZrParameter* parameter) {
    mInvalidRows.erase(parameter);
    changed();
    return Zrk::statusOk;
}

Zrk::ErrorStatus TextPalette::addParameterDataInUI(ZrParameter* parameter, int) {
    if (std::find(mRows.begin(), mRows.end(), parameter) == mRows.end())
        mRows.push_back(parameter);
    changed();
    return Zrk::statusOk;
}

void TextPalette::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    for (ZrParameter* parameter : parameters) {
        mRows.erase(std::remove(mRows.begin(), mRows.end(), parameter), mRows.end());
        mInvalidRows.erase(parameter);
        if (mpCurrentRow == parameter)
            mpCurrentRow = nullptr;
    }
    changed();
}

void TextPalette::repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) {
    mpGroups = groupCollection;
    changed();
}

Zrk::ErrorStatus TextPalette::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    mInvalidRows.erase(parameter);
    changed();
    return Zrk::statusOk;
}

void TextPalette::showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                      const ZrString& detail) {
    std::fprintf(mpOut, "[palette] error dialog: %s: %s", Zrk::statusName(status),
                 ZrUtf8::terminalText(message.toUtf8()).c_str());
    if (!detail.isEmpty())
        std::fprintf(mpOut, " (%s)", ZrUtf8::terminalText(detail.toUtf8()).c_str());
    std::fprintf(mpOut, "\n");
}

void TextPalette::markInvalidCell() {
    if (mpCurrentRow)
        mInvalidRows.insert(mpCurrentRow);
    changed();
}

void TextPalette::setFilterLock(bool lock) {
    mFilterLocked = lock;
}

void TextPalette::refresh(bool force) {
    if (force)
        mDirty = true;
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
    mDirty = true;
}

std::string TextPalette::groupNames(const ZrParameter* parameter) const {
    ZrArray<short> indexes;
    parameter->getGroupNameIndexes(indexes);
    ZrArray<ZrString> names;
    if (mpGroups)
        mpGroups->getParameterGroups(names);
    std::string text;
    for (short index : indexes) {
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

std::vector<ZrParameter*> TextPalette::collectionRows() const {
    if (!mpActiveCollection)
        return {};
    const ZrArray<ZrParameter*>& listed = mpActiveCollection->getParameters();
    const std::set<const ZrParameter*> shown(listed.begin(), listed.end());
    std::vector<ZrParameter*> rows;
    for (ZrParameter* row : mRows)
        if (shown.count(row))
            rows.push_back(row);
    return rows;
}

std::vector<ZrParameter*> TextPalette::visibleRows(const std::vector<ZrParameter*>& rows) {
    if (!mpFilter)
        return rows;
    ZrArray<ZrParameter*> all;
    for (ZrParameter* row : rows)
        all.append(row);
    ZrArray<ZrParameter*> passed;
    mpFilter->filterParameters(all, passed);
    return std::vector<ZrParameter*>(passed.begin(), passed.end());
}

void TextPalette::draw() {
    mDirty = false;
    ZrArray<ZrColumnHeaderProperty> columns;
    if (mpActiveCollection)
        mpActiveCollection->getSupportedProperties(columns);

    std::vector<std::vector<std::string>> table;
    std::vector<std::string> header{" ", "Name", "Expression", "Value", "Groups"};
    header.insert(header.end(), {"Type", "Description"});
    for (const ZrColumnHeaderProperty& column : columns)
        header.push_back(column.mTitle.toUtf8());
    table.push_back(header);

    const std::vector<ZrParameter*> collection = collectionRows();
    const std::vector<ZrParameter*> rows = visibleRows(collection);
    for (ZrParameter* parameter : rows) {
        ZrString value, typeName, description;
        parameter->getValueString(value);
        parameter->getTypeName(typeName);
        parameter->getDescription(description);
        std::vector<std::string> cells{mInvalidRows.count(parameter) ? "!" : " ",
                                       parameter->getName().toUtf8(),
                                       parameter->getExpression().toUtf8(),
                                       value.toUtf8(),
                                       groupNames(parameter),
                                       typeName.toUtf8(),
                                       description.toUtf8()};
        for (const ZrColumnHeaderProperty& column : columns)
            cells.push_back(propertyText(parameter, column.mName));
        table.push_back(cells);
    }

    std::string title = "[palette] " + std::to_string(rows.size()) + " of " +
                        std::to_string(collection.size()) + " parameters";
    if (auto* group = dynamic_cast<ZrParameterGroupFilter*>(mpFilter)) {
        ZrString name;
        group->getGroupName(name);
        title +=
            std::string(", filter: ") + (group->isInverted() ? "not in " : "in ") + name.toUtf8();
    }
    std::fprintf(mpOut, "%s\n", ZrUtf8::terminalText(title).c_str());
    printTable(mpOut, std::move(table));
}
