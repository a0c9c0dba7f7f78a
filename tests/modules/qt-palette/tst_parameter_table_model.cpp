// tst_parameter_table_model.cpp - the Qt palette's table model as the framework drives it.
//
// Every test counts the signals that reach the view, which come from the filter
// model over the table: a single change must reach the view as one row's
// dataChanged, an insertion or removal as its own rows, and only a rebuild as a
// reset.
#include "ErrorTaskDialog.h"
#include "GroupFilterBox.h"
#include "PaletteTestKit.h"
#include "PaletteWidget.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "ParameterTableView.h"
#include <zrparameter/testing/TestGroupCollection.h>
#include <zrparameter/testing/TestProperty.h>

#include <QDockWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using ZrQtTest::ColumnEnabler;
using ZrQtTest::OwningCollection;
using ZrQtTest::PaletteSession;

namespace {

// Every signal through which a model tells its views of a change.
class ModelSignals {
public:
    explicit ModelSignals(QAbstractItemModel& model)
        : changed(&model, &QAbstractItemModel::dataChanged),
          inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved),
          reset(&model, &QAbstractItemModel::modelReset),
          layout(&model, &QAbstractItemModel::layoutChanged),
          headers(&model, &QAbstractItemModel::headerDataChanged) {}

    void clear() {
        for (QSignalSpy* each : {&changed, &inserted, &removed, &reset, &layout, &headers})
            each->clear();
    }
    int total() const {
        return changed.count() + inserted.count() + removed.count() + reset.count() +
               layout.count() + headers.count();
    }
    // The first and last row of the n-th dataChanged.
    std::pair<int, int> changedRows(int n) const {
        return {changed.at(n).at(0).toModelIndex().row(), changed.at(n).at(1).toModelIndex().row()};
    }

    QSignalSpy changed;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy reset;
    QSignalSpy layout;
    QSignalSpy headers;
};

QStringList names(const QAbstractItemModel& model) {
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, ParameterTableModel::kNameColumn).data().toString();
    return list;
}

} // namespace

class ParameterTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void columnsComeFromTheCollectionAndItsEnablers();
    void aParameterValueSetOffersTheExpressions();
    void aRenameAmongTenThousandTouchesOneRow();
    void aChangeThatChangesNothingSendsNothing();
    void locksHoldChangesAndApplyThemOnceReleased();
    void deletionsRemoveTheirRowsOnly();
    void forcedRefreshRebuildsOnce();
    void searchPatternFiltersByName();
    void onlyTheShownCollectionFillsTheTable();
    void unregisteringTheShownCollectionEmptiesTheTable();
    void deletionsStillArriveOnceTheTableIsGone();
    void nestedLocksNest();
    void aDeletionThatEndsALockLeavesNoDeadRow();
    void aCollectionSwitchUnderTheLockLeavesNoDeadRow();
    void aNewManagerStartsThePaletteAfresh();
    void whatTheManagerHandedOverGoesWithIt();
};

void ParameterTableModelTest::columnsComeFromTheCollectionAndItsEnablers() {
    OwningCollection collection;
    collection.columns->append(ZrColumnHeaderProperty{L"Description", L"Description", 30, false});
    ColumnEnabler enabler;
    enabler.columns.append(ZrColumnHeaderProperty{L"Type", L"Kind", 0, true});
    collection.addPropertyEnabler(&enabler);
    ZrTest::TestParameter* a = collection.add(L"a", L"1");
    a->addProperty(ZrTest::TestProperty::make(L"Description", ZrDbEvalVariant(L"frame")));
    a->addProperty(ZrTest::TestProperty::make(L"Type", ZrDbEvalVariant(L"user")));
    collection.add(L"b", L"2"); // has neither property
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    QCOMPARE(model.columnCount(), 6);
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({"Name", "Expression", "Value", "Groups", "Description", "Kind"}));
    QCOMPARE(model.index(0, 4).data().toString(), QString("frame"));
    QCOMPARE(model.index(0, 5).data().toString(), QString("user"));
    QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Read-only"));

    // Read-only columns, and property cells of a parameter without the property,
    // take no edits.
    auto editable = [&](int row, int column) {
        return model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable);
    };
    QVERIFY(editable(0, ParameterTableModel::kNameColumn));
    QVERIFY(editable(0, ParameterTableModel::kExpressionColumn));
    QVERIFY(!editable(0, ParameterTableModel::kValueColumn));
    QVERIFY(!editable(0, ParameterTableModel::kGroupsColumn));
    QVERIFY(editable(0, 4));
    QVERIFY(!editable(0, 5));
    QVERIFY(!editable(1, 4));

    // The header's width in characters is the column's width in the table.
    QTableView* view = session.palette.widget()->view();
    const int character = view->fontMetrics().averageCharWidth();
    QCOMPARE(view->columnWidth(4), 30 * character + 12);
    QVERIFY(view->columnWidth(4) > view->columnWidth(5));
}

