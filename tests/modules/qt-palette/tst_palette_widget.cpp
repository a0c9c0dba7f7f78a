// tst_palette_widget.cpp - the Qt palette driven as a person would, over the sample plug-in.
//
// Clicks, double clicks and keys go to the palette's widgets; the parameters,
// their vetoes and messages are the sample plug-in's own.
#include "DockSizeKeeper.h"
#include "ErrorTaskDialog.h"
#include "FrozenColumnView.h"
#include "GroupFilterBox.h"
#include "PaletteWidget.h"
#include "ParameterDelegate.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "ParameterTableView.h"
#include "QtPalette.h"
#include "QtText.h"
#include "SampleParameter.h"
#include "SamplePlugin.h"
#include <zrparameter/editing/ZrParameterJournal.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestProperty.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A sample parameter that logs the highlight the palette pushes and pops.
class HighlightedParameter : public Sample::UserParameter {
public:
    // The log is held by reference and written to for as long as highlights are popped, so it must
    // outlive the parameter and the session that owns the collection.
    HighlightedParameter(Sample::UserCollection& owner, std::vector<std::string>& log)
        : UserParameter(owner), mLog(log) {}
    // The name is read at the moment of the call, so the log shows what the parameter was called
    // then: "push a", later "pop a". The second argument plays no part.
    Zrk::ErrorStatus highlight(bool on, bool) override {
        mLog.push_back((on ? "push " : "pop ") + getName().toUtf8());
        return Zrk::statusOk;
    }

private:
    std::vector<std::string>& mLog;
};

class FinishColumn : public ZrParameterPropertyEnabler {
public:
    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override {
        // Appended after the columns already in the list. FinishChoices::kColumn counts on that:
        // it expects Finish behind Note and Origin.
        properties.append(ZrColumnHeaderProperty{L"Finish", L"Finish", 0, false});
    }
};

// The sample plug-in started with a Qt palette installed and shown.
class SampleSession {
public:
    SampleSession() {
        // The palette is made the host before the plug-in starts, so that what the plug-in
        // registers on starting reaches a palette that is already there.
        ZrApParameterManagerESW::instance()->setHost(&palette);
        plugin = std::make_unique<Sample::Plugin>();
        plugin->start();
        palette.show(true, true);
        // Clicks and cell rectangles need a window that is laid out and on screen, so the
        // constructor waits for it before a test can use the view.
        QVERIFY(QTest::qWaitForWindowExposed(palette.dock()));
    }
    ~SampleSession() {
        // The order is the reverse of the start: the plug-in goes while the manager lives, the
        // manager while the palette is still its host. The palette itself is destroyed after this
        // body, as a member.
        plugin.reset();
        ZrParameterManager::destroy();
        ZrApParameterManagerESW::instance()->setHost(nullptr);
    }

    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }
    Sample::UserCollection& collection() { return plugin->collection(); }
    ParameterFilterModel& model() { return palette.model(); }
    ParameterTableView* view() { return palette.widget()->view(); }

    // Adds a parameter as the console session does: made, listed, then named.
    ZrParameter* add(const wchar_t* name, const wchar_t* expression, ZrParameter* made = nullptr) {
        ZrParameter* parameter = made;
        // Without a ready-made parameter the active collection's kind is made through the manager.
        // Tests that need a subclass, such as HighlightedParameter, pass their own and skip this
        // step.
        if (!parameter)
            manager().createParameter(parameter);
        manager().addParameter(parameter);
        parameter->setName(name);
        parameter->setExpression(expression);
        return parameter;
    }
    short addGroup(const wchar_t* name) {
        plugin->groups().addParameterGroup(name);
        // Starts at -1, the value that getCurrentGroupIndex() also answers when no group is
        // chosen.
        short index = -1;
        plugin->groups().getGroupNameIndex(name, index);
        return index;
    }
    ZrParameter* find(const wchar_t* name) {
        // Answers the first parameter with exactly this name, or null. Tests ask by name after a
        // deletion because the pointer they held may no longer be valid.
        for (ZrParameter* parameter : collection().getParameters())
            if (parameter->getName().compare(name) == 0)
                return parameter;
        return nullptr;
    }
    QPoint cellCenter(const ZrParameter* parameter, int column) {
        // The row is looked up on each call, so the point is right after sorting, filtering or a
        // rename has moved it. It is in viewport coordinates, and the row must be one that is
        // shown.
        return view()->visualRect(model().index(model().rowOf(parameter), column)).center();
    }
    // Double-clicks the cell and answers the editor that opened.
    QWidget* openEditor(const ZrParameter* parameter, int column) {
        // The point is taken once, so the click that makes the cell current and the double click
        // that edits it hit the same place. The answer is null for a cell that opens no editor,
        // such as Origin.
        const QPoint at = cellCenter(parameter, column);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
        return palette.widget()->delegate()->currentEditor();
    }
    void typeIntoCell(const ZrParameter* parameter, int column, const QString& text) {
        // For cells edited in a line of text. A cell that opens a combo box, or nothing at all,
        // gives null here and fails the test.
        auto* editor = qobject_cast<QLineEdit*>(openEditor(parameter, column));
        QVERIFY(editor);
        // Selects the old text first, so that what is typed replaces it and is not added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        commit(editor);
    }
    // An edit that comes from no open editor, as a host or a script makes it,
    // with the parameter's row current.
    bool setCellDirectly(const ZrParameter* parameter, int column, const QString& text) {
        // The index is worked out again for setData() below, so nothing depends on the first one
        // after the current cell has changed.
        view()->setCurrentIndex(cell(parameter, column));
        return model().setData(cell(parameter, column), text);
    }
    // Return hands the edit over once the event loop runs again.
    void commit(QWidget* editor) {
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(palette.widget()->delegate()->currentEditor() == nullptr);
    }
    QStyleOptionViewItem cellOption(const QModelIndex& index) {
        // Starts from the view's own palette, font and state and lets the delegate add its part,
        // so tests can read a cell's colours without painting it.
        QStyleOptionViewItem base;
        base.initFrom(view());
        return palette.widget()->delegate()->cellOption(base, index);
    }
    QModelIndex cell(const ZrParameter* parameter, int column) {
        // A plain index, good until rows move. Tests that keep one across several steps do so
        // where no row is added, removed or sorted in between.
        return model().index(model().rowOf(parameter), column);
    }
    QString cellText(const ZrParameter* parameter, int column) {
        return model().index(model().rowOf(parameter), column).data().toString();
    }
    QStringList shownNames() {
        QStringList names;
        // Names in the order on screen, after filter, search and sorting, so comparing the list
        // checks both which rows are shown and where.
        for (int row = 0; row < model().rowCount(); ++row)
            names << model().index(row, ParameterTableModel::kNameColumn).data().toString();
        return names;
    }

    QtPalette palette;
    std::unique_ptr<Sample::Plugin> plugin;
};

// What a tooltip shows: like QToolTip, Qt reads it as rich text when it guesses so.
QString shownText(const QString& tooltip) {
    // Plain text comes back untouched. Markup that was escaped comes back as the characters typed,
    // while markup taken as such loses its tags and no longer equals the literal text.
    if (!Qt::mightBeRichText(tooltip))
        return tooltip;
    QTextDocument document;
    document.setHtml(tooltip);
    return document.toPlainText();
}

} // namespace

// A "Finish" column on the sample's parameters, whose cell on `parameter`
// offers a list of values, the first one chosen.
struct FinishChoices {
    static constexpr int kColumn = ParameterTableModel::kFixedColumns + 2; // Note, Origin, Finish

    FinishChoices(SampleSession& session, ZrParameter* parameter,
                  std::initializer_list<const wchar_t*> values)
        : session(session), parameter(parameter), offered(listOf(values)) {
        // The collection is given the address of a member, so this object must stay where it is
        // until its destructor has taken the enabler off again.
        session.collection().addPropertyEnabler(&column);
        // The first value is read without a check, so the list must not be empty. With Matt, Gloss
        // and Satin the cell starts at Matt.
        property = ZrTest::TestProperty::make(L"Finish", ZrDbEvalVariant(*values.begin()));
        // The property points at the list held here and does not get one of its own from this
        // line, so the list has to live as long as the property is on the parameter.
        property->offeredValueSet = &offered;
        parameter->addProperty(property);
        // The column and the property were added behind the palette's back, so it is told to build
        // its rows and columns again.
        session.manager().refreshESW(true);
    }
    ~FinishChoices() {
        // Runs while the collection and the parameter still exist, provided the object is declared
        // after the session, as both tests do. Otherwise the pointers to column and offered would
        // outlast their targets.
        session.collection().removePropertyEnabler(&column);
        parameter->removeProperty(L"Finish");
    }

    static ZrArray<ZrDbEvalVariant> listOf(std::initializer_list<const wchar_t*> values) {
        ZrArray<ZrDbEvalVariant> list;
        for (const wchar_t* value : values)
            list.append(ZrDbEvalVariant(value));
        return list;
    }

    SampleSession& session;
    ZrParameter* parameter;
    FinishColumn column;
    ZrParameterValueSetList offered;
    ZrTest::TestProperty* property = nullptr;
};

class PaletteWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void renameThroughTheNameCell();
    void aRefusedEditKeepsItsTextAndSaysWhy();
    void aRefusalFromOutsideAnEditorShowsTheDialog();
    void theErrorDialogNamesTheParameterAndHidesTheStatus();
    void theErrorDialogShowsPluginTextsAsPlainText();
    void theErrorDialogKeepsOffTheRow_data();
    void theErrorDialogKeepsOffTheRow();
    void unchangedNameChangesNothingOnScreen();
    void chooseAValueFromTheDropDown();
    void predefinedExpressionsAreOfferedWhileEditing();
    void filterByGroupAndInvert();
    void filterAndSearchGoWithTheGroupCollection();
    void theFilterBoxAndTheRowsAgree();
    void deleteThroughTheContextMenu();
    void refusedDeletionIsExplained();
    void cancelCurrentEditClosesTheEditor();
    void currentRowCarriesTheHighlight();
    void showRestoreAndVisibilityDriveTheDock();
    void editingStartsOnPurpose();
    void deleteKeyAndCopyAsTabSeparatedText();
    void theCountAndTheCurrentRowFollowTheFilter();
    void sortByAColumn();
    void valuesShowAtTheHostsPrecision_data();
    void valuesShowAtTheHostsPrecision();
    void cutTextIsThereWholeAsATooltip();
    void theNamesTooltipGivesTheDescriptionAndTheType();
    void tooltipsShowPluginAndUserTextsLiterally();
    void chooseTheCollectionWhenThereAreSeveral();
    void coloursComeFromThePalette_data();
    void coloursComeFromThePalette();
    void addAParameterFromThePalette();
    void aRefusedAdditionIsExplained();
    void assignGroupsInThePalette();
    void pasteTabSeparatedCells();
    void aPasteLandsWhereTheUserLookedWhenRowsMove();
    void theExpressionEditorCompletesNamesAndFunctions();
    void theCurrentCellIsFramedInTheSelectedRow();
    void choiceCellsShowAnArrowThatOpensTheList_data();
    void choiceCellsShowAnArrowThatOpensTheList();
    void theNameColumnStaysWhenScrollingSideways();
    void theRoomGoesToTheLastColumnOfTypedText();
    void aFloatingPaletteOpensUsefulAndDocksBackAtItsHeight();
    void notInGroupIsNeverCut();
};

