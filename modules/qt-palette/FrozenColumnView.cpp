// FrozenColumnView.cpp - the table's first column kept in sight while it scrolls sideways.
#include "FrozenColumnView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

// Mirrors the table's settings once at construction, so the table needs its model, delegate and
// selection settings beforehand. After that, sideways scrolling, resizing, and column or model
// changes all lead to place(), which decides whether the view is shown and attaches or detaches
// the model to match. Vertical scrolling and the sort order are tied to the table in both
// directions. Mouse and menu events are not handled by the base class but turned into actions on
// the table, so the selection has one owner.
FrozenColumnView::FrozenColumnView(QTableView* table) : QTableView(table), mpTable(table) {
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(table->verticalScrollMode());
    setSelectionBehavior(table->selectionBehavior());
    setSelectionMode(table->selectionMode());
    setAlternatingRowColors(table->alternatingRowColors());
    verticalHeader()->hide();
    setItemDelegate(table->itemDelegate());

    // A click on this header sorts the table, and the table's order shows here.
    QHeaderView* header = horizontalHeader();
    QHeaderView* tableHeader = table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(tableHeader->isSortIndicatorShown());
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this, tableHeader](int section, Qt::SortOrder order) {
                // Dropping the model can change this header's indicator; without the check that
                // would reorder the table.
                if (mAttached) // not a header emptied with its model
                    tableHeader->setSortIndicator(section, order);
            });
    // The two connections do not chase each other, since setting the indicator to what it already
    // shows emits nothing.
    connect(tableHeader, &QHeaderView::sortIndicatorChanged, header,
            &QHeaderView::setSortIndicator);
    connect(tableHeader, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 0)
            place();
    });

    connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Wheel scrolling over this view moves the table too. The pair settles because a scroll bar
    // emits nothing when its value stays the same.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table->horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            &FrozenColumnView::place);
    // The range changes when columns or the window change width, which may end sideways scrolling
    // or start it.
    connect(table->horizontalScrollBar(), &QAbstractSlider::rangeChanged, this,
            &FrozenColumnView::place);
    QAbstractItemModel* shown = table->model();
    // New or reset columns would appear here unhidden, so each of these changes hides them again.
    connect(shown, &QAbstractItemModel::modelReset, this, &FrozenColumnView::followColumns);
    connect(shown, &QAbstractItemModel::columnsInserted, this, &FrozenColumnView::followColumns);
    connect(shown, &QAbstractItemModel::layoutChanged, this, &FrozenColumnView::followColumns);
    table->installEventFilter(this);
    place();
}

// The table's model is shown here only while this view is: otherwise each
// reset of many thousand rows would be laid out twice.
void FrozenColumnView::attach(bool attached) {
    if (attached == mAttached)
        return;
    mAttached = attached;
    setModel(attached ? mpTable->model() : nullptr);
    if (attached) {
        // setModel() has just installed a fresh selection model, so the table's own can be shared
        // only after it.
        setSelectionModel(mpTable->selectionModel());
        const QHeaderView* tableHeader = mpTable->horizontalHeader();
        horizontalHeader()->setSortIndicator(tableHeader->sortIndicatorSection(),
                                             tableHeader->sortIndicatorOrder());
        hideOtherColumns();
    }
    // Each model brought a selection model of its own; only the one in use stays.
    for (QItemSelectionModel* made : findChildren<QItemSelectionModel*>(Qt::FindDirectChildrenOnly))
        if (made != selectionModel())
            made->deleteLater();
}

void FrozenColumnView::hideOtherColumns() {
    for (int column = 1; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
}

void FrozenColumnView::followColumns() {
    // Without a model here there are no columns to hide, but the position may still need to
    // change.
    if (mAttached)
        hideOtherColumns();
    place();
}

// Over the table's first column, from its header down to the bottom of its
// rows, while the table is scrolled sideways.
void FrozenColumnView::place() {
    if (mpTable->horizontalScrollBar()->value() <= 0 || !mpTable->model()) {
        hide();
        attach(false);
        return;
    }
    // The model comes first: without it there is no column whose width could be set.
    attach(true);
    setColumnWidth(0, mpTable->columnWidth(0));
    verticalHeader()->setDefaultSectionSize(mpTable->verticalHeader()->defaultSectionSize());
    const int frame = mpTable->frameWidth();
    // Coordinates are the table's, so the frame's width is the offset to its inner edge. The
    // height takes in both headers' line and the rows, and stops above the horizontal scroll bar.
    setGeometry(frame, frame, mpTable->columnWidth(0),
                mpTable->horizontalHeader()->height() + mpTable->viewport()->height());
    show();
    raise();
    updateGeometries();
    // Comes after updateGeometries(), which sets the scroll bar's range; with an old range the
    // value could be cut short.
    verticalScrollBar()->setValue(mpTable->verticalScrollBar()->value());
}

bool FrozenColumnView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mpTable && event->type() == QEvent::Resize)
        place();
    return QTableView::eventFilter(watched, event);
}

// The first column whose left edge lies clear of this view, so that making its
// cell current does not scroll the table.
QModelIndex FrozenColumnView::besideIndex(int row) const {
    const QHeaderView* header = mpTable->horizontalHeader();
    // With this view 200 wide and a column spanning 150 to 250, the column found at 200 starts
    // under the view, so the next one in visual order is taken. If there is no next one, the
    // partly covered column stays.
    int column = mpTable->columnAt(width());
    if (column >= 0 && mpTable->columnViewportPosition(column) < width()) {
        const int next = header->logicalIndex(header->visualIndex(column) + 1);
        if (next >= 0)
            column = next;
    }
    return mpTable->model()->index(row, column < 0 ? 0 : column);
}

void FrozenColumnView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // The base class is not called, as it would select the cell under the pointer, in column 0,
    // and the table would scroll back to it.
    if (at.isValid())
        mpTable->selectionModel()->setCurrentIndex(
            besideIndex(at.row()), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mpTable->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void FrozenColumnView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

// Swallowed so that a drag over this view does not start a selection of its own.
void FrozenColumnView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void FrozenColumnView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    event->accept();
    if (!at.isValid())
        return;
    // Scrolling to 0 runs place() at once, which hides this view and detaches its model. Only the
    // row number is used from then on, and the editor opens in the table's cell, no longer
    // covered.
    mpTable->horizontalScrollBar()->setValue(0);
    const QModelIndex first = mpTable->model()->index(at.row(), 0);
    mpTable->setCurrentIndex(first);
    mpTable->setFocus(Qt::MouseFocusReason);
    mpTable->edit(first);
}

void FrozenColumnView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex at = indexAt(event->pos());
    event->accept();
    if (!at.isValid())
        return;
    const QRect cell = mpTable->visualRect(besideIndex(at.row()));
    // The local position is moved into a cell of the same row that this view leaves clear, so the
    // table finds the right row; the global position stays at the pointer.
    QContextMenuEvent forwarded(event->reason(), QPoint(cell.left() + 1, cell.center().y()),
                                event->globalPos(), event->modifiers());
    QCoreApplication::sendEvent(mpTable->viewport(), &forwarded);
}
