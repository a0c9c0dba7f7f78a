// PaletteWidget.cpp - the contents of the parameters palette window.
#include "PaletteWidget.h"

#include "FrozenColumnView.h"
#include "GroupFilterBox.h"
#include "GroupMenu.h"
#include "ParameterDelegate.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "ParameterTableView.h"
#include "QtText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Widths in characters of the fixed columns, and of columns that leave it to us.
constexpr int kFixedWidths[ParameterTableModel::kFixedColumns] = {12, 30, 9, 18};
constexpr int kDefaultWidth = 24;
// The group box's width in characters when the palette is narrow.
constexpr int kGroupBoxCharacters = 10;

} // namespace

// Builds the controls, then connects them. The order matters around the view: its model has to be
// set before the frozen column is made and before the selection model is connected, because
// setModel() creates that selection model.
PaletteWidget::PaletteWidget(ParameterFilterModel* model, QWidget* parent)
    : QWidget(parent), mpModel(model), mpCollectionRow(new QWidget(this)),
      mpCollectionBox(new QComboBox(mpCollectionRow)), mpFilterRow(new QWidget(this)),
      mpGroupBox(new GroupFilterBox(mpFilterRow)),
      mpInvertBox(new QCheckBox(tr("Not in group"), mpFilterRow)),
      mpSearchField(new QLineEdit(this)), mpView(new ParameterTableView(this)),
      mpDelegate(new ParameterDelegate(this)), mpMenu(new QMenu(this)), mpCount(new QLabel(this)),
      mpAddAction(new QAction(tr("&Add parameter"), this)) {
    auto* collectionLayout = new QHBoxLayout(mpCollectionRow);
    collectionLayout->setContentsMargins(0, 0, 0, 0);
    auto* collectionLabel = new QLabel(tr("&Collection:"), mpCollectionRow);
    collectionLabel->setBuddy(mpCollectionBox);
    collectionLayout->addWidget(collectionLabel);
    collectionLayout->addWidget(mpCollectionBox, 1);
    // Stays hidden until showCollections() is given more than one collection to choose from.
    mpCollectionRow->hide();

    auto* filterLayout = new QHBoxLayout(mpFilterRow);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    auto* groupLabel = new QLabel(tr("&Group:"), mpFilterRow);
    groupLabel->setBuddy(mpGroupBox);
    filterLayout->addWidget(groupLabel);
    filterLayout->addWidget(mpGroupBox, 1);
    filterLayout->addWidget(mpInvertBox);
    // Inverting means nothing while all parameters are shown; the box is enabled along with a
    // chosen group.
    mpInvertBox->setEnabled(false);
    // Long group names shorten the box, never the check box's label.
    mpGroupBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mpGroupBox->setMinimumContentsLength(kGroupBoxCharacters);
    mpInvertBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    mpSearchField->setPlaceholderText(tr("Find by name"));
    mpSearchField->setClearButtonEnabled(true);

    mpView->setModel(model);
    mpView->setItemDelegate(mpDelegate);
    mpView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mpView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Unsorted, in the collection's order, until a header is clicked.
    mpView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's indicator, so the indicator has to be
    // cleared before this line.
    mpView->setSortingEnabled(true);
    mpView->setAlternatingRowColors(true);
    mpView->verticalHeader()->hide();
    mpView->verticalHeader()->setDefaultSectionSize(mpView->fontMetrics().height() + 8);
    // Owned by the view, its parent. It copies the view's settings and connects to its model as it
    // is made, so it comes after them.
    new FrozenColumnView(mpView);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(mpCollectionRow);
    layout->addWidget(mpFilterRow);
    layout->addWidget(mpSearchField);
    layout->addWidget(mpView, 1);
    auto* addButton = new QToolButton(this);
    addButton->setDefaultAction(mpAddAction);
    addButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* bottomLayout = new QHBoxLayout;
    bottomLayout->addWidget(addButton);
    bottomLayout->addWidget(mpCount, 1);
    layout->addLayout(bottomLayout);
    mpAddAction->setShortcuts(
        {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)});
    // The shortcuts work while the focus is anywhere in the palette, and do not take the keys from
    // the rest of the application.
    mpAddAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mpAddAction);
    connect(mpAddAction, &QAction::triggered, this, [this] { emit addRequested(); });

    repopulateGroups();
    applyColumnWidths();

    connect(mpGroupBox, &GroupFilterBox::popupAboutToShow, this, [this] {
        // Refilling is silent. If the chosen group has gone, the box has fallen back to all
        // parameters, and the filter must be told here.
        if (repopulateGroups())
            emit filterChosen();
    });
    connect(mpGroupBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entry 0 is "All parameters", and -1 means no entry; neither can be inverted.
        mpInvertBox->setEnabled(index > 0);
        emit filterChosen();
    });
    connect(mpInvertBox, &QCheckBox::toggled, this, [this] { emit filterChosen(); });
    // activated comes only from the user's choice, so filling the box in code does not switch
    // collections.
    connect(mpCollectionBox, &QComboBox::activated, this, [this](int at) {
        emit collectionChosen(
            static_cast<ZrParameterCollection*>(mpCollectionBox->itemData(at).value<void*>()));
    });
    connect(mpSearchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (mpModel)
            mpModel->setSearchPattern(text);
    });
    connect(mpView, &ParameterTableView::contextMenuForRow, this, &PaletteWidget::showContextMenu);
    connect(mpView, &ParameterTableView::groupsRequestedForRow, this,
            &PaletteWidget::showGroupsMenu);
    connect(mpView, &ParameterTableView::pasteRequested, this, &PaletteWidget::paste);
    connect(mpDelegate, &ParameterDelegate::editRequested, mpView,
            [this](const QPersistentModelIndex& cell) { mpView->edit(cell); });
    connect(mpView, &ParameterTableView::deleteRequestedForRow, this, [this](int row) {
        if (ZrParameter* parameter = mpModel ? mpModel->parameterAt(row) : nullptr)
            emit deleteRequested(parameter);
    });
    // Both models are heard: a parameter that the filter hides changes the total in the table but
    // adds no row to the filter model.
    for (QAbstractItemModel* counted : {static_cast<QAbstractItemModel*>(model),
                                        static_cast<QAbstractItemModel*>(model->table())}) {
        connect(counted, &QAbstractItemModel::rowsInserted, &mCountTimer,
                qOverload<>(&QTimer::start));
        connect(counted, &QAbstractItemModel::rowsRemoved, &mCountTimer,
                qOverload<>(&QTimer::start));
        connect(counted, &QAbstractItemModel::modelReset, &mCountTimer,
                qOverload<>(&QTimer::start));
    }
    // Once per pass of the event loop, however many rows came or went.
    mCountTimer.setSingleShot(true);
    // An interval of 0 fires once the pending events are handled, and each start() before that
    // only restarts the timer.
    mCountTimer.setInterval(0);
    connect(&mCountTimer, &QTimer::timeout, this, [this] { showCount(); });
    showCount();
    connect(mpView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followCurrentRow(current); });
    // The current parameter stays current across a new filter or search when it
    // is still shown.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Remembered first, because dropHighlight() clears mpHighlighted. The highlight is dropped
        // by hand since a selection model that is reset does not signal a change of row.
        mpKeptCurrent = mpHighlighted;
        dropHighlight();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        ZrParameter* kept = mpKeptCurrent;
        // Cleared before selecting, so that the pointer is not held beyond this one reset.
        mpKeptCurrent = nullptr;
        if (kept && mpModel && mpModel->rowOf(kept) >= 0)
            selectParameter(kept);
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                const int row = mpModel ? mpModel->rowOf(mpHighlighted) : -1;
                // Dropped before the rows go, while the parameter can still be found by its row.
                if (row >= first && row <= last)
                    dropHighlight();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fitValues(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // The changed block may span several columns; measuring is needed only when the
                // Value column lies within it.
                if (topLeft.column() <= ParameterTableModel::kValueColumn &&
                    bottomRight.column() >= ParameterTableModel::kValueColumn)
                    fitValues(topLeft.row(), bottomRight.row());
            });
}

