// ParameterTableView.h - the palette's table of parameters.
//
// Editing starts on purpose: F2, Enter or a double click edit the current cell,
// and typing finds the next parameter whose name starts with what was typed.
// Delete asks for the current parameter's deletion, Copy puts the selected
// rows on the clipboard as tab-separated text, which spreadsheets take, and
// Paste asks for the clipboard's cells to be pasted. Editing a Groups cell asks
// for its parameter's groups to be listed. A cell scrolled into sight is kept
// clear of the Name column laid over the left edge. The view
// can close an open editor without committing it, and reports a context-menu
// request together with the row it was made on (-1 off the rows).
#pragma once

#include <QElapsedTimer>
#include <QTableView>

class ParameterTableView : public QTableView {
    Q_OBJECT

public:
    explicit ParameterTableView(QWidget* parent = nullptr);
    using QTableView::edit;

    // Closes the open editor, if any, dropping what was typed into it.
    void cancelEdit();
    // The selected rows, one line each, the cells separated by tabs.
    QString selectedRowsText() const;
    void keyboardSearch(const QString& search) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void contextMenuForRow(int row, const QPoint& globalPosition);
    void deleteRequestedForRow(int row);
    void pasteRequested();
    void groupsRequestedForRow(int row, const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QString mTyped;
    QElapsedTimer mTyping;
};