void PaletteWidgetTest::renameThroughTheNameCell() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrParameter* area = session.add(L"area", L"width * 2");
    // Connected after both additions, so the count below is of the rename alone.
    QSignalSpy changed(&session.model(), &QAbstractItemModel::dataChanged);

    session.typeIntoCell(width, ParameterTableModel::kNameColumn, "span");

    QCOMPARE(width->getName().toUtf8(), std::string("span"));
    QVERIFY(session.find(L"span") == width);
    QCOMPARE(session.cellText(width, ParameterTableModel::kNameColumn), QString("span"));
    // The rename rewrites the expression that uses the name; the views hear of
    // those two rows alone, once each: the rewritten one first.
    QCOMPARE(changed.count(), 2);
    // The rows are asked for after the rename, in the order in which the signals are expected:
    // area, whose expression was rewritten, then width.
    const int rows[] = {session.model().rowOf(area), session.model().rowOf(width)};
    for (int i = 0; i < 2; ++i) {
        // First and last index of the range lie in the same row, so each signal covers one row and
        // no neighbour is redrawn with it.
        QCOMPARE(changed.at(i).at(0).toModelIndex().row(), rows[i]);
        QCOMPARE(changed.at(i).at(1).toModelIndex().row(), rows[i]);
    }
    QCOMPARE(session.cellText(area, ParameterTableModel::kNameColumn), QString("area"));
    QCOMPARE(session.cellText(area, ParameterTableModel::kExpressionColumn), QString("span * 2"));
    // width is 120, so the rewritten "span * 2" still comes to 240: the rename changed the text of
    // the expression and not its result.
    QCOMPARE(session.cellText(area, ParameterTableModel::kValueColumn), QString("240.0000"));
    QVERIFY(!session.palette.errorDialog()->isVisible());
}

// A refused edit keeps its editor and the typed text, with the reason beside
// the editor; the user corrects it or presses Escape, and no dialog takes the focus.
void PaletteWidgetTest::aRefusedEditKeepsItsTextAndSaysWhy() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    session.add(L"height", L"80");
    // Kept for the whole test. Nothing here adds, removes or sorts rows, so the plain index keeps
    // pointing at width's name under whichever name it has.
    const QModelIndex cell = session.cell(width, ParameterTableModel::kNameColumn);
    ParameterDelegate* delegate = session.palette.widget()->delegate();
    auto* editor =
        qobject_cast<QLineEdit*>(session.openEditor(width, ParameterTableModel::kNameColumn));
    QVERIFY(editor);
    // The editor is captured by reference, so the same helper types into the second editor once
    // the variable is set to it further down.
    auto handOver = [&](const QString& text, Qt::Key key) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key);
    };

    handOver("2wide", Qt::Key_Return);
    // The edit is handed over when the event loop runs, so the label is waited for. It does not
    // exist until a text has been refused, hence the null test first.
    QTRY_VERIFY(delegate->refusalLabel() && delegate->refusalLabel()->isVisible());
    QLabel* reason = delegate->refusalLabel();
    // The very same editor object, not a new one opened with the old text, so the cursor and the
    // user's place are kept.
    QCOMPARE(delegate->currentEditor(), editor);
    QCOMPARE(editor->text(), QString("2wide"));
    QVERIFY2(reason->text().contains("\"2wide\" is not a name"), qPrintable(reason->text()));
    QCOMPARE(reason->textFormat(), Qt::PlainText);
    // The two geometries below can be compared because both widgets have the same parent and so
    // the same coordinates.
    QVERIFY(reason->parentWidget() == editor->parentWidget());
    // The label touches the editor, under it or, where there is no room, over it. Qt's bottom() is
    // the last pixel inside, so an editor ending at 39 has the label start at 40.
    QVERIFY(reason->geometry().top() == editor->geometry().bottom() + 1 ||
            reason->geometry().bottom() + 1 == editor->geometry().top());
    QVERIFY(!session.palette.errorDialog()->isVisible());
    QCOMPARE(width->getName().toUtf8(), std::string("width"));
    QVERIFY(cell.data(ParameterTableModel::kInvalidRole).toBool());
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains("is not a name"));

    // Corrected to a name that is taken, with Tab: another reason, the same editor.
    handOver("height", Qt::Key_Tab);
    // reason still points at the first label: a second refusal changes its text and keeps the
    // label, or this line would read a widget that is gone.
    QTRY_VERIFY(reason->text().contains("is taken by another parameter"));
    QCOMPARE(delegate->currentEditor(), editor);
    QCOMPARE(editor->text(), QString("height"));

    // Escape drops the edit and the reason.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(delegate->currentEditor() == nullptr);
    // The label goes together with the editor, so refusalLabel() must be asked again after each
    // edit and the old pointer dropped.
    QVERIFY(delegate->refusalLabel() == nullptr);
    QCOMPARE(width->getName().toUtf8(), std::string("width"));

    // Refused, then corrected: handed over, the editor closes and the mark goes.
    editor = qobject_cast<QLineEdit*>(session.openEditor(width, ParameterTableModel::kNameColumn));
    QVERIFY(editor);
    handOver("2wide", Qt::Key_Return);
    QTRY_VERIFY(delegate->refusalLabel() && delegate->refusalLabel()->isVisible());
    handOver("span", Qt::Key_Return);
    QTRY_VERIFY(delegate->currentEditor() == nullptr);
    QCOMPARE(width->getName().toUtf8(), std::string("span"));
    // The accepted name takes the mark off the cell, read here through the index taken at the
    // start.
    QVERIFY(!cell.data(ParameterTableModel::kInvalidRole).toBool());
    QVERIFY(!session.palette.errorDialog()->isVisible());
}

// Without an open editor to show it, a refusal goes to the dialog, which
// names the parameter; the cell is marked all the same.
void PaletteWidgetTest::aRefusalFromOutsideAnEditorShowsTheDialog() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    session.add(L"height", L"80");
    const QModelIndex cell = session.cell(width, ParameterTableModel::kNameColumn);

    // The model answers false for a refused text, as Qt expects of setData(), in addition to
    // whatever the palette shows.
    QVERIFY(!session.setCellDirectly(width, ParameterTableModel::kNameColumn, "2wide"));

    QCOMPARE(width->getName().toUtf8(), std::string("width"));
    QVERIFY(cell.data(ParameterTableModel::kInvalidRole).toBool());
    // The mark reaches the painting as well as the model: the delegate turns the invalid role into
    // a background brush.
    QVERIFY(session.cellOption(cell).backgroundBrush.style() != Qt::NoBrush);
    ErrorTaskDialog* dialog = session.palette.errorDialog();
    QVERIFY(dialog->isVisible());
    // The dialog must leave the palette usable, and the rest of the test goes on working in the
    // table while it is open.
    QVERIFY(!dialog->isModal());
    QVERIFY2(dialog->instruction().contains("\"2wide\" is not a name"),
             qPrintable(dialog->instruction()));
    QVERIFY(dialog->footer().contains("statusInvalidInput (3)"));
    // Dialog and tooltip give the same sentence, so the reason can still be read on the cell once
    // the dialog is closed. The tooltip may come as markup, hence shownText().
    QCOMPARE(shownText(cell.data(Qt::ToolTipRole).toString()), dialog->instruction());

    // A second refusal, of another kind, replaces the texts.
    QVERIFY(!session.setCellDirectly(width, ParameterTableModel::kNameColumn, "height"));
    // The same dialog object is used again, so the pointer taken above reads the new text.
    QVERIFY(dialog->instruction().contains("is taken by another parameter"));

    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // A change that goes through clears the mark.
    session.typeIntoCell(width, ParameterTableModel::kNameColumn, "span");
    // The accepted rename clears the mark and opens no dialog, though the refusal before it was
    // reported in one.
    QVERIFY(!cell.data(ParameterTableModel::kInvalidRole).toBool());
    QVERIFY(!dialog->isVisible());
}

namespace {

QLabel* labelShowing(const QDialog* dialog, const QString& text) {
    // Searches nested widgets too and answers the first label whose whole text matches, or null.
    // This reaches labels the dialog does not hand out, as long as the text belongs to one label.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

void PaletteWidgetTest::theErrorDialogNamesTheParameterAndHidesTheStatus() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");

    QVERIFY(!session.setCellDirectly(width, ParameterTableModel::kNameColumn, "2wide"));

    ErrorTaskDialog* dialog = session.palette.errorDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY2(dialog->subject().contains("width"), qPrintable(dialog->subject()));
    QVERIFY(dialog->instruction().contains("\"2wide\" is not a name"));
    // The status is there for whoever asks, not in the user's way.
    QLabel* status = labelShowing(dialog, dialog->footer());
    // The footer's text is set even while its label is hidden, so the label can be found by it.
    // The null test comes first because the next line uses the pointer.
    QVERIFY(status && dialog->footer().contains("statusInvalidInput (3)"));
    QVERIFY(!status->isVisible());
    QVERIFY(dialog->detailsButton()->isVisible());
    // One click on the details button brings the status into view.
    QTest::mouseClick(dialog->detailsButton(), Qt::LeftButton);
    QVERIFY(status->isVisible());

    // A refusal from outside an edit names no parameter and starts with the details closed.
    session.palette.showErrorTaskDialog(Zrk::statusNotApplicable, L"Locked by the drawing", L"");
    // The dialog still held width's name and open details from the first refusal; showing it again
    // has to reset both.
    QVERIFY(dialog->subject().isEmpty());
    QVERIFY(!labelShowing(dialog, dialog->footer())->isVisible());
    QVERIFY(dialog->footer().contains("statusNotApplicable"));
}

void PaletteWidgetTest::theErrorDialogShowsPluginTextsAsPlainText() {
    SampleSession session;
    // Both texts hold markup that a label left to guess the format would render, one with an image
    // to load and one with a link to follow.
    const QString message = "<b>x</b><img src=\"file:///etc/passwd\">";
    const QString detail = "<a href=\"https://example.com\">press</a>";

    session.palette.showErrorTaskDialog(Zrk::statusInvalidInput, toZrString(message),
                                        toZrString(detail));

    ErrorTaskDialog* dialog = session.palette.errorDialog();
    // The texts come back unchanged: they are neither escaped nor stripped on the way in, and it
    // is the label's format that keeps them literal.
    QCOMPARE(dialog->instruction(), message);
    QCOMPARE(dialog->content(), detail);
    for (const QString& text : {message, detail}) {
        QLabel* label = labelShowing(dialog, text);
        QVERIFY(label);
        // The format must be set to plain outright. Qt's default for a label guesses from the text
        // and would take these two as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->openExternalLinks());
    }
}

void PaletteWidgetTest::theErrorDialogKeepsOffTheRow_data() {
    // The number is an index into the five rows the test makes, so 0, 2 and 4 are the top, the
    // middle and the bottom one.
    QTest::addColumn<int>("refused");
    QTest::newRow("first row") << 0;
    QTest::newRow("middle row") << 2;
    QTest::newRow("last row") << 4;
}

void PaletteWidgetTest::theErrorDialogKeepsOffTheRow() {
    QFETCH(int, refused);
    SampleSession session;
    // A fixed size gives the rows the same place on each run, so the three cases differ in the
    // refused row alone.
    session.palette.dock()->resize(600, 400);
    std::vector<ZrParameter*> rows;
    for (const wchar_t* name : {L"a1", L"a2", L"a3", L"a4", L"a5"})
        rows.push_back(session.add(name, L"1"));
    ZrParameter* parameter = rows[refused];

    QVERIFY(!session.setCellDirectly(parameter, ParameterTableModel::kNameColumn, "2wide"));

    ErrorTaskDialog* dialog = session.palette.errorDialog();
    QVERIFY(dialog->isVisible());
    QWidget* viewport = session.view()->viewport();
    const QRect cell = session.view()->visualRect(session.cell(parameter, 0));
    // The dialog's frame is in screen coordinates, so the row is mapped there too. It spans the
    // viewport's whole width, not just the refused cell.
    const QRect row(viewport->mapToGlobal(QPoint(0, cell.top())),
                    QSize(viewport->width(), cell.height()));
    // The frame geometry includes the title bar and borders, which would hide the row as well as
    // the dialog's contents do.
    QVERIFY2(!dialog->frameGeometry().intersects(row),
             qPrintable(QString("dialog %1,%2 %3x%4 over row at y %5")
                            .arg(dialog->frameGeometry().x())
                            .arg(dialog->frameGeometry().y())
                            .arg(dialog->width())
                            .arg(dialog->height())
                            .arg(row.y())));
}

void PaletteWidgetTest::unchangedNameChangesNothingOnScreen() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    // Both spies start after the addition, whose own signals would otherwise be counted.
    QSignalSpy changed(&session.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&session.model(), &QAbstractItemModel::modelReset);