PaletteWidget::~PaletteWidget() {
    // Takes back the highlight of the current parameter, which would otherwise stay lit after the
    // palette is gone.
    dropHighlight();
}

void PaletteWidget::applyColumnWidths() {
    if (!mpModel)
        return;
    const ParameterTableModel* table = mpModel->table();
    QHeaderView* header = mpView->horizontalHeader();
    const int character = mpView->fontMetrics().averageCharWidth();
    int stretching = -1;
    for (int column = 0; column < mpModel->columnCount(); ++column) {
        // The table's own preference wins; 0 or less means that it has none. Widths are in
        // characters: 12 at 7 pixels each, plus 12 pixels of margin, make 96.
        int width = table->preferredWidth(column);
        if (width <= 0)
            width =
                column < ParameterTableModel::kFixedColumns ? kFixedWidths[column] : kDefaultWidth;
        // An earlier pass may have left this column stretching, and a stretched column ignores a
        // width set for it.
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        mpView->setColumnWidth(column, width * character + 12);
        // Among several free text columns the last one stretches and the others keep their set
        // width. Further columns that are not free text are fitted to their contents instead.
        if (table->isFreeTextColumn(column))
            stretching = column;
        else if (column >= ParameterTableModel::kFixedColumns)
            mpView->resizeColumnToContents(column);
    }
    // The room left goes to the last column of typed text, not to a read-only one.
    if (stretching >= 0)
        header->setSectionResizeMode(stretching, QHeaderView::Stretch);
    // Starts at the topmost visible row. rowAt() gives -1 when there is none, which becomes 0, and
    // an empty model ends at -1, so that nothing is measured.
    fitValues(std::max(0, mpView->rowAt(0)), mpModel->rowCount() - 1);
}

