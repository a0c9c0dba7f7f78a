// ParameterTableView.cpp - the palette's table of parameters.
#include "ParameterTableView.h"

#include "ParameterDelegate.h"

#include <QContextMenuEvent>

ParameterTableView::ParameterTableView(QWidget* parent) : QTableView(parent) {}

void ParameterTableView::cancelEdit() {
    auto* delegate = qobject_cast<ParameterDelegate*>(itemDelegate());
    QWidget* editor = delegate ? delegate->currentEditor() : nullptr;
    if (editor && state() == EditingState)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void ParameterTableView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    emit contextMenuForRow(index.row(), event->globalPos());
    event->accept();
}
