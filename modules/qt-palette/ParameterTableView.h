// ParameterTableView.h - the palette's table of parameters.
//
// A table view that can close an open editor without committing it, and that
// reports a context-menu request together with the row it was made on.
#pragma once

#include <QTableView>

class ParameterTableView : public QTableView {
    Q_OBJECT

public:
    explicit ParameterTableView(QWidget* parent = nullptr);

    // Closes the open editor, if any, dropping what was typed into it.
    void cancelEdit();

signals:
    void contextMenuForRow(int row, const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