void ParameterTableModelTest::aParameterValueSetOffersTheExpressions() {
    OwningCollection collection;
    ZrTest::TestParameter* a = collection.add(L"a", L"1");
    ZrArray<ZrDbEvalVariant> values;
    values.append(ZrDbEvalVariant(L"2"));
    values.append(ZrDbEvalVariant(std::int32_t{3}));
    ZrParameterValueSetList offered(values);
    a->columnValueSet = &offered;
    collection.add(L"b", L"4");
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();
    const QModelIndex expression = model.index(0, ParameterTableModel::kExpressionColumn);

    QCOMPARE(expression.data(ParameterTableModel::kChoicesRole).toStringList(),
             QStringList({"2", "3"}));
    QVERIFY(model.index(1, ParameterTableModel::kExpressionColumn)
                .data(ParameterTableModel::kChoicesRole)
                .toStringList()
                .isEmpty());
    // The Value column takes no edits, so it offers nothing either.
    QVERIFY(model.index(0, ParameterTableModel::kValueColumn)
                .data(ParameterTableModel::kChoicesRole)
                .toStringList()
                .isEmpty());

    QVERIFY(model.setData(expression, 1, ParameterTableModel::kChoiceRole));
    QCOMPARE(a->getExpression().toUtf8(), std::string("3"));
    QVERIFY(!model.setData(expression, 2, ParameterTableModel::kChoiceRole));
    QCOMPARE(a->getExpression().toUtf8(), std::string("3"));
}

void ParameterTableModelTest::aRenameAmongTenThousandTouchesOneRow() {
    OwningCollection collection;
    for (int i = 0; i < 10000; ++i)
        collection.add(QStringLiteral("p%1").arg(i).toStdWString().c_str());
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();
    QCOMPARE(model.rowCount(), 10000);

    // Both the table and the filter model over it pass on one row's change.
    ModelSignals spy(model);
    ModelSignals tableSpy(session.palette.table());
    QCOMPARE(collection.at(6543)->setName(L"renamed"), Zrk::statusOk);

    QCOMPARE(spy.total(), 1);
    QCOMPARE(spy.changed.count(), 1);
    QCOMPARE(spy.changedRows(0), std::make_pair(6543, 6543));
    QCOMPARE(tableSpy.total(), 1);
    QCOMPARE(tableSpy.changedRows(0), std::make_pair(6543, 6543));
    QCOMPARE(model.index(6543, 0).data().toString(), QString("renamed"));

    // With a search that keeps scattered rows, the change reaches the view in
    // the row that shows it.
    QTest::keyClicks(session.palette.widget()->searchField(), "p65");
    QCOMPARE(model.rowCount(), 110); // p65, p650..p659, p6500..p6599 but the renamed p6543
    const int shown = model.rowOf(collection.at(6544));
    QCOMPARE(model.index(shown, 0).data().toString(), QString("p6544"));
    spy.clear();
    tableSpy.clear();
    QCOMPARE(collection.at(6544)->setExpression(L"2"), Zrk::statusOk);
    QCOMPARE(spy.total(), 1);
    QCOMPARE(spy.changedRows(0), std::make_pair(shown, shown));
    QCOMPARE(tableSpy.total(), 1);
    QCOMPARE(tableSpy.changedRows(0), std::make_pair(6544, 6544));
    // A parameter that the search hides changes nothing on screen.
    spy.clear();
    QCOMPARE(collection.at(12)->setExpression(L"3"), Zrk::statusOk);
    QCOMPARE(spy.total(), 0);
}

void ParameterTableModelTest::aChangeThatChangesNothingSendsNothing() {
    OwningCollection collection;
    collection.add(L"a", L"1");
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    ModelSignals spy(model);
    QVERIFY(model.setData(model.index(0, ParameterTableModel::kNameColumn), "a"));
    QVERIFY(model.setData(model.index(0, ParameterTableModel::kExpressionColumn), "1"));
    QCOMPARE(spy.total(), 0);
    QVERIFY(!session.palette.errorDialog()->isVisible());
}