    session.typeIntoCell(width, ParameterTableModel::kNameColumn, "width");
    session.typeIntoCell(width, ParameterTableModel::kExpressionColumn, "120");

    // Handing over the text a cell already has is no change: neither a cell nor the table is
    // announced as changed, for a name as for an expression.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);
    QVERIFY(!session.palette.errorDialog()->isVisible());
}

void PaletteWidgetTest::chooseAValueFromTheDropDown() {
    SampleSession session;
    ZrParameter* panel = session.add(L"panel", L"12");
    // Declared after the session, so that the column and the property are taken off before the
    // plug-in goes.
    const FinishChoices choices(session, panel, {L"Matt", L"Gloss", L"Satin"});
    ZrTest::TestProperty* finish = choices.property;
    const int column = FinishChoices::kColumn;
    // Confirms that kColumn really is the Finish column before the test relies on the number.
    QCOMPARE(session.model().headerData(column, Qt::Horizontal).toString(), QString("Finish"));

    auto* box = qobject_cast<QComboBox*>(session.openEditor(panel, column));
    QVERIFY(box);
    // The box lists exactly the values offered and starts at the property's own.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentText(), QString("Matt"));
    QTest::keyClick(box, Qt::Key_Down);

    // Down moves from Matt to Gloss and the value is set at once, with no Return. The editor may
    // close a little later, so that is waited for below.
    QCOMPARE(finish->value().textValue().toUtf8(), std::string("Gloss"));
    QCOMPARE(session.cellText(panel, column), QString("Gloss"));
    QTRY_VERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);

    // The note is free text, typed in; the Origin column takes no editor.
    session.typeIntoCell(panel, ParameterTableModel::kFixedColumns, "Front panel");
    // The typed note is read back from the parameter's property, not from the cell, so the edit is
    // known to have gone all the way through.
    QCOMPARE(panel->getProperty(L"Note")->value().textValue().toUtf8(), std::string("Front panel"));
    QVERIFY(session.openEditor(panel, ParameterTableModel::kFixedColumns + 1) == nullptr);
}

void PaletteWidgetTest::predefinedExpressionsAreOfferedWhileEditing() {
    SampleSession session;
    session.add(L"width", L"120");
    ZrParameter* depth = session.add(L"depth", L"10");
    // Two expressions that start alike, so the text typed below has to tell them apart by what
    // comes later in them.
    ZrArray<ZrString> predefined;
    predefined.append(L"width / 4");
    predefined.append(L"width * 2");
    // Set before the editor opens, since the completer under test belongs to the editor that
    // openEditor() makes.
    QCOMPARE(session.manager().setPredefinedExpressions(predefined), Zrk::statusOk);
    ZrArray<ZrString> answered;
    session.manager().getPredefinedExpressions(answered);
    QCOMPARE(answered.length(), 2);

    auto* editor =
        qobject_cast<QLineEdit*>(session.openEditor(depth, ParameterTableModel::kExpressionColumn));
    // A null editor is caught before its completer is asked for.
    QVERIFY(editor && editor->completer());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "* 2");
    QAbstractItemView* popup = editor->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // "* 2" occurs inside "width * 2" and nowhere in "width / 4", so the match is made anywhere in
    // the text and not just at its start.
    QCOMPARE(editor->completer()->completionModel()->rowCount(), 1);
    // The keys go to the popup: Down takes its first entry, Return puts it into the editor. The
    // editor stays open and its edit is handed over by commit() afterwards.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(editor->text(), QString("width * 2"));
    session.commit(editor);

    QCOMPARE(depth->getExpression().toUtf8(), std::string("width * 2"));
    // 120 * 2 gives 240, so the completed text was evaluated as well as stored.
    QCOMPARE(session.cellText(depth, ParameterTableModel::kValueColumn), QString("240.0000"));
}

void PaletteWidgetTest::filterByGroupAndInvert() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    session.add(L"depth", L"10");
    const short frame = session.addGroup(L"Frame");
    session.addGroup(L"Panel");
    // Two of the three parameters join Frame and depth joins nothing, so the group and its inverse
    // give different, non-empty lists.
    width->addToGroup(frame);
    height->addToGroup(frame);
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Frame"));

    // The box lists the groups added since the palette last heard of them.
    GroupFilterBox* box = session.palette.widget()->groupBox();
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Three entries: the one at the top that filters nothing, then Frame and Panel.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(1), QString("Frame"));
    // From the top entry one step down is Frame, and Return picks it and closes the list.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());

    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));
    // The choice made in the box is also what the manager reports as the current group, so host
    // code asking the manager agrees with the rows.
    QCOMPARE(session.manager().getCurrentGroupIndex(), frame);
    auto* filter = dynamic_cast<ZrParameterGroupFilter*>(session.palette.getCurrentFilter());
    QVERIFY(filter && !filter->isInverted());

    QCheckBox* invert = session.palette.widget()->invertBox();
    QTest::mouseClick(invert, Qt::LeftButton);
    QCOMPARE(session.shownNames(), QStringList({"depth"}));
    // The filter is asked for again, because inverting may put another filter object in place of
    // the first.
    filter = dynamic_cast<ZrParameterGroupFilter*>(session.palette.getCurrentFilter());
    QVERIFY(filter && filter->isInverted());
    QCOMPARE(session.manager().getCurrentGroupIndex(), frame);

    // Leaving the group brings a parameter into the inverted view, by one row.
    QSignalSpy inserted(&session.model(), &QAbstractItemModel::rowsInserted);
    // Together the two spies tell an inserted row from a rebuilt table, which would show the same
    // names but lose the user's selection and place.
    QSignalSpy reset(&session.model(), &QAbstractItemModel::modelReset);
    height->removeFromGroup(frame);
    // height comes back at its place in the collection, ahead of depth, and not at the end.
    QCOMPARE(session.shownNames(), QStringList({"height", "depth"}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(reset.count(), 0);

    // The box gets the focus so that Home reaches it; Home goes to the top entry, which lifts the
    // filter.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(session.shownNames(), QStringList({"width", "height", "depth"}));
    QVERIFY(session.palette.getCurrentFilter() == nullptr);
    // Cast to short because QCOMPARE needs both sides to be of one type.
    QCOMPARE(session.manager().getCurrentGroupIndex(), short(-1));
}

void PaletteWidgetTest::filterAndSearchGoWithTheGroupCollection() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    session.add(L"height", L"80");
    const short frame = session.addGroup(L"Frame");
    width->addToGroup(frame);
    ZrParameterGroupFilter chosen(L"Frame", frame);
    // The filter comes from the host this time, and the box has to follow it without a click.
    session.palette.setFilter(&chosen);
    QCOMPARE(session.palette.widget()->groupBox()->currentText(), QString("Frame"));
    QTest::keyClicks(session.palette.widget()->searchField(), "w");
    QCOMPARE(session.shownNames(), QStringList({"width"}));

    // The filter and the search go with the group collection. Left in place they would hide rows
    // while the controls that lift them are hidden.
    session.manager().unregisterParameterGroupCollection(&session.plugin->groups());

    QVERIFY(session.palette.getCurrentFilter() == nullptr);
    QVERIFY(session.palette.widget()->searchField()->text().isEmpty());
    QVERIFY(session.palette.widget()->filterControlsHidden());
    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));
    // With no group collection to give a name, the cell falls back on the number: an index of 0
    // would read "#0".
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn),
             QString("#%1").arg(frame));

    session.manager().registerParameterGroupCollection(&session.plugin->groups());
    QVERIFY(!session.palette.widget()->filterControlsHidden());
    // The parameter kept its group all along, so the name returns with the collection and nothing
    // has to be assigned again.
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Frame"));
}

namespace {

// A host's own filter, which lets through the names it is told.
class NameFilter : public ZrParameterFilter {
public:
    Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                      ZrArray<ZrParameter*>& passed) override {
        // The names are compared at the time of the call, so changing the list has no effect on
        // the rows until the palette filters again.
        for (ZrParameter* parameter : parameters)
            if (names.contains(parameter->getName()))
                passed.append(parameter);
        return Zrk::statusOk;
    }
    ZrArray<ZrString> names;
};

} // namespace

// Whatever the box shows is what filters the rows: a group that the box cannot
// list filters nothing.
void PaletteWidgetTest::theFilterBoxAndTheRowsAgree() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    session.add(L"height", L"80");
    const short frame = session.addGroup(L"Frame");
    width->addToGroup(frame);
    ZrParameterGroupFilter chosen(L"Frame", frame);
    session.palette.setFilter(&chosen);
    QCOMPARE(session.shownNames(), QStringList({"width"}));

    // The window made again after its group was deleted.
    width->removeFromGroup(frame);
    // width left the group first, so the deletion is of an empty group; its success matters, since
    // the window made next must not find Frame.
    QCOMPARE(session.plugin->groups().deleteParameterGroup(L"Frame"), Zrk::statusOk);
    // Destroys the dock with the widgets in it; show() then makes new ones. Widget pointers taken
    // before this are dead, which is why the test asks the palette for the box each time.
    delete session.palette.dock();
    session.palette.show(true, false);
    QCOMPARE(session.palette.widget()->groupBox()->currentIndex(), 0);
    QVERIFY(session.palette.getCurrentFilter() == nullptr);
    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));

    // A group filter set while no group collection is registered.
    const short panel = session.addGroup(L"Panel");
    width->addToGroup(panel);
    // The group exists and width is in it, but with the collection unregistered the box cannot
    // list it, so the filter set below must be dropped and not applied unseen.
    session.manager().unregisterParameterGroupCollection(&session.plugin->groups());
    ZrParameterGroupFilter unlisted(L"Panel", panel);
    session.palette.setFilter(&unlisted);
    QCOMPARE(session.palette.widget()->groupBox()->currentIndex(), 0);
    QVERIFY(session.palette.getCurrentFilter() == nullptr);
    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));

    // The host's own filter, set again once it changed its mind.
    NameFilter own;
    // The filter is changed after it was made and changed again further down, while its address
    // stays the same.
    own.names.append(L"height");
    session.palette.setFilter(&own);
    QCOMPARE(session.shownNames(), QStringList({"height"}));
    own.names.append(L"width");
    // The same pointer is set a second time. This has to filter again: treating it as no change
    // would leave width hidden.
    session.palette.setFilter(&own);
    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));
    // own is declared after the session and so is destroyed before it; the palette must let go of
    // it first.
    session.palette.setFilter(nullptr);
}

