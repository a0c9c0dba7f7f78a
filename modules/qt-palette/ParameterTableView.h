// ParameterTableView.h - the palette's table of parameters.
//
// Editing starts on purpose: F2, Enter or a double click edit the current cell,
// and typing finds the next parameter whose name starts with what was typed.
// Delete asks for the current parameter's deletion, and Copy puts the selected
// rows on the clipboard as tab-separated text, which spreadsheets take. The view
// can close an open editor without committing it, and reports a context-menu
// request together with the row it was made on.
#pragma once

#include <QElapsedTimer>
#include <QTableView>

class ParameterTableView : public QTableView {
    Q_OBJECT

public:
    explicit ParameterTableView(QWidget* parent = nullptr);

    // Closes the open editor, if any, dropping what was typed into it.
    void cancelEdit();
    // The selected rows, one line each, the cells separated by tabs.
    QString selectedRowsText() const;
    void keyboardSearch(const QString& search) override;

signals:
    void contextMenuForRow(int row, const QPoint& globalPosition);
    void deleteRequestedForRow(int row);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mTyped;
    QElapsedTimer mTyping;
};