void ParameterTableModelTest::locksHoldChangesAndApplyThemOnceReleased() {
    OwningCollection collection;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"})
        collection.add(name);
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    ModelSignals spy(model);
    session.manager().setESWUpdateLock(true);
    collection.at(1)->setName(L"b2");
    collection.at(3)->setName(L"d2");
    collection.add(L"f");
    collection.add(L"g");
    QCOMPARE(spy.total(), 0);
    QCOMPARE(model.rowCount(), 5);

    session.manager().setESWUpdateLock(false);
    QCOMPARE(spy.inserted.count(), 1);
    QCOMPARE(spy.inserted.at(0).at(1).toInt(), 5);
    QCOMPARE(spy.inserted.at(0).at(2).toInt(), 6);
    QCOMPARE(spy.changed.count(), 1);
    QCOMPARE(spy.changedRows(0), std::make_pair(1, 3));
    QCOMPARE(spy.total(), 2);
    QCOMPARE(names(model), QStringList({"a", "b2", "c", "d2", "e", "f", "g"}));

    // The filter lock holds too, and both must be released.
    spy.clear();
    session.palette.setFilterLock(true);
    session.palette.setESWLockUpdate(true);
    collection.at(0)->setName(L"a2");
    session.palette.setFilterLock(false);
    QCOMPARE(spy.changed.count(), 0);
    session.palette.setESWLockUpdate(false);
    QCOMPARE(spy.changed.count(), 1);
    QCOMPARE(spy.total(), 1);
}

void ParameterTableModelTest::deletionsRemoveTheirRowsOnly() {
    OwningCollection collection;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"})
        collection.add(name);
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    ModelSignals spy(model);
    ZrArray<ZrParameter*> doomed;
    doomed.append(collection.at(1));
    doomed.append(collection.at(3));
    session.manager().deleteParameters(doomed);

    QCOMPARE(spy.removed.count(), 2);
    QCOMPARE(spy.reset.count(), 0);
    QCOMPARE(names(model), QStringList({"a", "c", "e"}));
    // What stays still answers to its changes, in its new row.
    spy.clear();
    collection.at(2)->setName(L"e2");
    QCOMPARE(spy.changed.count(), 1);
    QCOMPARE(spy.changedRows(0), std::make_pair(2, 2));
}

void ParameterTableModelTest::forcedRefreshRebuildsOnce() {
    OwningCollection collection;
    collection.add(L"a");
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();
    ColumnEnabler later;
    later.columns.append(ZrColumnHeaderProperty{L"Extra", L"Extra", 0, false});
    collection.addPropertyEnabler(&later);

    ModelSignals spy(model);
    session.manager().refreshESW(false);
    QCOMPARE(spy.total(), 0);
    session.manager().refreshESW(true);
    QCOMPARE(spy.reset.count(), 1);
    QCOMPARE(spy.total(), 1);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QString("Extra"));
}

void ParameterTableModelTest::searchPatternFiltersByName() {
    OwningCollection collection;
    for (const wchar_t* name : {L"width", L"height", L"Depth", L"area"})
        collection.add(name);
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();
    QLineEdit* search = session.palette.widget()->searchField();

    QTest::keyClicks(search, "TH");
    QCOMPARE(names(model), QStringList({"width", "Depth"}));
    // A rename that leaves the pattern takes its row out, one that meets it brings it in.
    ModelSignals spy(model);
    collection.at(0)->setName(L"wide");
    collection.at(3)->setName(L"thickness");
    QCOMPARE(spy.removed.count(), 1);
    QCOMPARE(spy.inserted.count(), 1);
    QCOMPARE(spy.total(), 2);
    QCOMPARE(names(model), QStringList({"Depth", "thickness"}));

    session.palette.resetSearchPattern();
    QVERIFY(search->text().isEmpty());
    QCOMPARE(names(model), QStringList({"wide", "height", "Depth", "thickness"}));
}

void ParameterTableModelTest::onlyTheShownCollectionFillsTheTable() {
    OwningCollection shown(L"A");
    OwningCollection other(L"B");
    shown.add(L"a");
    PaletteSession session;
    session.showCollection(shown);
    CImageList images;
    session.manager().registerCollection(&other, images);
    ParameterFilterModel& model = session.palette.model();

    ModelSignals spy(model);
    other.add(L"b");
    QCOMPARE(spy.total(), 0);
    shown.add(L"c");
    QCOMPARE(spy.inserted.count(), 1);
    QCOMPARE(spy.total(), 1);
    QCOMPARE(names(model), QStringList({"a", "c"}));

    session.manager().setActiveCollection(&other);
    QCOMPARE(names(model), QStringList({"b"}));
}

