// ParameterTableModel.h - the palette's table model over the framework's parameters.
//
// One row per parameter of the shown collection that passes the current filter
// and search pattern; the columns are Name, Expression, Value and Groups, then
// those that the collection and its property enablers supply. Cells read the
// parameters themselves and edits go to the parameters' own setters, so every
// change runs the framework's change protocol and comes back as a palette call.
// A single change touches one row. While a lock is held, changes and additions
// wait and are applied together when the last lock is released; deletions are
// applied at once, since their objects are about to go.
//
// The model watches the shown collection itself, so that its rows follow
// additions and deletions whether or not the palette window is there.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ParameterTableModel : public QAbstractTableModel, private ZrParameterCollectionReactor {
    Q_OBJECT

public:
    enum Column : int {
        kNameColumn,
        kExpressionColumn,
        kValueColumn,
        kGroupsColumn,
        kFixedColumns
    };
    // setData with this role sets a cell to entry `value` (an int) of its value set.
    static constexpr int kChoiceRole = Qt::UserRole + 1;

    explicit ParameterTableModel(QObject* parent = nullptr);
    ~ParameterTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Shows `collection` (null: nothing), rebuilding the rows and columns from it.
    void setCollection(ZrParameterCollection* collection);
    ZrParameterCollection* collection() const { return mpCollection; }
    void setGroups(ZrParameterGroupCollection* groups);
    ZrParameterGroupCollection* groups() const { return mpGroups; }
    // Not owned; the caller keeps it alive while it is set.
    void setFilter(ZrParameterFilter* filter);
    ZrParameterFilter* filter() const { return mpFilter; }
    // Rows whose name contains `pattern`, in any case; empty shows all.
    void setSearchPattern(const QString& pattern);
    const QString& searchPattern() const { return mSearchPattern; }

    // Takes a parameter of the shown collection; one already known changes nothing.
    void addParameter(ZrParameter* parameter);
    // Redraws the parameter's row, or inserts or removes it when it now passes
    // the filter or no longer does. Clears the parameter's invalid marks.
    void updateParameter(const ZrParameter* parameter);
    void removeParameters(const ZrArray<ZrParameter*>& parameters);
    // Reads the parameters, columns and filter afresh.
    void rebuild();

    void setUpdateLock(bool lock);
    void setFilterLock(bool lock);
    bool isHeld() const { return mUpdateLock || mFilterLock; }

    ZrParameter* parameterAt(int row) const;
    int rowOf(const ZrParameter* parameter) const;
    // Whether the model holds `parameter`, shown or not; only the pointer is compared.
    bool holds(const ZrParameter* parameter) const { return mAllIndex.count(parameter) != 0; }
    // All parameters of the shown collection that the model holds, shown or not.
    int parameterCount() const { return static_cast<int>(mAll.size()); }
    // The width in characters the column asks for; 0 leaves it to the view.
    int preferredWidth(int column) const;
    // The texts of the values the cell offers; empty when it offers none.
    QStringList choices(const QModelIndex& index) const;
    bool isInvalid(const QModelIndex& index) const;

    // Marks the cell whose edit is running through the framework; nothing when
    // no edit is running.
    void markEditedCellInvalid();
    // The reason for the cell marked just before; nothing when none was.
    void describeRefusal(const QString& message);

signals:
    // The palette refused an edit itself (a text that is no value of the cell's type).
    void editRefused(Zrk::ErrorStatus status, const QString& message, const QString& detail);

private:
    struct Cell {
        const ZrParameter* parameter = nullptr;
        int column = -1;
    };

    void parameterAdded(ZrParameter* parameter) override;
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override;

    bool passes(ZrParameter* parameter) const;
    bool filtering() const { return mpFilter || !mSearchPattern.isEmpty(); }
    void reload();
    void release();
    void compact(const std::vector<char>& doomed);
    void updateRow(int allIndex);
    const ZrColumnHeaderProperty* propertyColumn(int column) const;
    ZrParameterValueSetList* valueSet(const QModelIndex& index) const;
    QString groupNames(const ZrParameter* parameter) const;
    QString propertyText(const ZrParameter* parameter, const ZrColumnHeaderProperty& column) const;
    bool setCell(ZrParameter* parameter, int column, const QVariant& value, int role);

    ZrParameterCollection* mpCollection = nullptr;
    ZrParameterGroupCollection* mpGroups = nullptr;
    ZrParameterFilter* mpFilter = nullptr;
    QString mSearchPattern;
    ZrArray<ZrColumnHeaderProperty> mColumns;

    std::vector<ZrParameter*> mAll; // the shown collection's parameters, in its order
    std::unordered_map<const ZrParameter*, int> mAllIndex;
    std::vector<int> mRows; // positions in mAll of the shown rows, ascending

    bool mUpdateLock = false;
    bool mFilterLock = false;
    bool mReloadWaiting = false;
    bool mGroupsWaiting = false;
    int mWaitingAdditions = 0; // the last entries of mAll, not yet offered as rows
    std::unordered_set<const ZrParameter*> mWaitingUpdates;

    Cell mEditedCell;
    Cell mLastMarked;
    std::map<const ZrParameter*, std::map<int, QString>> mInvalid;
};
