// FrozenColumnView.h - the table's first column kept in sight while it scrolls sideways.
//
// A view of the table's first column only, laid over the table's left edge
// while the table is scrolled sideways, and hidden otherwise. It shares the
// table's model, selection and delegate, and follows its vertical scrolling,
// its first column's width and its sort order. The keyboard stays with the
// table: a click makes the row current without scrolling the table back, a
// double click scrolls back and edits the first cell in the table itself, and
// a context menu is the table's for that row.
#pragma once

#include <QTableView>

class FrozenColumnView : public QTableView {
    Q_OBJECT

public:
    explicit FrozenColumnView(QTableView* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void attach(bool attached);
    void hideOtherColumns();
    void followColumns();
    void place();
    // The table's cell of `row` in its first column wholly right of this view.
    QModelIndex besideIndex(int row) const;

    QTableView* mpTable;
    bool mAttached = false;
};
