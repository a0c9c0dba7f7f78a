// CellPaste.h - tab-separated text pasted into the palette's cells.
//
// Text as a spreadsheet copies it: one line per row, the cells separated by
// tabs. It is pasted with its first cell at the current cell, row by row
// downwards and cell by cell to the right, through the same setData that an
// edit uses, so each cell runs the framework's change protocol. Read-only
// cells and cells beyond the table take nothing. The cells are found before
// any is set, so a paste that reorders or filters the rows still lands where
// the user looked. A refused cell keeps its invalid mark and its reason; the
// others are applied.
#pragma once

#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

class CellPaste {
    Q_DECLARE_TR_FUNCTIONS(CellPaste)

public:
    // The rows of cells in `text`; a last line break ends the last row.
    static QList<QStringList> cellsOf(const QString& text);

    // Pastes `text` at `at` of `model`; answers how many cells were set.
    int apply(QAbstractItemModel& model, const QModelIndex& at, const QString& text);
    // The refused cells of the last paste, one line each: where, what and why.
    const QStringList& refusals() const { return mRefusals; }
    // While a cell is being pasted: keeps `reason` as the reason it is refused
    // and answers true. False when no paste runs.
    bool takeRefusal(const QString& reason);

private:
    QStringList mRefusals;
    QString mReason;
    bool mRunning = false;
};
