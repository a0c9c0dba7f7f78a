// ParameterTableView.cpp - the palette's table of parameters.
#include "ParameterTableView.h"

#include "ParameterDelegate.h"
#include "ParameterTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>

// Turns key presses, double clicks and context-menu requests into edits, row searches and signals,
// leaving deletion, pasting and group lists to whoever is connected. Enter and Return go through
// the same edit override as the other triggers, so the Groups column is diverted in one place.
// Typed letters gather in a buffer with a timer, and a match becomes the current cell through the
// overlay-aware scrollTo.
ParameterTableView::ParameterTableView(QWidget* parent) : QTableView(parent) {
    // AnyKeyPressed is left out so that letters reach keyboardSearch instead of opening an editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

// While the table is scrolled sideways its Name column is laid over the left
// edge; a cell right of it is scrolled clear of that overlay, not under it.
void ParameterTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    const int name = ParameterTableModel::kNameColumn;
    if (!index.isValid() || index.column() == name || isColumnHidden(name))
        return;
    QScrollBar* sideways = horizontalScrollBar();
    // The rectangle is read again after each move. Scrolling by pixels, a cell at 50 beside a 120
    // wide Name column moves back 70 at once; scrolling by items, it goes one column at a time.
    // Reaching 0 ends the loop even if the cell is still covered.
    while (sideways->value() > 0 && visualRect(index).left() < columnWidth(name)) {
        const int covered = columnWidth(name) - visualRect(index).left();
        const int step = horizontalScrollMode() == ScrollPerPixel ? covered : 1;
        sideways->setValue(sideways->value() - step);
    }
}

void ParameterTableView::cancelEdit() {
    auto* delegate = qobject_cast<ParameterDelegate*>(itemDelegate());
    QWidget* editor = delegate ? delegate->currentEditor() : nullptr;
    // Closing without a commit leaves the model's value as it was.
    if (editor && state() == EditingState)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

QString ParameterTableView::selectedRowsText() const {
    QStringList lines;
    if (!model() || !selectionModel())
        return QString();
    // selectedRows lists only rows selected in all their columns, so a lone selected cell yields
    // an empty text.
    for (const QModelIndex& row : selectionModel()->selectedRows()) {
        QStringList cells;
        for (int column = 0; column < model()->columnCount(); ++column)
            cells << model()->index(row.row(), column).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Typing finds a parameter by its name, whichever column is current; letters
// typed in quick succession make one name.
void ParameterTableView::keyboardSearch(const QString& typed) {
    if (!model() || typed.isEmpty())
        return;
    // A pause longer than the system's typing interval starts a new name.
    if (!mTyping.isValid() || mTyping.elapsed() > QApplication::keyboardInputInterval())
        mTyped.clear();
    mTyping.start();
    mTyped += typed;
    const QString& search = mTyped;
    const int rows = model()->rowCount();
    // A single letter again moves on to the next name that starts with it.
    const int from = (currentIndex().isValid() ? currentIndex().row() : 0) + (search.size() == 1);
    for (int step = 0; step < rows; ++step) {
        // The search wraps past the last row: from row 3 of 5 it tries 3, 4, 0, 1, 2. With no rows
        // the loop never runs, so nothing is divided by zero.
        const int row = (from + step) % rows;
        const QModelIndex name = model()->index(row, ParameterTableModel::kNameColumn);
        if (name.data().toString().startsWith(search, Qt::CaseInsensitive)) {
            setCurrentIndex(name);
            scrollTo(name);
            return;
        }
    }
}

void ParameterTableView::keyPressEvent(QKeyEvent* event) {
    // While an editor is open, Enter and Delete fall through to the base class.
    const bool idle = state() != EditingState && currentIndex().isValid();
    if (idle && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        edit(currentIndex());
        event->accept();
        return;
    }
    if (idle && event->key() == Qt::Key_Delete) {
        emit deleteRequestedForRow(currentIndex().row());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectedRowsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        // Accepted even when nothing was copied, as the base class would put the current cell's
        // text on the clipboard.
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The Groups cell has no editor of its own: its list of groups opens under it.
bool ParameterTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The one-argument edit passes AllEditTriggers, which is how Enter arrives here. Other
    // triggers, such as a plain click, must not open the list.
    const bool onPurpose =
        trigger == DoubleClicked || trigger == EditKeyPressed || trigger == AllEditTriggers;
    if (onPurpose && index.isValid() && index.column() == ParameterTableModel::kGroupsColumn) {
        emit groupsRequestedForRow(index.row(),
                                   viewport()->mapToGlobal(visualRect(index).bottomLeft()));
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

void ParameterTableView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // The row becomes current before the signal, so receivers find both in agreement; off the rows
    // the current cell stays.
    if (index.isValid())
        setCurrentIndex(index);
    emit contextMenuForRow(index.isValid() ? index.row() : -1, event->globalPos());
    event->accept();
}
