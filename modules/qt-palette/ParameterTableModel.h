// ParameterTableModel.h - the palette's table model over the framework's parameters.
//
// One row per parameter of the shown collection, in the collection's order; the
// columns are Name, Expression, Value and Groups, then those that the collection
// and its property enablers supply. Cells read the parameters themselves (the
// name is converted once per change of its parameter, for the search to read
// among many thousand rows), and edits go to the parameters' own setters, so
// every change runs the framework's change protocol and comes back as a palette
// call. A single change touches one row, an addition or deletion inserts or
// removes its rows, and only a rebuild resets the model. Locks nest: while one
// is held, changes and additions wait and are applied together when the last
// lock is released; deletions are applied at once, since their objects are
// about to go, and so is a switch to another collection, whose rows would
// otherwise outlive their parameters. Which rows are shown is the business of
// ParameterFilterModel, which sits between this model and the view.
#pragma once

#include "CollectionWatcher.h"

#include <zrparameter/ZrParameters.h>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ParameterTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column : int {
        kNameColumn,
        kExpressionColumn,
        kValueColumn,
        kGroupsColumn,
        kFixedColumns
    };
    enum Role : int {
        // setData with this role sets a cell to entry `value` (an int) of its value set.
        kChoiceRole = Qt::UserRole + 1,
        // The texts of the values the cell offers (a QStringList); empty when it offers none.
        kChoicesRole,
        // Whether the cell is marked invalid (a bool).
        kInvalidRole,
    };

    explicit ParameterTableModel(QObject* parent = nullptr);
    ~ParameterTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Shows `collection` (null: nothing), rebuilding the rows and columns from it
    // at once, held or not.
    void setCollection(ZrParameterCollection* collection);
    ZrParameterCollection* collection() const { return mWatcher.collection(); }
    void setGroups(ZrParameterGroupCollection* groups);
    ZrParameterGroupCollection* groups() const { return mpGroups; }

    // Takes a parameter of the shown collection; one already known changes nothing.
    void addParameter(ZrParameter* parameter);
    // Redraws the parameter's row and clears its invalid marks.
    void updateParameter(const ZrParameter* parameter);
    void removeParameters(const ZrArray<ZrParameter*>& parameters);
    // Reads the parameters and columns afresh.
    void rebuild();

    // Each true takes a lock and each false gives one back; a false without a lock
    // is ignored.
    void setUpdateLock(bool lock);
    void setFilterLock(bool lock);
    bool isHeld() const { return mUpdateLocks > 0 || mFilterLocks > 0; }

    ZrParameter* parameterAt(int row) const;
    // The parameter's name as of its last change, which is what the Name cell
    // shows and the search reads; valid rows only.
    const QString& nameAt(int row) const { return mAll[static_cast<std::size_t>(row)].name; }
    int rowOf(const ZrParameter* parameter) const;
    // Whether the model holds `parameter`, as a row or waiting for one; only the
    // pointer is compared.
    bool holds(const ZrParameter* parameter) const { return mAllIndex.count(parameter) != 0; }
    // Whether the column takes typed text: Name, Expression and the property
    // columns that are not read-only.
    bool isFreeTextColumn(int column) const;
    // The width in characters the column asks for; 0 leaves it to the view.
    int preferredWidth(int column) const;

    // Marks the cell whose edit is running through the framework; nothing when
    // no edit is running.
    void markEditedCellInvalid();
    // The reason for the cell marked just before; nothing when none was.
    void describeRefusal(const QString& message);
    // The name of the parameter whose edit is running; empty when none is.
    QString editedParameterName() const;

signals:
    // The palette refused an edit itself (a text that is no value of the cell's type).
    void editRefused(Zrk::ErrorStatus status, const QString& message, const QString& detail);

private:
    struct Cell {
        const ZrParameter* parameter = nullptr;
        int column = -1;
    };
    // Converted once, when the parameter arrives and after each of its changes.
    struct Row {
        explicit Row(ZrParameter* shown);
        ZrParameter* parameter;
        QString name;
    };

    int shownCount() const { return static_cast<int>(mAll.size()) - mWaitingAdditions; }
    bool isInvalid(const ZrParameter* parameter, int column) const;
    void takeLock(int& locks, bool lock);
    void reload();
    void release();
    void drop(const std::unordered_set<const ZrParameter*>& doomed, int from, int to = -1);
    const ZrColumnHeaderProperty* propertyColumn(int column) const;
    ZrParameterValueSetList* valueSet(const QModelIndex& index) const;
    QStringList choices(const QModelIndex& index) const;
    QVariant cellText(int row, int column) const;
    static QString valueText(ZrParameter* parameter);
    QString groupNames(const ZrParameter* parameter) const;
    static QString aboutText(const ZrParameter* parameter);
    bool setCell(ZrParameter* parameter, int column, const QVariant& value, int role);

    CollectionWatcher mWatcher;
    ZrParameterGroupCollection* mpGroups = nullptr;
    ZrArray<ZrColumnHeaderProperty> mColumns;

    std::vector<Row> mAll; // the shown collection's parameters, in its order
    std::unordered_map<const ZrParameter*, int> mAllIndex;
    // Parameters announced for deletion that the collection may still list: it
    // drops them only after the palette's lock ends, and a rebuild then must
    // not read them back. Kept until a rebuild finds them unlisted or another
    // collection is shown.
    std::unordered_set<const ZrParameter*> mDeleting;

    int mUpdateLocks = 0;
    int mFilterLocks = 0;
    bool mReloadWaiting = false;
    bool mGroupsWaiting = false;
    int mWaitingAdditions = 0; // the last entries of mAll, not yet offered as rows
    std::unordered_set<const ZrParameter*> mWaitingUpdates;

    Cell mEditedCell;
    Cell mLastMarked;
    std::map<const ZrParameter*, std::map<int, QString>> mInvalid;
};