// A value is shown whole: the Value column widens for new or changed rows whose
// value it would cut. A fault ("#error: reason") may be cut, its whole text is
// in the tooltip; a parameter just added shows one until it has its expression.
// A bulk change is measured on its first screenful of rows only: a search or a
// filter at 100,000 parameters must not pay for rows nobody sees.
void PaletteWidget::fitValues(int first, int last) {
    constexpr int kRowsMeasured = 64;
    const int column = ParameterTableModel::kValueColumn;
    const int grid = mpView->showGrid() ? 1 : 0;
    // Starting from the present width means that the column only ever widens here.
    int wanted = mpView->columnWidth(column);
    // Rows 0 to 99,999 are measured from 0 to 63, while rows 10 to 12 are all measured.
    for (int row = first; row <= std::min(last, first + kRowsMeasured - 1); ++row) {
        const QModelIndex value = mpModel->index(row, column);
        if (!value.data().toString().startsWith('#'))
            wanted = std::max(wanted, mpView->sizeHintForIndex(value).width() + grid);
    }
    if (wanted > mpView->columnWidth(column))
        mpView->setColumnWidth(column, wanted);
}

// Refills the box and keeps the chosen group by its index, so a renamed group stays chosen under
// its new name. Answers true only when a group was chosen and is no longer listed; the caller then
// has to announce the new filter, since the box's signals are blocked.
bool PaletteWidget::repopulateGroups() {
    short chosen = -1;
    QString name;
    const bool hadGroup = chosenGroup(chosen, name);
    const QSignalBlocker blocker(mpGroupBox);
    mpGroupBox->clear();
    // Carries -1, the same value that showFilter() reads as no group.
    mpGroupBox->addItem(tr("All parameters"), -1);
    ZrParameterGroupCollection* groups = mpModel ? mpModel->table()->groups() : nullptr;
    ZrArray<ZrString> names;
    if (groups)
        groups->getParameterGroups(names);
    for (const ZrString& group : names) {
        short index = -1;
        if (groups->getGroupNameIndex(group, index) == Zrk::statusOk)
            mpGroupBox->addItem(toQString(group), static_cast<int>(index));
    }
    // findData() gives -1 for a group that has gone, which the next line turns into entry 0.
    const int at = hadGroup ? mpGroupBox->findData(static_cast<int>(chosen)) : 0;
    mpGroupBox->setCurrentIndex(at < 0 ? 0 : at);
    mpInvertBox->setEnabled(mpGroupBox->currentIndex() > 0);
    return hadGroup && at < 0;
}

