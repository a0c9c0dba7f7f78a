// CellPaste.cpp - tab-separated text pasted into the palette's cells.
#include "CellPaste.h"

#include "ParameterTableModel.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

#include <utility>
#include <vector>

// Splits pasted text into rows of cells and writes them to a model's editable cells from a given
// index on. apply gathers all its targets before it sets the first. While setData runs,
// takeRefusal accepts a reason, which apply adds to mRefusals if the cell was not set.
QList<QStringList> CellPaste::cellsOf(const QString& text) {
    QList<QStringList> rows;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A closing line break adds no row: "a\tb\nc\n" gives two rows, and empty text gives none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

int CellPaste::apply(QAbstractItemModel& model, const QModelIndex& at, const QString& text) {
    mRefusals.clear();
    if (!at.isValid())
        return 0;
    // Persistent indexes follow their cells when setting one value moves rows, and turn invalid
    // when their row is removed.
    std::vector<std::pair<QPersistentModelIndex, QString>> targets;
    const QList<QStringList> rows = cellsOf(text);
    for (int row = 0; row < rows.size() && at.row() + row < model.rowCount(); ++row) {
        const QStringList& cells = rows[row];
        for (int column = 0; column < cells.size() && at.column() + column < model.columnCount();
             ++column) {
            const QModelIndex cell = model.index(at.row() + row, at.column() + column);
            if (cell.flags() & Qt::ItemIsEditable)
                targets.emplace_back(cell, cells[column]);
        }
    }
    int applied = 0;
    for (const auto& [cell, value] : targets) {
        if (!cell.isValid())
            continue;
        // Read before setData, which may change the name or remove the row.
        const QString name =
            model.index(cell.row(), ParameterTableModel::kNameColumn).data().toString();
        const QString column = model.headerData(cell.column(), Qt::Horizontal).toString();
        mReason.clear();
        mRunning = true;
        // Clears mRunning even when setData throws.
        const struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{mRunning};
        const bool set = model.setData(cell, value, Qt::EditRole);
        if (set) {
            ++applied;
            continue;
        }
        mRefusals
            << tr("%1, %2: %3").arg(name, column, mReason.isEmpty() ? tr("not applied") : mReason);
    }
    return applied;
}

bool CellPaste::takeRefusal(const QString& reason) {
    // Outside setData the reason is left to the caller.
    if (!mRunning)
        return false;
    mReason = reason;
    return true;
}