void PaletteWidgetTest::deleteThroughTheContextMenu() {
    SampleSession session;
    session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    session.add(L"depth", L"10");
    QSignalSpy removed(&session.model(), &QAbstractItemModel::rowsRemoved);

    const QPoint at = session.cellCenter(height, ParameterTableModel::kNameColumn);
    // The event carries the point twice, in viewport and in screen coordinates: the first tells
    // which row was hit, the second where the menu opens.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                            session.view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(session.view()->viewport(), &click);
    QMenu* menu = session.palette.widget()->contextMenu();
    // The menu must be on screen before its actions have a geometry that can be clicked.
    QTRY_VERIFY(menu->isVisible());
    QAction* remove = nullptr;
    // Looked for by its text, so the test does not depend on where the entry stands in the menu.
    for (QAction* action : menu->actions())
        if (action->text() == "Delete")
            remove = action;
    QVERIFY(remove);
    // A click goes through the menu as a user's does, so it also checks that the entry is enabled;
    // a disabled one would do nothing.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());

    QVERIFY(session.find(L"height") == nullptr);
    QCOMPARE(session.shownNames(), QStringList({"width", "depth"}));
    // One row is removed, with the rows around it left in place.
    QCOMPARE(removed.count(), 1);
}

void PaletteWidgetTest::refusedDeletionIsExplained() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    // This expression uses width, which is what makes the sample collection refuse to delete it.
    session.add(L"area", L"width * 2");

    const QPoint at = session.cellCenter(width, ParameterTableModel::kNameColumn);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                            session.view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(session.view()->viewport(), &click);
    QMenu* menu = session.palette.widget()->contextMenu();
    QTRY_VERIFY(menu->isVisible());
    // Relies on Delete being the menu's last entry.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().last()).center());

    // The pointer can still be compared because the deletion was refused; both rows are still
    // shown.
    QVERIFY(session.find(L"width") == width);
    QCOMPARE(session.shownNames(), QStringList({"width", "area"}));
    QVERIFY(session.palette.errorDialog()->isVisible());
    // The plug-in's own reason, not the palette's notice.
    QCOMPARE(session.palette.errorDialog()->instruction(),
             QString("\"area\" still uses \"width\"."));
}

void PaletteWidgetTest::cancelCurrentEditClosesTheEditor() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    auto* editor =
        qobject_cast<QLineEdit*>(session.openEditor(width, ParameterTableModel::kNameColumn));
    QVERIFY(editor);
    QTest::keyClicks(editor, "typed");

    // Any deletion cancels the edit first.
    ZrArray<ZrParameter*> doomed;
    // The parameter to be deleted is not the one being edited: the edit is cancelled whichever row
    // goes.
    doomed.append(height);
    session.manager().deleteParameters(doomed);

    // The typed text is dropped and not handed over, so width keeps its name. The editor may take
    // a turn of the event loop to close.
    QTRY_VERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);
    QCOMPARE(width->getName().toUtf8(), std::string("width"));
}

void PaletteWidgetTest::currentRowCarriesTheHighlight() {
    std::vector<std::string> log; // outlives the session, which pops the last highlight
    SampleSession session;
    ZrParameter* a = session.add(L"a", L"1", new HighlightedParameter(session.collection(), log));
    ZrParameter* b = session.add(L"b", L"2", new HighlightedParameter(session.collection(), log));

    // Clicks on the read-only Value column make the row current without opening an editor.
    QTest::mouseClick(session.view()->viewport(), Qt::LeftButton, {},
                      session.cellCenter(a, ParameterTableModel::kValueColumn));
    QTest::mouseClick(session.view()->viewport(), Qt::LeftButton, {},
                      session.cellCenter(b, ParameterTableModel::kValueColumn));
    // The old row gives its highlight back before the new one gets it, so two are never lit at
    // once. Adding the parameters logs nothing.
    QCOMPARE(log, (std::vector<std::string>{"push a", "pop a", "push b"}));

    // A parameter about to be deleted gives its highlight back first.
    ZrArray<ZrParameter*> doomed;
    doomed.append(b);
    session.manager().deleteParameters(doomed);
    // Stops the test before log[3] is read if the deletion logged nothing. Entries 0 to 2 are
    // those compared above.
    QVERIFY(log.size() > 3);
    QCOMPARE(log[3], std::string("pop b"));
}

void PaletteWidgetTest::showRestoreAndVisibilityDriveTheDock() {
    SampleSession session;
    QDockWidget* dock = session.palette.dock();
    QVERIFY(session.manager().IsESWVisible());

    // ShowESW answers whether the call went through, not whether the palette is now visible: it is
    // true for hiding too.
    QVERIFY(session.manager().ShowESW(false, false));
    QVERIFY(dock->isHidden());
    QVERIFY(!session.manager().IsESWVisible());

    QVERIFY(session.manager().ShowESW(true, true));
    QVERIFY(!dock->isHidden());
    QVERIFY(session.manager().IsESWVisible());

    // Closed by the user, brought back by restore.
    dock->close();
    // Closing the dock directly, past the manager, must still be seen by it, or RestoreESW would
    // take the palette for visible.
    QVERIFY(!session.manager().IsESWVisible());
    QVERIFY(session.manager().RestoreESW(true));
    QVERIFY(!dock->isHidden());

    // While hidden the palette still follows additions, and shows them again.
    session.manager().ShowESW(false, false);
    session.add(L"late", L"1");
    session.manager().ShowESW(true, false);
    QCOMPARE(session.shownNames(), QStringList({"late"}));
}

// Typing finds a row by name and edits nothing; F2 and Enter edit, Escape cancels.
void PaletteWidgetTest::editingStartsOnPurpose() {
    SampleSession session;
    // Two names start with s and one with h, in this order, so that each search below has one
    // right answer.
    ZrParameter* shelves = session.add(L"shelves", L"4");
    ZrParameter* spacing = session.add(L"spacing", L"30");
    ZrParameter* height = session.add(L"height", L"80");
    ParameterTableView* view = session.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(shelves, ParameterTableModel::kNameColumn));

    // Letters typed within Qt's input interval form one search text. Waiting a little longer than
    // that makes the next letter start a new one.
    const int pause = QApplication::keyboardInputInterval() + 50;
    // No name starts with x, so the row stays, and the letter must not open an editor either.
    QTest::keyClicks(view, "x");
    QTest::qWait(pause);
    QVERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);
    QCOMPARE(shelves->getName().toUtf8(), std::string("shelves"));
    QTest::keyClicks(view, "he");
    // The two letters count as one search: "he" goes to height, which h alone would reach as well
    // but e would not.
    QCOMPARE(view->currentIndex().row(), session.model().rowOf(height));
    QTest::qWait(pause);
    QTest::keyClicks(view, "sp");
    QCOMPARE(view->currentIndex().row(), session.model().rowOf(spacing));
    // A single letter again moves on to the next name that starts with it.
    QTest::qWait(pause);
    QTest::keyClick(view, Qt::Key_S);
    // From spacing, the next name with s is found by going on past height and round to the top, at
    // shelves. The second S below moves on to spacing.
    QCOMPARE(view->currentIndex().row(), session.model().rowOf(shelves));
    QTest::qWait(pause);
    QTest::keyClick(view, Qt::Key_S);
    QCOMPARE(view->currentIndex().row(), session.model().rowOf(spacing));

    // F2 edits the current cell, which the searches have left on the name of spacing.
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(session.palette.widget()->delegate()->currentEditor());
    QVERIFY(editor);
    QTest::keyClicks(editor, "typed");
    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape closes the editor and drops what was typed.
    QTRY_VERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);
    QCOMPARE(spacing->getName().toUtf8(), std::string("spacing"));

    // Sent to the view, Return opens the editor; sent to the editor by commit() below, the same
    // key closes it.
    QTest::keyClick(view, Qt::Key_Return);
    editor = qobject_cast<QLineEdit*>(session.palette.widget()->delegate()->currentEditor());
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "gap");
    session.commit(editor);
    QCOMPARE(spacing->getName().toUtf8(), std::string("gap"));
}

void PaletteWidgetTest::deleteKeyAndCopyAsTabSeparatedText() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrParameter* depth = session.add(L"depth", L"10");
    ParameterTableView* view = session.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kNameColumn));

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The line end stays on the last piece, so splitting at the tabs gives one piece for each
    // column and no empty one at the end.
    const QStringList cells = QApplication::clipboard()->text().split('\t');
    QCOMPARE(cells.size(), session.model().columnCount());
    // Name, expression and value come first, each as the cell shows it, so the value has its four
    // decimals.
    QCOMPARE(cells.mid(0, 3), QStringList({"width", "120", "120.0000"}));
    QVERIFY(QApplication::clipboard()->text().endsWith('\n'));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(depth, ParameterTableModel::kValueColumn));
    // Delete works on the current row, here made current on a cell that is itself read-only.
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(session.find(L"depth") == nullptr);
    QCOMPARE(session.shownNames(), QStringList({"width"}));
    // The collection's veto holds for the key as for the menu.
    session.add(L"area", L"width * 2");
    // The deletion of depth changed the current row, so width is clicked again before the key is
    // pressed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kNameColumn));
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(session.find(L"width") == width);
    QVERIFY(session.palette.errorDialog()->isVisible());
}

void PaletteWidgetTest::theCountAndTheCurrentRowFollowTheFilter() {
    SampleSession session;
    session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    session.add(L"area", L"2");
    QLabel* count = session.palette.widget()->countLabel();
    // The count may be brought up to date after the rows are, so it is waited for here and below,
    // while the rows are compared at once.
    QTRY_COMPARE(count->text(), QString("3 of 3 shown"));
    QTest::mouseClick(session.view()->viewport(), Qt::LeftButton, {},
                      session.cellCenter(height, ParameterTableModel::kValueColumn));

    QTest::keyClicks(session.palette.widget()->searchField(), "t");
    // "t" is in width and height but not in area, so one row of three goes.
    QCOMPARE(session.shownNames(), QStringList({"width", "height"}));
    QTRY_COMPARE(count->text(), QString("2 of 3 shown"));
    // The current row follows the parameter: height stays current and selected although the rows
    // around it changed.
    QCOMPARE(session.view()->currentIndex().row(), session.model().rowOf(height));
    QVERIFY(session.view()->selectionModel()->isRowSelected(session.model().rowOf(height)));

    session.add(L"depth", L"1");
    // depth contains a "t" and passes the search that is still in place: three shown, four in all.
    QTRY_COMPARE(count->text(), QString("3 of 4 shown"));
    QTest::keyClick(session.palette.widget()->searchField(), Qt::Key_Backspace);
    QTRY_COMPARE(count->text(), QString("4 of 4 shown"));
    QCOMPARE(session.view()->currentIndex().row(), session.model().rowOf(height));
}