bool PaletteWidget::chosenGroup(short& index, QString& name) const {
    const int at = mpGroupBox->currentIndex();
    // For "All parameters" or an empty box both arguments are left as they were.
    if (at <= 0)
        return false;
    index = static_cast<short>(mpGroupBox->itemData(at).toInt());
    name = mpGroupBox->itemText(at);
    return true;
}

bool PaletteWidget::isInverted() const {
    return mpInvertBox->isChecked();
}

// Shows a filter that was set elsewhere, so both boxes are kept from emitting filterChosen.
// Answers whether the filter could be shown: a negative index always can, while one whose group is
// not listed shows all parameters, not inverted, and gives false.
bool PaletteWidget::showFilter(short index, bool inverted) {
    const QSignalBlocker groupBlocker(mpGroupBox);
    const QSignalBlocker invertBlocker(mpInvertBox);
    // Refilled first, since the group asked for may be newer than the list.
    repopulateGroups();
    const int at = index < 0 ? 0 : mpGroupBox->findData(static_cast<int>(index));
    mpGroupBox->setCurrentIndex(at < 0 ? 0 : at);
    mpInvertBox->setChecked(at > 0 && inverted);
    mpInvertBox->setEnabled(at > 0);
    return index < 0 || at > 0;
}

void PaletteWidget::setFilterControlsHidden(bool hidden) {
    mpFilterRow->setVisible(!hidden);
}

bool PaletteWidget::filterControlsHidden() const {
    // isHidden() tells whether the row itself was hidden; isVisible() would also be false whenever
    // the palette window is closed.
    return mpFilterRow->isHidden();
}

void PaletteWidget::showCollections(const ZrArray<ZrParameterCollection*>& collections,
                                    const ZrParameterCollection* shown) {
    const QSignalBlocker blocker(mpCollectionBox);
    mpCollectionBox->clear();
    for (ZrParameterCollection* collection : collections) {
        // The collection travels as an untyped pointer and is cast back when its entry is
        // activated, so the list has to be refreshed when a collection goes away.
        mpCollectionBox->addItem(toQString(collection->collectionName()),
                                 QVariant::fromValue(static_cast<void*>(collection)));
        if (collection == shown)
            mpCollectionBox->setCurrentIndex(mpCollectionBox->count() - 1);
    }
    // The first entry added to an empty box becomes current by itself, so showing none has to be
    // asked for.
    if (!shown)
        mpCollectionBox->setCurrentIndex(-1);
    mpCollectionRow->setVisible(collections.length() > 1);
}

void PaletteWidget::showCount() {
    if (!mpModel)
        return;
    mpCount->setText(
        tr("%1 of %2 shown").arg(mpModel->rowCount()).arg(mpModel->table()->rowCount()));
}

