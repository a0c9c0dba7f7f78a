// PaletteWidget.h - the contents of the parameters palette window.
//
// A collection selector while more than one collection is registered, a row
// of filter controls (the group to show, and whether to show the
// parameters outside it instead), a name search field, and the table of
// parameters with its editors and context menu, whose Name column stays in
// sight when it scrolls sideways, and the count of rows shown beside the
// button that adds a parameter (Insert). The context menu adds a parameter,
// lists the parameter's groups with check marks and deletes it; Ctrl+V pastes
// tab-separated cells at the current cell. The room the columns leave goes to
// the last column of typed text; read-only property columns are as wide as
// what they show.
// The current row's parameter is highlighted in the drawing while it is
// current, and stays current across a new filter or search while it is shown.
#pragma once

#include "CellPaste.h"

#include <zrparameter/ZrParameters.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>

class GroupFilterBox;
class ParameterDelegate;
class ParameterFilterModel;
class ParameterTableView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

class PaletteWidget : public QWidget {
    Q_OBJECT

public:
    explicit PaletteWidget(ParameterFilterModel* model, QWidget* parent = nullptr);
    ~PaletteWidget() override;

    ParameterTableView* view() const { return mpView; }
    ParameterDelegate* delegate() const { return mpDelegate; }
    GroupFilterBox* groupBox() const { return mpGroupBox; }
    QCheckBox* invertBox() const { return mpInvertBox; }
    QLineEdit* searchField() const { return mpSearchField; }
    // The collection selector, shown while more than one collection is registered.
    QComboBox* collectionBox() const { return mpCollectionBox; }
    QMenu* contextMenu() const { return mpMenu; }
    // "n of m shown": the rows shown and the shown collection's parameters, as of
    // the last pass of the event loop.
    QLabel* countLabel() const { return mpCount; }
    // "Add parameter", in the context menu and on the button, with its shortcut.
    QAction* addParameterAction() const { return mpAddAction; }
    // A refusal that arrives while an open editor hands its edit over, or while
    // a paste runs, is theirs to show: true when one of them took it.
    bool takeRefusal(const QString& message, const QString& detail);
    // Makes the parameter's row current and opens its Name cell's editor.
    void editName(const ZrParameter* parameter);

    // Lists the groups of the model's group collection again, keeping the chosen
    // one; true when the chosen group is gone and the box fell back to all parameters.
    bool repopulateGroups();
    // The chosen group; false when all parameters are shown.
    bool chosenGroup(short& index, QString& name) const;
    bool isInverted() const;
    // Shows a filter chosen elsewhere; a negative index shows all parameters.
    // False when the box lists no group of that index and shows all parameters.
    bool showFilter(short index, bool inverted);
    void setFilterControlsHidden(bool hidden);
    bool filterControlsHidden() const;
    void selectParameter(const ZrParameter* parameter);
    // Lists the registered collections in the selector, `shown` chosen.
    void showCollections(const ZrArray<ZrParameterCollection*>& collections,
                         const ZrParameterCollection* shown);

signals:
    void collectionChosen(ZrParameterCollection* collection);
    // The user chose a group or flipped the invert box.
    void filterChosen();
    void deleteRequested(ZrParameter* parameter);
    void addRequested();
    // Some cells of a paste were refused; the others were set.
    void pasteRefused(const QString& message, const QString& detail);

private:
    void applyColumnWidths();
    void fitValues(int first, int last);
    void showCount();
    void followCurrentRow(const QModelIndex& current);
    void dropHighlight();
    void clearMenu();
    void showContextMenu(int row, const QPoint& globalPosition);
    void showGroupsMenu(int row, const QPoint& globalPosition);
    void paste();

    QPointer<ParameterFilterModel> mpModel;
    QWidget* mpCollectionRow;
    QComboBox* mpCollectionBox;
    QWidget* mpFilterRow;
    GroupFilterBox* mpGroupBox;
    QCheckBox* mpInvertBox;
    QLineEdit* mpSearchField;
    ParameterTableView* mpView;
    ParameterDelegate* mpDelegate;
    QMenu* mpMenu;
    QLabel* mpCount;
    QAction* mpAddAction;
    CellPaste mPaste;
    QTimer mCountTimer;
    ZrParameter* mpHighlighted = nullptr;
    ZrParameter* mpKeptCurrent = nullptr; // across a reset of the rows
};