void PaletteWidgetTest::sortByAColumn() {
    SampleSession session;
    session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    session.add(L"area", L"2");
    QHeaderView* header = session.view()->horizontalHeader();
    // Five pixels into the section, clear of its left edge, where a press would resize the column
    // and not sort it.
    const QPoint name(header->sectionViewportPosition(ParameterTableModel::kNameColumn) + 5, 5);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(session.shownNames(), QStringList({"area", "height", "width"}));
    // A changed name is sorted in at once: zenith goes from the middle to the end with no further
    // click.
    height->setName(L"zenith");
    QCOMPARE(session.shownNames(), QStringList({"area", "width", "zenith"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(session.shownNames(), QStringList({"zenith", "width", "area"}));
    // The table under the rows keeps the collection's order.
    QCOMPARE(session.palette.table().index(0, 0).data().toString(), QString("width"));
}

void PaletteWidgetTest::chooseTheCollectionWhenThereAreSeveral() {
    SampleSession session;
    session.add(L"width", L"120");
    QComboBox* box = session.palette.widget()->collectionBox();
    // The box sits in a parent of its own that is hidden while there is one collection and nothing
    // to choose.
    QVERIFY(box->parentWidget()->isHidden());

    // Declared after the session and so destroyed before it; it is unregistered at the end so that
    // the manager does not keep it.
    Sample::UserCollection other(L"Fittings");
    CImageList images;
    session.manager().registerCollection(&other, images);
    QVERIFY(!box->parentWidget()->isHidden());
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), session.collection().collectionName().toUtf8().c_str());
    QCOMPARE(box->itemText(1), QString("Fittings"));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    // A choice in the box changes the manager's active collection, not just what the palette
    // shows.
    QVERIFY(session.manager().getActiveCollection() == &other);
    QVERIFY(session.shownNames().isEmpty());
    QTRY_COMPARE(session.palette.widget()->countLabel()->text(), QString("0 of 0 shown"));
    // The host switching back shows in the box too.
    session.manager().setActiveCollection(&session.collection());
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(session.shownNames(), QStringList({"width"}));

    // With one collection left, the entry goes from the box and the box goes out of sight.
    session.manager().unRegisterCollection(&other);
    QVERIFY(box->parentWidget()->isHidden());
    QCOMPARE(box->count(), 1);
}

// The plug-in's description and type name reach the palette through the
// parameter's own operations, read whenever the tooltip is shown.
void PaletteWidgetTest::theNamesTooltipGivesTheDescriptionAndTheType() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrString typeName;
    width->getTypeName(typeName);
    QVERIFY(!typeName.isEmpty());
    const QString type = QString("Type: ") + QString::fromStdString(typeName.toUtf8());
    // Asks the model again on each call, so the description set between two calls is seen.
    auto tooltip = [&] {
        return session.cell(width, ParameterTableModel::kNameColumn).data(Qt::ToolTipRole);
    };

    // With no description set, the type stands alone, without an empty line above it.
    QCOMPARE(shownText(tooltip().toString()), type);
    QCOMPARE(width->setDescription(L"Frame width"), Zrk::statusOk);
    // The description comes first, then the type on a line of its own.
    QCOMPARE(shownText(tooltip().toString()), QString("Frame width\n") + type);
    // An invalid value means that the cell has no tooltip of its own; text that is cut is left to
    // the view.
    QVERIFY(!session.cell(width, ParameterTableModel::kExpressionColumn)
                 .data(Qt::ToolTipRole)
                 .isValid());
}

// Markup in a description, a refused name or a cut cell is shown as the characters
// typed, never as an image or bold text.
void PaletteWidgetTest::tooltipsShowPluginAndUserTextsLiterally() {
    SampleSession session;
    // Tags, an ampersand and quotes: the characters that change or vanish when a text is read as
    // markup or escaped wrongly.
    const QString markup = "<img src=x><b>bold</b> & <a href=\"https://example.com\">x</a>";
    ZrParameter* width = session.add(L"width", L"120");
    QCOMPARE(width->setDescription(toZrString(markup)), Zrk::statusOk);
    const QString about = markup + "\nType: User";
    const QModelIndex name = session.cell(width, ParameterTableModel::kNameColumn);
    QCOMPARE(shownText(name.data(Qt::ToolTipRole).toString()), about);

    // Text with angle brackets is not a name, so the refusal quotes it and brings user text into a
    // tooltip on a second path.
    QVERIFY(!session.setCellDirectly(width, ParameterTableModel::kNameColumn,
                                     "<img src=x><b>bold</b>"));
    const QModelIndex refused = session.cell(width, ParameterTableModel::kNameColumn);
    QVERIFY(refused.data(ParameterTableModel::kInvalidRole).toBool());
    const QString reason = shownText(refused.data(Qt::ToolTipRole).toString());
    // Had the quoted name been read as markup, shownText() would answer "bold" without the tags
    // and this would fail.
    QVERIFY2(reason.contains("\"<img src=x><b>bold</b>\" is not a name"), qPrintable(reason));
    QTest::mouseClick(session.palette.errorDialog()->closeButton(), Qt::LeftButton);

    // Cut texts: the name under the description, and a note.
    ZrParameter* wide = session.add(L"a_rather_long_parameter_name", L"1");
    QCOMPARE(wide->setDescription(toZrString(markup)), Zrk::statusOk);
    QCOMPARE(wide->setProperty(ZrValueProperty(L"Note", ZrDbEvalVariant(toZrString(markup)))),
             Zrk::statusOk);
    const int note = ParameterTableModel::kFixedColumns;
    ParameterTableView* view = session.view();
    // At 30 pixels neither text fits, which is what makes the view add the whole text to the
    // tooltip.
    view->setColumnWidth(ParameterTableModel::kNameColumn, 30);
    view->setColumnWidth(note, 30);
    auto tooltipOf = [&](int column) {
        QToolTip::hideText();
        const QPoint at = session.cellCenter(wide, column);
        // Asks for the tooltip as Qt does when the mouse rests on a cell, without waiting for the
        // delay.
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        // An empty answer means that no tooltip is showing, so a missing one is told apart from a
        // wrong one.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Three parts in order: description, type and the name that was cut. The note has no
    // description, so its tooltip is the text alone.
    QCOMPARE(shownText(tooltipOf(ParameterTableModel::kNameColumn)),
             about + "\na_rather_long_parameter_name");
    QCOMPARE(shownText(tooltipOf(note)), markup);
}

void PaletteWidgetTest::valuesShowAtTheHostsPrecision_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a third at 4") << "1/3" << 4 << "0.3333";
    // Rounded, not cut off: two thirds at two places ends in 7.
    QTest::newRow("two thirds at 2") << "2/3" << 2 << "0.67";
    // At precision 0 the decimal point goes as well.
    QTest::newRow("a third at 0") << "1/3" << 0 << "0";
    // Large values are written out in full, with no exponent and no grouping.
    QTest::newRow("large whole") << "123456789000" << 4 << "123456789000.0000";
    // A negative value that rounds to zero loses its sign.
    QTest::newRow("rounded to zero") << "-0.0001" << 2 << "0.00";
    // An eighth needs three places; the rest are filled with zeros, so a column of values lines up
    // at the point.
    QTest::newRow("at 8") << "1/8" << 8 << "0.12500000";
}

void PaletteWidgetTest::valuesShowAtTheHostsPrecision() {
    QFETCH(QString, expression);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    // The precision belongs to the host and outlasts the test, so it is read first and put back at
    // the end.
    short before = 0;
    QCOMPARE(ZrHost::core().getVariable(L"LUPREC", before), hostCallOk);
    QCOMPARE(ZrHost::core().setVariable(L"LUPREC", static_cast<short>(precision)), hostCallOk);
    // Its destructor puts the value back even when a failed check leaves the function early.
    // Declared before the session, it runs after the session has gone.
    struct Restore {
        short precision;
        ~Restore() { ZrHost::core().setVariable(L"LUPREC", precision); }
    } restore{before};
    SampleSession session;

    // The converted string is a temporary that lives until the call returns, so the pointer into
    // it is good for as long as add() uses it.
    ZrParameter* value = session.add(L"value", toZrString(expression).kwszPtr());

    const QModelIndex cell = session.cell(value, ParameterTableModel::kValueColumn);
    QCOMPARE(cell.data().toString(), shown);
    // The alignment may hold a vertical part too, so the right-hand bit is picked out before
    // comparing.
    QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
}

void PaletteWidgetTest::cutTextIsThereWholeAsATooltip() {
    SampleSession session;
    ZrParameter* big = session.add(L"big", L"123456789000 / 7");
    ParameterTableView* view = session.view();
    // 40 pixels cut both the expression and the value, while 200 leave room for "big", so both
    // cases come from one row.
    view->setColumnWidth(ParameterTableModel::kExpressionColumn, 40);
    view->setColumnWidth(ParameterTableModel::kValueColumn, 40);
    view->setColumnWidth(ParameterTableModel::kNameColumn, 200);
    auto tooltipOf = [&](int column) {
        QToolTip::hideText();
        const QPoint at = session.cellCenter(big, column);
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        // An empty text stands for no tooltip, which the comparisons below then report as a
        // difference.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A name that fits shows only what the plug-in says of the parameter, no cut
    // text; what is cut shows whole.
    QCOMPARE(tooltipOf(ParameterTableModel::kNameColumn),
             session.cell(big, ParameterTableModel::kNameColumn).data(Qt::ToolTipRole).toString());
    // The tooltip gives the expression as typed. For the value it gives the cell's own rounded
    // text, not more digits than the cell would show.
    QCOMPARE(shownText(tooltipOf(ParameterTableModel::kExpressionColumn)),
             QString("123456789000 / 7"));
    QCOMPARE(shownText(tooltipOf(ParameterTableModel::kValueColumn)),
             session.cellText(big, ParameterTableModel::kValueColumn));
    // The Value column is right-aligned, so that digits line up.
    QCOMPARE(session.cell(big, ParameterTableModel::kValueColumn)
                     .data(Qt::TextAlignmentRole)
                     .value<Qt::Alignment>() &
                 Qt::AlignRight,
             Qt::AlignRight);
}

void PaletteWidgetTest::coloursComeFromThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    // The two themes are near opposites, so a fixed colour that can be read on one would come out
    // wrong on the other.
    QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0);
    QTest::newRow("dark") << QColor(30, 30, 30) << QColor(230, 230, 230);
}