void PaletteWidget::selectParameter(const ZrParameter* parameter) {
    const int row = mpModel ? mpModel->rowOf(parameter) : -1;
    // A parameter that is filtered out or unknown leaves no current row, and the highlight goes
    // with it through followCurrentRow().
    if (row < 0)
        mpView->setCurrentIndex(QModelIndex());
    else
        mpView->selectionModel()->setCurrentIndex(
            mpModel->index(row, ParameterTableModel::kNameColumn),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The highlight follows the current row: the parameter left is popped, the one
// reached is pushed.
void PaletteWidget::followCurrentRow(const QModelIndex& current) {
    ZrParameter* parameter = mpModel ? mpModel->parameterAt(current.row()) : nullptr;
    // The same parameter may be reported again in another row; popping and pushing its highlight
    // would be needless.
    if (parameter == mpHighlighted)
        return;
    // Comes before the new pointer is stored, because dropHighlight() works on mpHighlighted.
    dropHighlight();
    mpHighlighted = parameter;
    if (parameter)
        parameter->highlight(true, false);
}

void PaletteWidget::dropHighlight() {
    ZrParameter* parameter = mpHighlighted;
    // Cleared before the call below, so that anything it sets off finds no highlight left to drop
    // a second time.
    mpHighlighted = nullptr;
    // The pointer may have outlived its parameter, so the table is asked whether it still holds it
    // before it is used.
    if (parameter && mpModel && mpModel->table()->holds(parameter))
        parameter->highlight(false, false);
}

// clear() keeps the submenus, which are the menu's children; they go here.
void PaletteWidget::clearMenu() {
    mpMenu->clear();
    qDeleteAll(mpMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
}

void PaletteWidget::showContextMenu(int row, const QPoint& globalPosition) {
    ZrParameter* parameter = mpModel ? mpModel->parameterAt(row) : nullptr;
    clearMenu();
    // The action belongs to the palette, not the menu, so clear() removes it without deleting it
    // and it can be added each time.
    mpMenu->addAction(mpAddAction);
    // Away from any row the menu offers only the adding of a parameter.
    if (!parameter) {
        mpMenu->popup(globalPosition);
        return;
    }
    mpMenu->addSeparator();
    // An item runs only if its parameter is still in the palette by then.
    auto stillShown = [this, parameter] { return mpModel && mpModel->rowOf(parameter) >= 0; };
    ZrArray<ZrString> items;
    // When the parameter gives no items or answers with an error, its section and the separator
    // after it are left out.
    if (parameter->getContextMenuStringItems(items) == Zrk::statusOk && !items.isEmpty()) {
        for (const ZrString& item : items)
            connect(mpMenu->addAction(toQString(item)), &QAction::triggered, this,
                    [parameter, item, stillShown] {
                        if (stillShown())
                            parameter->executeContextMenuStringItem(item);
                    });
        mpMenu->addSeparator();
    }
    // The submenu is a child of the menu, which is why clearMenu() deletes it separately before
    // the next filling.
    GroupMenu::fill(*mpMenu->addMenu(tr("&Groups")), parameter, mpModel->table()->groups(),
                    stillShown);
    connect(mpMenu->addAction(tr("Delete")), &QAction::triggered, this,
            [this, parameter, stillShown] {
                if (stillShown())
                    emit deleteRequested(parameter);
            });
    mpMenu->popup(globalPosition);
}

void PaletteWidget::showGroupsMenu(int row, const QPoint& globalPosition) {
    ZrParameter* parameter = mpModel ? mpModel->parameterAt(row) : nullptr;
    if (!parameter)
        return;
    // Shares the one menu with showContextMenu(), so whatever that left behind is removed first.
    clearMenu();
    GroupMenu::fill(*mpMenu, parameter, mpModel->table()->groups(),
                    [this, parameter] { return mpModel && mpModel->rowOf(parameter) >= 0; });
    mpMenu->popup(globalPosition);
}

void PaletteWidget::paste() {
    if (!mpModel)
        return;
    // While apply() sets the cells, refusals reach mPaste through takeRefusal(), so its list is
    // complete once this returns.
    const int applied =
        mPaste.apply(*mpModel, mpView->currentIndex(), QApplication::clipboard()->text());
    const QStringList& refused = mPaste.refusals();
    // One message for the whole paste: 3 refused and 5 applied read "3 of 8 cells were not
    // pasted.", with one line for each refused cell below.
    if (!refused.isEmpty())
        emit pasteRefused(
            tr("%1 of %2 cells were not pasted.").arg(refused.size()).arg(refused.size() + applied),
            refused.join(QLatin1Char('\n')));
}

// Offers a refusal to whichever is changing a cell just now: the delegate first, and the paste
// only if the delegate does not take it. False means that neither did, and the caller still has to
// show it.
bool PaletteWidget::takeRefusal(const QString& message, const QString& detail) {
    const QString reason = detail.isEmpty() ? message : message + QLatin1Char('\n') + detail;
    return mpDelegate->takeRefusal(reason) || mPaste.takeRefusal(reason);
}

void PaletteWidget::editName(const ZrParameter* parameter) {
    selectParameter(parameter);
    const int row = mpModel ? mpModel->rowOf(parameter) : -1;
    // A new parameter may be hidden by the filter or the search; there is then no cell to edit,
    // and selectParameter() has left no current row.
    if (row < 0)
        return;
    const QModelIndex name = mpModel->index(row, ParameterTableModel::kNameColumn);
    // The row is brought into sight and the view given the focus first, so that the editor opens
    // where it can be seen and typed into.
    mpView->scrollTo(name);
    mpView->setFocus();
    mpView->edit(name);
}
