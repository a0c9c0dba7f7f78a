// ParameterFilterModel.cpp - the rows of the palette's table that the filter and search let
// through.
#include "ParameterFilterModel.h"

#include "ParameterTableModel.h"

ParameterFilterModel::ParameterFilterModel(ParameterTableModel* table, QObject* parent)
    : QSortFilterProxyModel(parent), mpTable(table) {
    setSourceModel(table);
}

// A reset, not a row-by-row filtering: a pattern typed among many thousand
// parameters keeps scattered rows, and one reset costs less than a removal for each gap.
void ParameterFilterModel::setFilter(ZrParameterFilter* filter) {
    beginResetModel();
    mpFilter = filter;
    endResetModel();
}

void ParameterFilterModel::setSearchPattern(const QString& pattern) {
    if (pattern == mSearchPattern)
        return;
    beginResetModel();
    mSearchPattern = pattern;
    endResetModel();
}

ZrParameter* ParameterFilterModel::parameterAt(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return mpTable->parameterAt(mapToSource(index(row, 0)).row());
}

int ParameterFilterModel::rowOf(const ZrParameter* parameter) const {
    const int sourceRow = mpTable->rowOf(parameter);
    if (sourceRow < 0)
        return -1;
    return mapFromSource(mpTable->index(sourceRow, 0)).row();
}

// Called for every row at each new filter or pattern: it reads the names
// converted beforehand and hands the filter one parameter at a time in arrays
// that keep their buffers.
bool ParameterFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    ZrParameter* parameter = mpTable->parameterAt(sourceRow);
    if (!parameter)
        return false;
    if (!mSearchPattern.isEmpty() &&
        !mpTable->nameAt(sourceRow).contains(mSearchPattern, Qt::CaseInsensitive))
        return false;
    if (!mpFilter)
        return true;
    mOne.setLogicalLength(1);
    mOne[0] = parameter;
    mPassed.removeAll(); // a filter may only append
    mpFilter->filterParameters(mOne, mPassed);
    return mPassed.length() == 1;
}