// Read-only text stands apart from editable text and from the background, and
// the invalid mark is red on either theme.
void PaletteWidgetTest::coloursComeFromThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    // A copy of the view's palette with two colours changed, so that the remaining colours, the
    // highlight among them, stay those of the style.
    QPalette palette = session.view()->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    session.view()->setPalette(palette);
    auto lightness = [](const QColor& colour) { return colour.lightness(); };

    // Both options are taken after the palette is set, so the delegate has to work its colours out
    // from the new one.
    const QStyleOptionViewItem editable =
        session.cellOption(session.cell(width, ParameterTableModel::kNameColumn));
    const QStyleOptionViewItem readOnly =
        session.cellOption(session.cell(width, ParameterTableModel::kValueColumn));
    QCOMPARE(editable.palette.color(QPalette::Text), text);
    const int readOnlyText = lightness(readOnly.palette.color(QPalette::Text));
    // Together the two limits leave a middle band. For black on white the lightness must lie from
    // 61 to 154; for the dark theme, 230 on 30, from 131 to 169.
    QVERIFY(std::abs(readOnlyText - lightness(base)) > 100);
    QVERIFY(std::abs(readOnlyText - lightness(text)) > 60);

    QVERIFY(!session.setCellDirectly(width, ParameterTableModel::kNameColumn, "2wide"));
    const QStyleOptionViewItem marked =
        session.cellOption(session.cell(width, ParameterTableModel::kNameColumn));
    const QColor mark = marked.backgroundBrush.color();
    // Compared as a difference and not with one exact colour, so the shade may follow the theme as
    // long as it reads as red.
    QVERIFY(mark.red() > mark.green() + 60);
    // The text on the mark keeps enough contrast to be read on both themes.
    QVERIFY(std::abs(lightness(mark) - lightness(text)) > 60);
    // A selected row is painted with the highlight in place of the background, so the highlight is
    // reddened too, or selecting the row would hide the mark.
    QVERIFY(marked.palette.color(QPalette::Highlight).red() >
            palette.color(QPalette::Highlight).red());
}

namespace {

QAction* actionNamed(const QMenu* menu, const QString& text) {
    // Menu texts may hold an ampersand for the shortcut letter, so it is removed from a copy
    // before comparing. The first match is answered, null when there is none.
    for (QAction* action : menu->actions())
        if (action->text().remove('&') == text)
            return action;
    return nullptr;
}

void openContextMenu(ParameterTableView* view, const QPoint& at) {
    // The event is sent to the viewport, where a scroll area expects its mouse events, with the
    // point in viewport and in screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &click);
}

} // namespace

// The button, the shortcut and the context menu add a parameter through the
// manager; it gets a free name, its row is current and its name open for typing.
void PaletteWidgetTest::addAParameterFromThePalette() {
    SampleSession session;
    session.add(L"p1", L"1");
    session.add(L"width", L"120");
    PaletteWidget* widget = session.palette.widget();
    ParameterDelegate* delegate = widget->delegate();
    // The search lets through width alone, so a new parameter with a made-up name would be hidden
    // the moment it is added.
    QTest::keyClicks(widget->searchField(), "wid");
    QCOMPARE(session.shownNames(), QStringList({"width"}));

    auto* button = widget->findChild<QToolButton*>();
    // The button runs the widget's own action, so the button, the shortcut and the trigger() of
    // another test all take one path.
    QVERIFY(button && button->defaultAction() == widget->addParameterAction());
    QTest::mouseClick(button, Qt::LeftButton);

    // p1 is taken, so the next free name is p2.
    ZrParameter* added = session.find(L"p2");
    QVERIFY(added);
    QCOMPARE(session.collection().getParameters().length(), 3);
    // The search that would hide the new parameter gives way to it.
    QVERIFY(widget->searchField()->text().isEmpty());
    // The new row is current on its Name column, the cell whose editor is checked next.
    QCOMPARE(session.view()->currentIndex(), session.cell(added, ParameterTableModel::kNameColumn));
    auto* editor = qobject_cast<QLineEdit*>(delegate->currentEditor());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("p2"));
    // The given name is selected, so typing replaces it without Ctrl+A first.
    QCOMPARE(editor->selectedText(), QString("p2"));
    QTest::keyClicks(editor, "depth");
    session.commit(editor);
    QCOMPARE(added->getName().toUtf8(), std::string("depth"));

    // The shortcut, while the palette has the focus.
    QVERIFY(widget->addParameterAction()->shortcuts().contains(QKeySequence(Qt::Key_Insert)));
    // A shortcut fires in the active window, so the dock is activated and waited for before the
    // key is sent.
    session.palette.dock()->activateWindow();
    session.view()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(session.palette.dock()));
    QTest::keyClick(session.view(), Qt::Key_Insert);
    // p2 is free again because the first new parameter was renamed to depth.
    QTRY_VERIFY(session.find(L"p2") != nullptr);
    editor = qobject_cast<QLineEdit*>(delegate->currentEditor());
    QVERIFY(editor);
    // Escape keeps the parameter with the name it was given.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(delegate->currentEditor() == nullptr);
    // Two at the start, one from the button, one from the key: Escape cancels the naming and not
    // the addition.
    QCOMPARE(session.collection().getParameters().length(), 4);

    // The context menu offers it on a row and off the rows.
    const QPoint below(5, session.view()->viewport()->height() - 5);
    // Makes sure that the point really is below the last row, so that the menu opens with no row
    // under it.
    QCOMPARE(session.view()->indexAt(below), QModelIndex());
    openContextMenu(session.view(), below);
    QMenu* menu = widget->contextMenu();
    QTRY_VERIFY(menu->isVisible());
    QAction* add = actionNamed(menu, "Add parameter");
    QVERIFY(add);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
    // p1 and p2 are both in use by now, so the third addition is named p3.
    QVERIFY(session.find(L"p3") != nullptr);
    QVERIFY(!session.palette.errorDialog()->isVisible());
}

void PaletteWidgetTest::aRefusedAdditionIsExplained() {
    // Declared before the session, so it outlives the manager and the palette that show it.
    ZrTest::OwningCollection refusing(L"Refusing");
    // Makes the collection answer this status to a request for a new parameter, which is the
    // refusal under test.
    refusing.createAnswer = Zrk::statusNotApplicable;
    SampleSession session;
    CImageList images;
    session.manager().registerCollection(&refusing, images);
    // The palette adds to the active collection, so the refusing one is put in place of the
    // sample's before the action runs.
    session.manager().setActiveCollection(&refusing);

    session.palette.widget()->addParameterAction()->trigger();

    QVERIFY(refusing.getParameters().isEmpty());
    ErrorTaskDialog* dialog = session.palette.errorDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->instruction(), QString("No parameter was added."));
    QVERIFY(dialog->footer().contains("statusNotApplicable"));
    // No row was added, so no editor may open: it would be on a row the user did not ask to edit.
    QVERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);
    session.manager().unRegisterCollection(&refusing);
}

// The Groups cell and the context menu list the groups with check marks; a
// change goes through the parameter's public group operations, so the
// plug-in's veto, the reactors and undo all see it.
void PaletteWidgetTest::assignGroupsInThePalette() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    session.addGroup(L"Frame");
    const short panel = session.addGroup(L"Panel");
    session.addGroup(L"Shelf");
    // Declared after the session and so destroyed before it, hence the removal at the end of the
    // test.
    ZrTest::RecordingParameterReactor reactor;
    width->addReactor(&reactor);
    // Made after the parameter and the groups, so that the undo count below starts from the first
    // choice in a menu.
    ZrParameterJournal journal(session.manager());
    ParameterTableView* view = session.view();
    QMenu* menu = session.palette.widget()->contextMenu();
    // The entry has to be checkable, and it is clicked where the menu draws it, so the list must
    // be on screen.
    auto choose = [&](QMenu* list, const QString& group) {
        QAction* entry = actionNamed(list, group);
        QVERIFY(entry && entry->isCheckable());
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(entry).center());
    };

    // F2 on the Groups cell lists them, none checked.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kGroupsColumn));
    // The Groups cell has no text editor; its editing key opens the list of groups through the
    // palette's context menu object.
    QTest::keyClick(view, Qt::Key_F2);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 3);
    for (QAction* entry : menu->actions())
        QVERIFY(!entry->isChecked());
    choose(menu, "Frame");
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Frame"));
    // rfind() from position 0 asks whether the line starts with the word; whatever follows it does
    // not matter.
    QVERIFY(std::any_of(reactor.events().begin(), reactor.events().end(),
                        [](const auto& line) { return line.rfind("groupsChanged", 0) == 0; }));

    // A double click lists them again, Frame checked.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       session.cellCenter(width, ParameterTableModel::kGroupsColumn));
    QTRY_VERIFY(menu->isVisible());
    // The check marks are read from the parameter when the list opens, so the choice just made is
    // there.
    QVERIFY(actionNamed(menu, "Frame")->isChecked());
    choose(menu, "Panel");
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Frame, Panel"));
    // Checks the parameter itself by index; the cell's text alone could be right while the stored
    // group was not.
    QVERIFY(width->groupNameIndexes().contains(panel));

    // The context menu's Groups: the plug-in allows two groups at most.
    openContextMenu(view, session.cellCenter(width, ParameterTableModel::kNameColumn));
    QTRY_VERIFY(menu->isVisible());
    QAction* groups = actionNamed(menu, "Groups");
    QVERIFY(groups && groups->menu());
    // Triggered directly and not clicked, so the submenu need not be opened on screen. That also
    // leaves the menu open, hence hide() on the next line.
    actionNamed(groups->menu(), "Shelf")->trigger();
    menu->hide();
    // The refused third group leaves the two others as they were, and the plug-in's own reason is
    // in the dialog.
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Frame, Panel"));
    QVERIFY(session.palette.errorDialog()->isVisible());
    QVERIFY2(session.palette.errorDialog()->instruction().contains("is in 2 groups already"),
             qPrintable(session.palette.errorDialog()->instruction()));

    // Unchecked, the parameter leaves the group; undo brings it back.
    openContextMenu(view, session.cellCenter(width, ParameterTableModel::kNameColumn));
    QTRY_VERIFY(menu->isVisible());
    // Asked for again, because the Groups entry and its submenu are made anew for each opening and
    // the earlier pointer no longer holds.
    groups = actionNamed(menu, "Groups");
    // The list made for the last opening went with it.
    QCOMPARE(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
    QVERIFY(actionNamed(groups->menu(), "Frame")->isChecked());
    // The entry is checked, so triggering it unchecks it and takes the parameter out of the group.
    actionNamed(groups->menu(), "Frame")->trigger();
    menu->hide();
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Panel"));
    // Three steps: into Frame, into Panel, out of Frame. The refused Shelf left none.
    QCOMPARE(journal.undoCount(), std::size_t(3));
    std::vector<ZrRefusedItem> refused;
    QCOMPARE(journal.undo(refused), Zrk::statusOk);
    // Undo joins the group again and so puts Frame at the end; the cell lists groups in the order
    // they were joined.
    QCOMPARE(session.cellText(width, ParameterTableModel::kGroupsColumn), QString("Panel, Frame"));
    // The reactor is a local that goes before width does, so width must not keep its address.
    width->removeReactor(&reactor);
}