void ParameterTableModelTest::unregisteringTheShownCollectionEmptiesTheTable() {
    OwningCollection collection;
    collection.add(L"a");
    collection.add(L"b");
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    session.manager().unRegisterCollection(&collection);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(session.palette.table().collection() == nullptr);
    // Neither the manager nor the palette is left listening to it.
    QCOMPARE(collection.reactors().length(), 0);
}

void ParameterTableModelTest::deletionsStillArriveOnceTheTableIsGone() {
    OwningCollection collection;
    for (const wchar_t* name : {L"a", L"b", L"c"})
        collection.add(name);
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();
    ZrApParameterManagerESW* bridge = ZrApParameterManagerESW::instance();
    QVERIFY(!bridge->isListControlDeleted());

    delete session.palette.dock();
    QVERIFY(session.palette.widget() == nullptr);
    QVERIFY(bridge->isListControlDeleted());

    ZrArray<ZrParameter*> doomed;
    doomed.append(collection.at(1));
    session.manager().deleteParameters(doomed);
    QCOMPARE(names(model), QStringList({"a", "c"}));
}

// The host's lock and the bracket that a deletion of several parameters puts
// around itself are two locks: the inner one's end must not release the outer.
void ParameterTableModelTest::nestedLocksNest() {
    OwningCollection collection;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"})
        collection.add(name);
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    ModelSignals spy(model);
    session.manager().setESWUpdateLock(true);
    collection.at(0)->setName(L"a2");
    ZrArray<ZrParameter*> doomed;
    doomed.append(collection.at(3));
    doomed.append(collection.at(4));
    session.manager().deleteParameters(doomed);
    QCOMPARE(spy.changed.count(), 0);
    QCOMPARE(spy.removed.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    // The host's own locks nest too.
    session.manager().setESWUpdateLock(true);
    session.manager().setESWUpdateLock(false);
    QCOMPARE(spy.changed.count(), 0);
    session.manager().setESWUpdateLock(false);
    QCOMPARE(spy.changed.count(), 1);
    QCOMPARE(names(model), QStringList({"a2", "b", "c"}));
    // A release without a lock changes nothing, and the next lock holds.
    session.manager().setESWUpdateLock(false);
    session.manager().setESWUpdateLock(true);
    collection.at(1)->setName(L"b2");
    QCOMPARE(spy.changed.count(), 1);
    session.manager().setESWUpdateLock(false);
    QCOMPARE(spy.changed.count(), 2);
}

namespace {

// A plug-in's reactor that asks for a rebuild while a deletion is under way.
class RefreshOnDeletion : public ZrParameterCollectionReactor {
public:
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override {
        ZrParameterManager::getInstance().refreshESW(true);
    }
};

} // namespace

// The collection drops the deleted entries only after the palette's lock ends,
// so a rebuild that waited for the lock must not read them back (ASan shows the
// use of the freed parameters).
void ParameterTableModelTest::aDeletionThatEndsALockLeavesNoDeadRow() {
    OwningCollection collection;
    for (int i = 0; i < 39; ++i)
        collection.add(QStringLiteral("p%1").arg(i).toStdWString().c_str());
    PaletteSession session;
    session.showCollection(collection);
    ParameterFilterModel& model = session.palette.model();

    session.manager().setESWUpdateLock(true);
    session.manager().refreshESW(true);
    QTest::keyClicks(session.palette.widget()->searchField(), "p3");
    ZrParameter* added = collection.add(L"p39");
    ZrArray<ZrParameter*> doomed;
    doomed.append(added);
    doomed.append(added);
    session.manager().deleteParameters(doomed);
    session.manager().setESWUpdateLock(false);
    QCOMPARE(names(model),
             QStringList({"p3", "p30", "p31", "p32", "p33", "p34", "p35", "p36", "p37", "p38"}));

    // A rebuild asked for during the deletion, with no lock of the host's, whether
    // the deletion brackets itself (two parameters) or not (one).
    RefreshOnDeletion refresher;
    collection.addReactor(&refresher);
    for (int count : {2, 1}) {
        ZrArray<ZrParameter*> gone;
        for (int i = 0; i < count; ++i)
            gone.append(collection.at(collection.getParameters().length() - 1 - i));
        session.manager().deleteParameters(gone);
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(collection.getParameters().contains(model.parameterAt(row)));
    }
    QCOMPARE(names(model), QStringList({"p3", "p30", "p31", "p32", "p33", "p34", "p35"}));
    collection.removeReactor(&refresher);
}

// Under the host's lock the palette moves to another collection; a row of the
// old one, deleted then, must not stay behind.
void ParameterTableModelTest::aCollectionSwitchUnderTheLockLeavesNoDeadRow() {
    OwningCollection first(L"A");
    OwningCollection second(L"B");
    first.add(L"a1");
    first.add(L"a2");
    second.add(L"b1");
    PaletteSession session;
    session.showCollection(first);
    CImageList images;
    session.manager().registerCollection(&second, images);
    ParameterFilterModel& model = session.palette.model();

    session.manager().setESWUpdateLock(true);
    session.manager().setActiveCollection(&second);
    QCOMPARE(names(model), QStringList({"b1"}));
    ZrArray<ZrParameter*> doomed;
    doomed.append(first.at(0));
    session.manager().deleteParameters(doomed);
    QCOMPARE(names(model), QStringList({"b1"}));
    session.manager().setESWUpdateLock(false);
    QCOMPARE(names(model), QStringList({"b1"}));
    session.manager().setActiveCollection(&first);
    QCOMPARE(names(model), QStringList({"a2"}));
}

void ParameterTableModelTest::aNewManagerStartsThePaletteAfresh() {
    OwningCollection first(L"A");
    OwningCollection second(L"B");
    first.add(L"a1");
    second.add(L"b1");
    PaletteSession session;
    session.showCollection(first);
    ParameterFilterModel& model = session.palette.model();

    ZrParameterManager::destroy();
    QCOMPARE(model.rowCount(), 0);
    // The new manager shows nothing of the old one's and is heard, wherever it lands.
    session.manager();
    QVERIFY(session.palette.table().collection() == nullptr);
    QCOMPARE(first.reactors().length(), 0);
    session.showCollection(second);
    QCOMPARE(names(model), QStringList({"b1"}));
    session.manager().unRegisterCollection(&second);
    QVERIFY(session.palette.table().collection() == nullptr);
    QCOMPARE(second.reactors().length(), 0);

    // An active collection that is not registered is shown once it is, with its changes.
    session.manager().setActiveCollection(&first);
    QCOMPARE(model.rowCount(), 0);
    CImageList images;
    session.manager().registerCollection(&first, images);
    QCOMPARE(names(model), QStringList({"a1"}));
    ModelSignals spy(model);
    first.at(0)->setName(L"a1x");
    QCOMPARE(spy.changed.count(), 1);
}

// Collections and groups destroyed after the manager, before the next one
// comes: the palette must neither watch nor read them (heap-use-after-free
// under ASan otherwise).
void ParameterTableModelTest::whatTheManagerHandedOverGoesWithIt() {
    auto shown = std::make_unique<OwningCollection>(L"A");
    auto groups = std::make_unique<ZrTest::TestGroupCollection>();
    shown->add(L"a1");
    groups->setGroups({L"G"});
    PaletteSession session;
    session.showCollection(*shown);
    session.manager().registerParameterGroupCollection(groups.get());
    QVERIFY(session.palette.table().collection() == shown.get());

    ZrParameterManager::destroy();
    QVERIFY(session.palette.table().collection() == nullptr);
    QVERIFY(session.palette.table().groups() == nullptr);
    QCOMPARE(shown->reactors().length(), 0);
    shown.reset();
    groups.reset();
    session.palette.refresh(false);
    session.manager();
    QCOMPARE(session.palette.model().rowCount(), 0);
    QCOMPARE(session.palette.widget()->groupBox()->count(), 1);

    // A manager that held only a group collection lets the palette go of it too.
    groups = std::make_unique<ZrTest::TestGroupCollection>();
    groups->setGroups({L"H"});
    session.manager().registerParameterGroupCollection(groups.get());
    QVERIFY(session.palette.table().groups() == groups.get());
    ZrParameterManager::destroy();
    QVERIFY(session.palette.table().groups() == nullptr);
    groups.reset();
    session.palette.refresh(false);
    session.manager();
    QCOMPARE(session.palette.widget()->groupBox()->count(), 1);
}

QTEST_MAIN(ParameterTableModelTest)
#include "tst_parameter_table_model.moc"
