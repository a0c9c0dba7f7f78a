// ParameterFilterModel.h - the rows of the palette's table that the filter and search let through.
//
// A proxy over ParameterTableModel: a row is shown when its parameter passes
// the chosen filter (a group filter or the host's own) and its name contains
// the search pattern, in any case. A change of a shown parameter reaches the
// view as that row's change, and a change that lets a parameter in or out as
// one row's insertion or removal; a new filter or pattern resets the rows.
// Sorting by a column is the proxy's own.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <QSortFilterProxyModel>
#include <QString>

class ParameterTableModel;

class ParameterFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ParameterFilterModel(ParameterTableModel* table, QObject* parent = nullptr);

    ParameterTableModel* table() const { return mpTable; }

    // Not owned; the caller keeps it alive while it is set. Setting the same
    // filter again applies it afresh, for a filter that changed its mind.
    void setFilter(ZrParameterFilter* filter);
    ZrParameterFilter* filter() const { return mpFilter; }
    // Rows whose name contains `pattern`, in any case; empty shows all.
    void setSearchPattern(const QString& pattern);
    const QString& searchPattern() const { return mSearchPattern; }

    ZrParameter* parameterAt(int row) const;
    // The row that shows `parameter`, or -1.
    int rowOf(const ZrParameter* parameter) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ParameterTableModel* mpTable;
    ZrParameterFilter* mpFilter = nullptr;
    QString mSearchPattern;
    mutable ZrArray<ZrParameter*> mOne;
    mutable ZrArray<ZrParameter*> mPassed;
};