// Cells as a spreadsheet copies them: read-only cells and rows past the end
// take nothing; a refused cell is marked and reported, the others are set.
void PaletteWidgetTest::pasteTabSeparatedCells() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ZrParameter* height = session.add(L"height", L"80");
    ZrParameter* depth = session.add(L"depth", L"10");
    ParameterTableView* view = session.view();
    ErrorTaskDialog* dialog = session.palette.errorDialog();

    // Two rows of two cells at height's expression: the values are read-only.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(height, ParameterTableModel::kExpressionColumn));
    // Filled from the current cell to the right and down: 90 and "width / 2" meet the expressions
    // of height and depth, and each 999 meets a value, which takes nothing.
    QApplication::clipboard()->setText("90\t999\nwidth / 2\t999\n");
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(session.cellText(height, ParameterTableModel::kExpressionColumn), QString("90"));
    QCOMPARE(session.cellText(depth, ParameterTableModel::kExpressionColumn), QString("width / 2"));
    // width is 120, so its half is 60; the pasted text is evaluated just as typed text is.
    QCOMPARE(session.cellText(depth, ParameterTableModel::kValueColumn), QString("60.0000"));
    QCOMPARE(session.cellText(width, ParameterTableModel::kExpressionColumn), QString("120"));
    // Cells passed over because they are read-only are not refusals and are not reported.
    QVERIFY(!dialog->isVisible());

    // Whole rows with Windows line ends, one cell refused, one row too many.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kNameColumn));
    // Four lines meet three rows. The last has no row to go to and adds no parameter, which the
    // count of three below confirms.
    QApplication::clipboard()->setText("span\t200\r\n2wide\t70\r\nlength\t5\r\nextra\t1\r\n");
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(width->getName().toUtf8(), std::string("span"));
    QCOMPARE(width->getExpression().toUtf8(), std::string("200"));
    QCOMPARE(height->getName().toUtf8(), std::string("height"));
    // The refused name does not stop its line: height keeps its name and still takes the 70 beside
    // it.
    QCOMPARE(height->getExpression().toUtf8(), std::string("70"));
    QCOMPARE(depth->getName().toUtf8(), std::string("length"));
    QCOMPARE(depth->getExpression().toUtf8(), std::string("5"));
    QCOMPARE(session.collection().getParameters().length(), 3);
    QVERIFY(dialog->isVisible());
    // Three rows of two cells make six. The line past the end is not counted, and "2wide" is the
    // one refusal.
    QCOMPARE(dialog->instruction(), QString("1 of 6 cells were not pasted."));
    // The report names the parameter and the column ahead of the reason, since a paste can touch
    // many cells.
    QVERIFY2(dialog->content().startsWith("height, Name: \"2wide\" is not a name"),
             qPrintable(dialog->content()));

    // Nothing goes into a row's read-only cells, even when all are.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kValueColumn));
    // Starting at Value, the two texts meet Value and Groups. Neither takes pasted text, so the
    // expression and the groups stay as they were.
    QApplication::clipboard()->setText("1\tFrame\n");
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(width->getExpression().toUtf8(), std::string("200"));
    QVERIFY(width->groupNameIndexes().isEmpty());
}

// Sorted by name, a pasted name moves its row; the next line still goes to the
// row that was under it when the user pasted.
void PaletteWidgetTest::aPasteLandsWhereTheUserLookedWhenRowsMove() {
    SampleSession session;
    // The pasted names begin with z and sort after b3, so the first one sends its row to the
    // bottom.
    ZrParameter* b1 = session.add(L"b1", L"1");
    ZrParameter* b2 = session.add(L"b2", L"2");
    ZrParameter* b3 = session.add(L"b3", L"3");
    ParameterTableView* view = session.view();
    view->sortByColumn(ParameterTableModel::kNameColumn, Qt::AscendingOrder);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(b1, ParameterTableModel::kNameColumn));

    // After the first line the order is b2, b3, z1. Counting rows again at that point would put z2
    // into b3; the second line has to go to b2.
    QApplication::clipboard()->setText("z1\nz2\n");
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(b1->getName().toUtf8(), std::string("z1"));
    QCOMPARE(b2->getName().toUtf8(), std::string("z2"));
    QCOMPARE(b3->getName().toUtf8(), std::string("b3"));
    // b3 was not pasted over and is now on top, with the two renamed rows below it in order.
    QCOMPARE(session.shownNames(), QStringList({"b3", "z1", "z2"}));
}

// Names of the other parameters and the functions complete the word being
// typed; a function comes with its parenthesis.
void PaletteWidgetTest::theExpressionEditorCompletesNamesAndFunctions() {
    SampleSession session;
    session.add(L"width", L"120");
    session.add(L"wall", L"3");
    ZrParameter* depth = session.add(L"depth", L"10");
    auto* editor =
        qobject_cast<QLineEdit*>(session.openEditor(depth, ParameterTableModel::kExpressionColumn));
    QVERIFY(editor && editor->completer());
    QCompleter* completer = editor->completer();
    QAbstractItemView* popup = completer->popup();
    // Reads what the completer offers for the text so far, in the order of the popup, not the
    // whole list it draws from.
    auto offered = [&] {
        QStringList texts;
        for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
            texts << completer->completionModel()->index(row, 0).data().toString();
        return texts;
    };

    // The parameter's own name is not offered: an expression may not name itself.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "dep");
    // "dep" begins depth and nothing else, so with the own name left out there is nothing to offer
    // and the popup stays shut.
    QVERIFY(!popup->isVisible());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "2 * w");
    QTRY_VERIFY(popup->isVisible());
    // The w at the end is what is completed, not the whole text, and the names come in
    // alphabetical order although width was added first.
    QCOMPARE(offered(), QStringList({"wall", "width"}));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // The chosen name takes the place of the word alone; what stands before it is kept.
    QCOMPARE(editor->text(), QString("2 * wall"));

    QTest::keyClicks(editor, " + sq");
    QTRY_VERIFY(popup->isVisible());
    // Offered with both parentheses, to be seen as a function, but put in with the opening one
    // alone, so that the argument can be typed right after it.
    QCOMPARE(offered(), QStringList({"sqrt()"}));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(editor->text(), QString("2 * wall + sqrt("));
    QTest::keyClicks(editor, "4)");
    // Nothing is offered after a number.
    QVERIFY(!popup->isVisible());
    session.commit(editor);
    QCOMPARE(depth->getExpression().toUtf8(), std::string("2 * wall + sqrt(4)"));
    // wall is 3 and the root of 4 is 2, so 2 * 3 + 2 gives 8.
    QCOMPARE(session.cellText(depth, ParameterTableModel::kValueColumn), QString("8.0000"));

    // In the middle of the text the word is replaced there and the cursor stays by it.
    editor =
        qobject_cast<QLineEdit*>(session.openEditor(depth, ParameterTableModel::kExpressionColumn));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "w + 1");
    // The cursor stands after the 1, where no name is being typed, although the text has a w
    // further left.
    QVERIFY(!editor->completer()->popup()->isVisible());
    // Puts the cursor right behind the w, so the next key makes the word "wi", which fits width
    // and not wall.
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_I);
    // The editor is a new one with its own completer, so the popup is asked for again.
    popup = editor->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(editor->text(), QString("width + 1"));
    // Right behind "width", which has five letters, and not at the end of the line, so that typing
    // goes on where it was.
    QCOMPARE(editor->cursorPosition(), 5);
    QTest::keyClick(editor, Qt::Key_Escape);
}

// In row selection the current cell is framed, in a colour that stands out
// of the highlight, so that F2 edits the cell the user sees.
void PaletteWidgetTest::theCurrentCellIsFramedInTheSelectedRow() {
    SampleSession session;
    ZrParameter* width = session.add(L"width", L"120");
    ParameterTableView* view = session.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(width, ParameterTableModel::kNameColumn));
    // Moves the current cell from the name to the expression while the whole row stays selected,
    // so the two states can be told apart.
    QTest::keyClick(view, Qt::Key_Right);
    const QModelIndex expression = session.cell(width, ParameterTableModel::kExpressionColumn);
    QCOMPARE(view->currentIndex(), expression);
    QVERIFY(view->selectionModel()->isRowSelected(expression.row()));

    // One picture serves the three cells compared below, so they are all from the same moment.
    const QImage shot = view->viewport()->grab().toImage();
    auto edge = [&](int column) {
        const QRect cell = view->visualRect(session.cell(width, column));
        // One pixel in from the left edge, at half height, where a frame is drawn and the text
        // does not reach.
        return shot.pixelColor(cell.left() + 1, cell.center().y());
    };
    const QColor frame = edge(ParameterTableModel::kExpressionColumn);
    // Qt has one set of colours for the active window and one for the others. Either will do, so
    // the test does not depend on the window having the focus.
    QVERIFY2(frame == view->palette().color(QPalette::Active, QPalette::HighlightedText) ||
                 frame == view->palette().color(QPalette::Inactive, QPalette::HighlightedText),
             qPrintable(frame.name()));
    // The neighbours on both sides are in the same selected row and have no frame.
    QVERIFY(edge(ParameterTableModel::kNameColumn) != frame);
    QVERIFY(edge(ParameterTableModel::kValueColumn) != frame);

    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = session.palette.widget()->delegate()->currentEditor();
    QVERIFY(editor);
    // The editor opens over the framed cell, which is the point of framing it.
    QCOMPARE(editor->geometry().center().x(), view->visualRect(expression).center().x());
    QTest::keyClick(editor, Qt::Key_Escape);
}

// A choice cell shows an arrow; one click on it opens the list, as wide as its
// longest value, and the drop-down keeps the height its style needs.
void PaletteWidgetTest::choiceCellsShowAnArrowThatOpensTheList_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    // A style whose drop-down lists are as wide as the box unless told otherwise.
    QTest::newRow("windows") << "windows";
}

void PaletteWidgetTest::choiceCellsShowAnArrowThatOpensTheList() {
    QFETCH(QString, style);
    // The style belongs to the whole application, so its name is kept for the tests that follow.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    // Declared before the session, so the style is put back after the palette's widgets are gone,
    // and also when a check fails early.
    const struct Restore {
        QString style;
        ~Restore() { QApplication::setStyle(style); }
    } restore{before};
    SampleSession session;
    ZrParameter* panel = session.add(L"panel", L"12");
    const QString longest = "Brushed stainless steel";
    // The longest value stands second, one step down from Matt, so the choice made at the end is
    // also the one that does not fit.
    const FinishChoices choices(session, panel, {L"Matt", L"Brushed stainless steel", L"Satin"});
    ZrTest::TestProperty* finish = choices.property;
    const int column = FinishChoices::kColumn;
    const int note = ParameterTableModel::kFixedColumns;
    ParameterTableView* view = session.view();
    session.palette.dock()->resize(1200, 300);
    // A cell narrower than its longest choice, which the list must not be.
    view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
    view->setColumnWidth(column, 60);
    view->setColumnWidth(note, 60);
    // Makes a third cell of the row current, so that the frame around the current cell is not
    // counted as ink in either of the two compared.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      session.cellCenter(panel, ParameterTableModel::kExpressionColumn));
    view->scrollTo(session.cell(panel, column));
    // A cell partly out of sight would have no arrow in the picture and could not be clicked.
    QVERIFY(view->viewport()->rect().contains(view->visualRect(session.cell(panel, column))));

    // Drawn where the arrow goes: something on the choice cell, nothing on the note.
    const QImage shot = view->viewport()->grab().toImage();
    // Counts the different colours where an arrow would be, three pixels in so that grid lines are
    // left out. Plain background gives 1 and anything drawn on it gives more.
    auto inks = [&](int at) {
        const QRect arrow = ParameterDelegate::arrowRect(view->visualRect(session.cell(panel, at)));
        QSet<QRgb> colours;
        for (int y = arrow.top() + 3; y < arrow.bottom() - 3; ++y)
            for (int x = arrow.left() + 3; x < arrow.right() - 3; ++x)
                colours.insert(shot.pixel(x, y));
        return colours.size();
    };
    QVERIFY(inks(column) > 1);
    QCOMPARE(inks(note), 1);

    const QRect cell = view->visualRect(session.cell(panel, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      ParameterDelegate::arrowRect(cell).center());
    // The list opens from one click on the arrow, and the editor may come a little after it, so it
    // is waited for before its pointer is taken.
    QTRY_VERIFY(qobject_cast<QComboBox*>(session.palette.widget()->delegate()->currentEditor()));
    auto* box = qobject_cast<QComboBox*>(session.palette.widget()->delegate()->currentEditor());
    QTRY_VERIFY(box->view()->isVisible());
    // The box is narrower than the longest value while the list is wider than it, so the list did
    // not take its width from the box.
    QVERIFY(box->width() < box->fontMetrics().horizontalAdvance(longest));
    QVERIFY(box->view()->width() > box->fontMetrics().horizontalAdvance(longest));
    // A combo box squeezed into the height of a row would cut its own text, so it may stand taller
    // than the row.
    QVERIFY(box->height() >= box->sizeHint().height());

    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(session.palette.widget()->delegate()->currentEditor() == nullptr);
    QCOMPARE(finish->value().textValue().toUtf8(), longest.toStdString());
}

void PaletteWidgetTest::theNameColumnStaysWhenScrollingSideways() {
    SampleSession session;
    std::vector<ZrParameter*> added;
    // Thirty rows, p0 to p29, more than fit in 300 pixels, so the table scrolls down as well as
    // sideways.
    for (int i = 0; i < 30; ++i)
        added.push_back(session.add(std::to_wstring(i).insert(0, L"p").c_str(), L"1"));
    session.palette.dock()->resize(320, 300);
    ParameterTableView* view = session.view();
    auto* frozen = view->findChild<FrozenColumnView*>();
    QVERIFY(frozen);
    QScrollBar* sideways = view->horizontalScrollBar();
    // The scroll range follows the new size after a turn of the event loop.
    QTRY_VERIFY(sideways->maximum() > 0);
    QVERIFY(!frozen->isVisible()); // the table's own Name column is in sight

    sideways->setValue(sideways->maximum());
    const QModelIndex first = session.cell(added[0], ParameterTableModel::kNameColumn);
    // The right edge is left of the viewport, so the table's own name cell is wholly out of sight
    // and the frozen one has to stand in for it.
    QVERIFY(view->visualRect(first).right() < 0);
    QVERIFY(frozen->isVisible());
    // The frozen view lies inside the table's frame at its left edge and is as wide as the column
    // it stands for.
    QCOMPARE(frozen->geometry().left(), view->frameWidth());
    QCOMPARE(frozen->width(), view->columnWidth(ParameterTableModel::kNameColumn));
    QVERIFY(frozen->viewport()->rect().contains(frozen->visualRect(first).center()));
    // It is a second view of the same columns, so the others have to be hidden in it, or they
    // would take part in its scrolling and clicks.
    for (int column = 1; column < session.model().columnCount(); ++column)
        QVERIFY(frozen->isColumnHidden(column));

    // Rows stay side by side when either scrolls down.
    view->verticalScrollBar()->setValue(5);
    // Position and first row are both compared, so a difference in row height between the two
    // views would show as well.
    QCOMPARE(frozen->verticalScrollBar()->value(), 5);
    QCOMPARE(frozen->rowAt(0), view->rowAt(0));

    // Its header sorts the table by name, both ways.
    QHeaderView* header = frozen->horizontalHeader();
    const QPoint nameHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);
    // The first click's order is noted and not assumed; the second click must turn it round.
    const Qt::SortOrder once = view->horizontalHeader()->sortIndicatorOrder();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    QVERIFY(view->horizontalHeader()->sortIndicatorOrder() != once);
    // After two clicks the order is the opposite of once. Names sort as text, so p9 is the last of
    // p0 to p29 and tops the list when descending.
    QCOMPARE(session.model().index(0, 0).data().toString(),
             once == Qt::AscendingOrder ? QString("p9") : QString("p0"));
    // Section -1 means no sorting, which puts the rows back in the collection's order.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // A click makes the row current without scrolling back; a double click edits
    // the name in the table, scrolled back to show it.
    const QModelIndex seventh = session.cell(added[7], ParameterTableModel::kNameColumn);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(seventh).center());
    QCOMPARE(view->currentIndex().row(), seventh.row());
    // Making the row current would normally scroll its cell into view; here the table stays where
    // the user put it.
    QCOMPARE(sideways->value(), sideways->maximum());
    QTest::mouseDClick(frozen->viewport(), Qt::LeftButton, {},
                       frozen->visualRect(seventh).center());
    QWidget* editor = session.palette.widget()->delegate()->currentEditor();
    QVERIFY(editor);
    // The editor belongs to the table and not to the frozen view, so the one delegate and its
    // refusal label serve both.
    QCOMPARE(editor->parentWidget(), view->viewport());
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QString("p7"));
    // The table is back at its left end, its own Name column is in sight and the frozen one steps
    // aside.
    QCOMPARE(sideways->value(), 0);
    QVERIFY(!frozen->isVisible());

    // Arrowing left from the last column never leaves the current cell under it.
    view->cancelEdit();
    // Starting from the last column scrolls the table to the right, so the frozen column is
    // showing when the arrow keys begin.
    const int last = session.model().columnCount() - 1;
    view->setCurrentIndex(session.cell(added[7], last));
    QTRY_VERIFY(frozen->isVisible());
    for (int column = last - 1; column >= 1; --column) {
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(view->currentIndex().column(), column);
        // A cell is hidden when its left edge lies under the frozen column, which Qt's own
        // scrolling knows nothing of. Once the table is scrolled back the frozen column is gone
        // and there is nothing to check.
        if (frozen->isVisible())
            QVERIFY2(view->visualRect(view->currentIndex()).left() >= frozen->width(),
                     qPrintable(QString("column %1").arg(column)));
    }
}

void PaletteWidgetTest::theRoomGoesToTheLastColumnOfTypedText() {
    SampleSession session;
    ZrParameter* noted = session.add(L"noted", L"1");
    const int note = ParameterTableModel::kFixedColumns;
    const int origin = note + 1;
    // Fixes which columns the two numbers stand for: Note takes typed text, Origin does not.
    QCOMPARE(session.model().headerData(note, Qt::Horizontal).toString(), QString("Note"));
    QCOMPARE(session.model().headerData(origin, Qt::Horizontal).toString(), QString("Origin"));
    const QString text = QStringLiteral("a note long enough to be cut at the width it starts with");
    // Set through the model, as an edit is, so the column still has its starting width when the
    // text comes in.
    QVERIFY(session.model().setData(session.cell(noted, note), text));
    session.add(L"large", L"123456789000");
    // The palette fits its columns to what they now hold, the long note and the large value
    // included.
    session.palette.refresh(true);
    // Far wider than the columns need, so there is spare room for one of them to take.
    session.palette.dock()->resize(2400, 300);
    ParameterTableView* view = session.view();
    // The columns fill the viewport exactly: no gap at the right and nothing to scroll to.
    QTRY_COMPARE(view->horizontalHeader()->length(), view->viewport()->width());

    // Origin is read-only: as wide as what it shows, and no wider.
    QCOMPARE(view->columnWidth(origin),
             std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(origin),
                      view->horizontalHeader()->sectionSizeHint(origin)));
    // The note has its whole text in sight, so the spare room went to it and not to Origin behind
    // it.
    QVERIFY(view->columnWidth(note) > view->fontMetrics().horizontalAdvance(text));
    // Values are shown whole.
    const int value = ParameterTableModel::kValueColumn;
    // The cast is there because sizeHintForColumn() is public in QAbstractItemView and protected
    // in QTableView.
    QVERIFY(view->columnWidth(value) >=
            static_cast<QAbstractItemView*>(view)->sizeHintForColumn(value));
}

void PaletteWidgetTest::aFloatingPaletteOpensUsefulAndDocksBackAtItsHeight() {
    SampleSession session;
    session.add(L"width", L"120");
    QDockWidget* dock = session.palette.dock();
    // Declared after the session and so destroyed first. While the dock is in it, the window is
    // its parent and would delete it.
    QMainWindow window;
    window.setCentralWidget(new QLabel("drawing"));
    window.addDockWidget(Qt::TopDockWidgetArea, dock);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A height of the test's own choosing, so that finding it again later cannot be chance.
    window.resizeDocks({dock}, {260}, Qt::Vertical);
    QTRY_COMPARE(dock->height(), 260);

    auto* keeper = dock->findChild<DockSizeKeeper*>();
    QVERIFY(keeper);
    dock->setFloating(true);
    // The least size at which the floating palette counts as useful; it may open larger but not
    // smaller.
    const QSize useful = keeper->usefulSize();
    QTRY_VERIFY(dock->width() >= useful.width() && dock->height() >= useful.height());
    // The floating palette is made 200 pixels taller than its useful height, so docking it with
    // its floating height would be noticed.
    dock->resize(useful.width(), useful.height() + 200);

    dock->setFloating(false);
    // The docked height comes back, not the floating one, once the window has laid itself out
    // again.
    QTRY_COMPARE(dock->height(), 260);
    // Takes the dock out of the window and, on the next line, from under its parent, so that the
    // window's destructor leaves it to the palette.
    window.removeDockWidget(dock);
    dock->setParent(nullptr);
}

// A group's long name must not widen the palette beyond what a host gives it
// (the layout then cuts what does not fit): the group box gives way, and at
// the narrowest the check box's label is whole.
void PaletteWidgetTest::notInGroupIsNeverCut() {
    SampleSession session;
    const QString name = QStringLiteral("a group whose name is longer than the palette is wide");
    // The wide string is a temporary that lives to the end of this statement, long enough for the
    // group to be added.
    session.addGroup(name.toStdWString().c_str());
    // A palette widget by itself on the session's model, without a dock, so that its width is set
    // by the test alone.
    PaletteWidget window(&session.model());
    // The name does not count towards the least width: the widget can be made narrower than the
    // text of its own group.
    QVERIFY(window.minimumSizeHint().width() < window.fontMetrics().horizontalAdvance(name));
    // The narrowest the layout allows, where the group box and the check box compete for room
    // most.
    window.setFixedWidth(window.minimumSizeHint().width());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCheckBox* invert = window.invertBox();
    // The check box keeps the full width it asks for, so its label is whole and the group box is
    // the one that gave way.
    QCOMPARE(invert->width(), invert->sizeHint().width());
    // Wholly inside its parent and to the right of the group box: a full width would be no help if
    // it ran past the edge or under its neighbour.
    QVERIFY(invert->geometry().right() < invert->parentWidget()->width());
    QVERIFY(window.groupBox()->geometry().right() < invert->geometry().left());
}

QTEST_MAIN(PaletteWidgetTest)
#include "tst_palette_widget.moc"
