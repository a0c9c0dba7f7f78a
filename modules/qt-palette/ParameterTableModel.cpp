// ParameterTableModel.cpp - the palette's table model over the framework's parameters.
#include "ParameterTableModel.h"

#include "QtText.h"

#include <algorithm>

namespace {

// Beyond this many separate runs of rows, one deletion redraws the table instead.
constexpr std::size_t kMaxRemovedRuns = 32;

// The value a property cell hands to setProperty: the parameter's own property
// checks and takes it, so this carrier accepts any value.
class CellValue : public ZrParameterProperty {
public:
    // The base takes only the name, so the value is assigned afterwards through the reference that
    // value() gives.
    CellValue(const ZrString& name, const ZrDbEvalVariant& newValue)
        : ZrParameterProperty(name.kwszPtr()) {
        value() = newValue;
    }
    // Copies the new value unchecked and leaves both string arguments untouched, so it has no way
    // to refuse.
    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString&,
                                ZrString&) override {
        value() = newProperty.value();
        return Zrk::statusOk;
    }
    void updateValue() override {}
};

// Property cells and choice lists both go through here, so a chosen entry reads the same in the
// list and in the cell. A null value becomes empty text, and text skips the framework's number
// formatting.
QString variantText(const ZrDbEvalVariant& value) {
    switch (value.getType()) {
    case ZrDb::kDwgNull:
        return QString();
    case ZrDb::kDwgText:
        return toQString(value.textValue());
    default:
        return toQString(ZrParameterUtil::evalVariantToString(value));
    }
}

} // namespace

// Additions and deletions that the watcher reports take the same path as direct calls to
// addParameter and removeParameters. Both callbacks capture this; the watcher is a member and goes
// with the model.
ParameterTableModel::ParameterTableModel(QObject* parent)
    : QAbstractTableModel(parent),
      mWatcher([this](ZrParameter* parameter) { addParameter(parameter); },
               [this](const ZrArray<ZrParameter*>& parameters) { removeParameters(parameters); }) {}

ParameterTableModel::~ParameterTableModel() = default;

ParameterTableModel::Row::Row(ZrParameter* shown)
    : parameter(shown), name(toQString(shown->getName())) {}

// A table has no child rows, so a valid parent gets 0. Additions waiting for a lock are left out
// of the count until release() announces them.
int ParameterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount();
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFixedColumns + mColumns.length();
}

// Entries at the end of mAll that still wait for their rows count as out of range: with 10 entries
// and 3 waiting, rows 0 to 6 give a parameter and row 7 gives null.
ZrParameter* ParameterTableModel::parameterAt(int row) const {
    return row >= 0 && row < shownCount() ? mAll[static_cast<std::size_t>(row)].parameter : nullptr;
}

// mAllIndex holds each parameter's position in mAll, which is also its row once shown, so no
// search is needed. An unknown parameter and one still waiting both give -1.
int ParameterTableModel::rowOf(const ZrParameter* parameter) const {
    const auto found = mAllIndex.find(parameter);
    return found != mAllIndex.end() && found->second < shownCount() ? found->second : -1;
}

// Null for the four fixed columns and past the end: column 4 is entry 0 of mColumns, column 2
// would be entry -2. The pointer leads into mColumns, so it must not be kept across a reload.
const ZrColumnHeaderProperty* ParameterTableModel::propertyColumn(int column) const {
    const int at = column - kFixedColumns;
    return at >= 0 && at < mColumns.length() ? &mColumns[at] : nullptr;
}

int ParameterTableModel::preferredWidth(int column) const {
    const ZrColumnHeaderProperty* property = propertyColumn(column);
    return property ? property->mWidth : 0;
}

// Speaks for the column as a whole; whether one parameter's cell can be edited is decided in
// flags().
bool ParameterTableModel::isFreeTextColumn(int column) const {
    if (column == kNameColumn || column == kExpressionColumn)
        return true;
    const ZrColumnHeaderProperty* property = propertyColumn(column);
    return property && !property->mReadOnly;
}

// Turns the parameter's group indexes into names by asking the group collection for the index of
// each name it lists. An index that no name matches stays visible as a number, such as "#3".
// Without a group collection the list of names is empty, so the inner loop never reaches the null
// pointer.
QString ParameterTableModel::groupNames(const ZrParameter* parameter) const {
    ZrArray<ZrString> names;
    if (mpGroups)
        mpGroups->getParameterGroups(names);
    QStringList shown;
    for (short index : parameter->groupNameIndexes()) {
        QString name = QStringLiteral("#%1").arg(index);
        for (const ZrString& candidate : names) {
            short known = -1;
            if (mpGroups->getGroupNameIndex(candidate, known) == Zrk::statusOk && known == index) {
                name = toQString(candidate);
                break;
            }
        }
        shown << name;
    }
    return shown.join(QStringLiteral(", "));
}

// What the plug-in says of the parameter itself, for the name's tooltip: its
// description, then its type name. Read when shown, since a description
// changes without telling anyone.
QString ParameterTableModel::aboutText(const ZrParameter* parameter) {
    ZrString description;
    ZrString typeName;
    parameter->getDescription(description);
    parameter->getTypeName(typeName);
    QStringList lines;
    if (!description.isEmpty())
        lines << toQString(description);
    if (!typeName.isEmpty())
        lines << tr("Type: %1").arg(toQString(typeName));
    return lines.join(QLatin1Char('\n'));
}

// A number reads at the host's precision and units; any other value as the parameter gives it.
QString ParameterTableModel::valueText(ZrParameter* parameter) {
    ZrString text;
    parameter->getValueString(text);
    // The text is converted only if the call succeeds and also sets the flag; otherwise it stays
    // as the parameter gave it.
    bool convertible = false;
    if (parameter->convertPrecision(convertible) && convertible)
        ZrParameterUtil::ConvertToCurrentPrecision(text, parameter->hasAngularUnits(), false);
    return toQString(text);
}

// Row and column must already be checked, as data() does: mAll is indexed directly and the default
// branch dereferences the property column.
QVariant ParameterTableModel::cellText(int row, int column) const {
    ZrParameter* parameter = mAll[static_cast<std::size_t>(row)].parameter;
    switch (column) {
    case kNameColumn:
        return nameAt(row);
    case kExpressionColumn:
        return toQString(parameter->getExpression());
    case kValueColumn:
        return valueText(parameter);
    case kGroupsColumn:
        return groupNames(parameter);
    default: {
        const ZrParameterProperty* property =
            parameter->getProperty(propertyColumn(column)->mName.kwszPtr());
        // A column can exist for properties that this parameter lacks; its cell is then empty, and
        // flags() keeps it from being edited.
        return property ? variantText(property->value()) : QString();
    }
    }
}

// The presence of an entry makes the mark, not its text: a cell counts as invalid even while its
// reason is still empty.
bool ParameterTableModel::isInvalid(const ZrParameter* parameter, int column) const {
    const auto marks = mInvalid.find(parameter);
    return marks != mInvalid.end() && marks->second.count(column);
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter || index.column() >= columnCount())
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(index.row(), column);
    case kChoicesRole:
        return choices(index);
    case kInvalidRole:
        return isInvalid(parameter, column);
    // The reason for a refused edit comes before the description of the parameter. The at()
    // lookups rely on isInvalid having just found both keys.
    case Qt::ToolTipRole:
        if (isInvalid(parameter, column))
            return plainToolTip(mInvalid.at(parameter).at(column));
        if (column == kNameColumn)
            return plainToolTip(aboutText(parameter));
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == kValueColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ParameterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Null for the fixed columns, so the uses of property below test it first.
    const ZrColumnHeaderProperty* property = propertyColumn(section);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case kNameColumn:
            return tr("Name");
        case kExpressionColumn:
            return tr("Expression");
        case kValueColumn:
            return tr("Value");
        case kGroupsColumn:
            return tr("Groups");
        default:
            return property ? toQString(property->mTitle) : QVariant();
        }
    }
    if (role == Qt::ToolTipRole) {
        // Editable columns fall through to an empty tooltip.
        if (section == kValueColumn || section == kGroupsColumn ||
            (property && property->mReadOnly))
            return tr("Read-only");
    }
    return QVariant();
}

// A property column is editable only if the column is not read-only and this very parameter has
// the property. setData and choices both rely on this answer, so a rule changed here changes them
// too.
Qt::ItemFlags ParameterTableModel::flags(const QModelIndex& index) const {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter)
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    bool editable = false;
    switch (index.column()) {
    case kNameColumn:
        editable = true;
        break;
    case kExpressionColumn:
        editable = !parameter->isExpressionReadOnly();
        break;
    case kValueColumn:
    case kGroupsColumn:
        break;
    default: {
        const ZrColumnHeaderProperty* property = propertyColumn(index.column());
        editable = property && !property->mReadOnly &&
                   parameter->getProperty(property->mName.kwszPtr()) != nullptr;
    }
    }
    return editable ? base | Qt::ItemIsEditable : base;
}

// Finds the list of values that the parameter offers for a cell; null means that it offers none.
ZrParameterValueSetList* ParameterTableModel::valueSet(const QModelIndex& index) const {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter)
        return nullptr;
    // Fixed columns are asked for by index, property columns by name with the index left at
    // kNamedProperty. Value and Groups match no branch and return null.
    ZrParameter::PropNameInfo info{ZrParameter::kNamedProperty, ZrString()};
    if (index.column() == kNameColumn)
        info.index = ZrParameter::kNameColumn;
    else if (index.column() == kExpressionColumn)
        info.index = ZrParameter::kExpressionColumn;
    else if (const ZrColumnHeaderProperty* property = propertyColumn(index.column()))
        info.name = property->mName;
    else
        return nullptr;
    ZrParameterValueSet* set = nullptr;
    if (parameter->getValueSet(info, set) != Zrk::statusOk)
        return nullptr;
    // A value set of another kind than a list has no entries to number, so it counts as no
    // choices, as does a null set.
    return dynamic_cast<ZrParameterValueSetList*>(set);
}

// The order follows the value set, because the position of a text here is the entry number that
// setData expects with kChoiceRole. A cell that cannot be edited offers nothing, even if its
// parameter has a value set.
QStringList ParameterTableModel::choices(const QModelIndex& index) const {
    QStringList texts;
    if (!(flags(index) & Qt::ItemIsEditable))
        return texts;
    if (const ZrParameterValueSetList* set = valueSet(index))
        for (const ZrDbEvalVariant& value : set->values())
            texts << variantText(value);
    return texts;
}

// Asks flags() again, so a call that does not come from an editor cannot change a read-only cell
// either.
bool ParameterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter || (role != Qt::EditRole && role != kChoiceRole) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    return setCell(parameter, index.column(), value, role);
}

// The model changes nothing itself: a change that the framework applies comes
// back as updateParameter, and one that changes nothing comes back as nothing.
bool ParameterTableModel::setCell(ZrParameter* parameter, int column, const QVariant& value,
                                  int role) {
    // Holds the picked value itself, so that a property gets it with its own type instead of a
    // text converted back.
    ZrDbEvalVariant chosen;
    if (role == kChoiceRole) {
        const ZrParameterValueSetList* set = valueSet(index(rowOf(parameter), column));
        // The entry is checked before mEditedCell is set, so a number out of range is turned down
        // without marking the cell.
        const int entry = value.toInt();
        if (!set || entry < 0 || entry >= set->values().length())
            return false;
        chosen = set->values()[entry];
    }
    const QString text = role == kChoiceRole ? variantText(chosen) : value.toString();
    // Names the running edit for markEditedCellInvalid and editedParameterName, which may be
    // called while a setter below is still at work.
    mEditedCell = Cell{parameter, column};
    // Clears the running edit on each way out, early returns included; a cell left behind would
    // receive the mark of a later, unrelated refusal.
    struct EditEnd {
        Cell& cell;
        ~EditEnd() { cell = Cell(); }
    } editEnd{mEditedCell};
    Zrk::ErrorStatus status = Zrk::statusOk;
    if (column == kNameColumn) {
        status = parameter->setName(toZrString(text));
    } else if (column == kExpressionColumn) {
        status = parameter->setExpression(toZrString(text));
    } else {
        const ZrColumnHeaderProperty* property = propertyColumn(column);
        const ZrParameterProperty* current =
            property ? parameter->getProperty(property->mName.kwszPtr()) : nullptr;
        if (!current)
            return false;
        // Starts from the current value because its type steers the conversion of the typed text.
        // A null value has no type to follow, so the text is stored as text.
        ZrDbEvalVariant newValue = current->value();
        if (role == kChoiceRole) {
            newValue = chosen;
        } else if (newValue.getType() == ZrDb::kDwgNull) {
            newValue = toZrString(text);
        } else if (ZrParameterUtil::stringToEvalVariant(toZrString(text), newValue) !=
                   Zrk::statusOk) {
            // The mark has to come first: describeRefusal attaches its message to the cell that
            // was marked last. The parameter's setter is not reached in this branch.
            markEditedCellInvalid();
            const QString message =
                tr("\"%1\" is not a value for %2.").arg(text, toQString(property->mTitle));
            describeRefusal(message);
            emit editRefused(Zrk::statusInvalidInput, message,
                             tr("The column takes values of the type it shows."));
            return false;
        }
        status = parameter->setProperty(CellValue(property->mName, newValue));
    }
    return status == Zrk::statusOk;
}

// Enters the mark with an empty reason, which describeRefusal can fill in afterwards; marking the
// same cell again empties an older reason. The cell is also remembered in mLastMarked, since the
// edit may be over by the time the reason arrives.
void ParameterTableModel::markEditedCellInvalid() {
    if (!mEditedCell.parameter)
        return;
    mInvalid[mEditedCell.parameter][mEditedCell.column] = QString();
    mLastMarked = mEditedCell;
    const int row = rowOf(mEditedCell.parameter);
    if (row >= 0 && !isHeld()) {
        const QModelIndex cell = index(row, mEditedCell.column);
        emit dataChanged(cell, cell, {kInvalidRole, Qt::ToolTipRole});
    }
}

void ParameterTableModel::describeRefusal(const QString& message) {
    // Taken as a copy because the member is cleared on the next line, which makes each mark good
    // for one description.
    const Cell marked = mLastMarked;
    mLastMarked = Cell(); // a later refusal without a mark describes no cell
    // The mark may be gone by now, since an update or a deletion of the parameter erases it; the
    // message is then dropped. With no cell marked the key is null, which is never entered in the
    // map.
    const auto marks = mInvalid.find(marked.parameter);
    if (marks == mInvalid.end())
        return;
    const auto cell = marks->second.find(marked.column);
    if (cell != marks->second.end())
        cell->second = message;
}

QString ParameterTableModel::editedParameterName() const {
    return mEditedCell.parameter ? toQString(mEditedCell.parameter->getName()) : QString();
}

void ParameterTableModel::setCollection(ZrParameterCollection* collection) {
    // Addresses freed elsewhere may be another collection's new parameters.
    if (collection != mWatcher.collection())
        mDeleting.clear();
    // Has to precede reload(), which reads the collection back from the watcher.
    mWatcher.watch(collection);
    beginResetModel();
    reload();
    endResetModel();
}

// The Groups texts are not stored, so a redraw of that one column is enough to show new names.
// Passing the same collection again redraws too, which release() uses for a change that waited.
void ParameterTableModel::setGroups(ZrParameterGroupCollection* groups) {
    mpGroups = groups;
    if (isHeld()) {
        mGroupsWaiting = true;
    } else if (shownCount() > 0) {
        emit dataChanged(index(0, kGroupsColumn), index(shownCount() - 1, kGroupsColumn),
                         {Qt::DisplayRole});
    }
}

// Under a lock only a flag is set, so many requests end in a single reset when the last lock goes.
void ParameterTableModel::rebuild() {
    if (isHeld()) {
        mReloadWaiting = true;
        return;
    }
    beginResetModel();
    reload();
    endResetModel();
}

// Must run between beginResetModel and endResetModel. Everything that waited for a lock is
// forgotten, since the fresh reading already includes it; locks that are held stay held.
void ParameterTableModel::reload() {
    mAll.clear();
    mAllIndex.clear();
    mColumns.removeAll();
    mWaitingAdditions = 0;
    mWaitingUpdates.clear();
    mReloadWaiting = false;
    mGroupsWaiting = false;
    ZrParameterCollection* shown = collection();
    if (!shown) {
        mInvalid.clear();
        mDeleting.clear();
        return;
    }
    const ZrArray<ZrParameter*>& listed = shown->getParameters();
    mAll.reserve(static_cast<std::size_t>(listed.length()));
    mAllIndex.reserve(static_cast<std::size_t>(listed.length()));
    // Collects the deleted parameters that the collection still lists, and these alone stay
    // barred. With A and B in mDeleting and A and C listed, only C gets a row and mDeleting
    // shrinks to A.
    std::unordered_set<const ZrParameter*> stillListed;
    for (ZrParameter* parameter : listed) {
        if (!mDeleting.empty() && mDeleting.count(parameter)) {
            stillListed.insert(parameter);
            continue;
        }
        // A null entry is skipped, and a parameter listed twice gets one row because the second
        // emplace fails. The position is the size of mAll before the append, so the two steps must
        // keep this order.
        if (parameter && mAllIndex.emplace(parameter, static_cast<int>(mAll.size())).second)
            mAll.emplace_back(parameter);
    }
    mDeleting.swap(stillListed);
    shown->getSupportedProperties(mColumns);
    // Invalid marks outlive a rebuild as long as their parameter is still held; the others go, so
    // that no key is left for a parameter without an entry.
    for (auto mark = mInvalid.begin(); mark != mInvalid.end();)
        mark = mAllIndex.count(mark->first) ? std::next(mark) : mInvalid.erase(mark);
}

// New parameters go to the end, so no existing position changes.
void ParameterTableModel::addParameter(ZrParameter* parameter) {
    if (!parameter || mAllIndex.count(parameter))
        return;
    mDeleting.erase(parameter); // a new object where a deleted one was
    const int at = static_cast<int>(mAll.size());
    // The entry joins mAll at once and is only counted as waiting. holds() and updateParameter
    // therefore know it already, while the row count stays as the view last heard it.
    if (isHeld()) {
        mAll.emplace_back(parameter);
        mAllIndex.emplace(parameter, at);
        ++mWaitingAdditions;
        return;
    }
    // Qt wants the insertion announced before the row count changes, so mAll may grow only between
    // the begin and end calls.
    beginInsertRows(QModelIndex(), at, at);
    mAll.emplace_back(parameter);
    mAllIndex.emplace(parameter, at);
    endInsertRows();
}

void ParameterTableModel::updateParameter(const ZrParameter* parameter) {
    const auto found = mAllIndex.find(parameter);
    if (found == mAllIndex.end())
        return;
    // The stored name is renewed even under a lock, so a search that runs meanwhile reads the
    // current one. The marks go as well, because a change that was applied supersedes a refused
    // edit.
    Row& changed = mAll[static_cast<std::size_t>(found->second)];
    changed.name = toQString(changed.parameter->getName());
    mInvalid.erase(parameter);
    if (isHeld()) {
        mWaitingUpdates.insert(parameter);
        return;
    }
    // From the first to the last column, since a change to one property can alter the value and
    // other cells too.
    const int row = rowOf(parameter);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ParameterTableModel::removeParameters(const ZrArray<ZrParameter*>& parameters) {
    // Only the shown collection's parameters can be read back by a rebuild.
    std::unordered_set<const ZrParameter*> doomed;
    // Parameters the model does not hold are passed over. For the rest the deletion is noted
    // before any row goes, so a rebuild cannot bring them back.
    for (ZrParameter* parameter : parameters)
        if (holds(parameter)) {
            doomed.insert(parameter);
            mDeleting.insert(parameter);
        }
    if (doomed.empty())
        return;

    // Runs of rows to remove, first and last row of each.
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < shownCount(); ++row) {
        if (!doomed.count(mAll[static_cast<std::size_t>(row)].parameter))
            continue;
        // A row that directly follows the last run extends it: doomed rows 2, 3, 4 and 8 give the
        // runs 2 to 4 and 8 to 8.
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (runs.size() > kMaxRemovedRuns) {
        beginResetModel();
        // With no end given, this pass also takes the doomed entries that were waiting for rows.
        drop(doomed, 0);
        endResetModel();
        return;
    }
    // Last run first, so that the rows before it keep their numbers.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // The last row is inclusive for Qt but exclusive for drop, hence the + 1. Each run is
        // dropped between its own begin and end calls, so the row count matches what the view is
        // told at each step.
        beginRemoveRows(QModelIndex(), run->first, run->second);
        drop(doomed, run->first, run->second + 1);
        endRemoveRows();
    }
    // No signal is needed, because these entries were never offered as rows. The shown rows are
    // already gone, so shownCount() is now the position of the first waiting entry.
    drop(doomed, shownCount()); // those that were waiting for their rows
}

// Drops the doomed entries at positions from..to-1 (to the end for -1) and
// renumbers what follows them.
void ParameterTableModel::drop(const std::unordered_set<const ZrParameter*>& doomed, int from,
                               int to) {
    const std::size_t end = to < 0 ? mAll.size() : static_cast<std::size_t>(to);
    // Fixed before the loop, because shownCount() would shift as mWaitingAdditions goes down.
    const int waitingFrom = shownCount();
    std::size_t kept = static_cast<std::size_t>(from);
    // Runs past the end of the range so that later entries close the gap. With A, B, C, D and B
    // dropped from 1 to 2, C moves to 1 and D to 2, and the leftover last place is erased.
    for (std::size_t i = kept; i < mAll.size(); ++i) {
        ZrParameter* parameter = mAll[i].parameter;
        if (i < end && doomed.count(parameter)) {
            mAllIndex.erase(parameter);
            mWaitingUpdates.erase(parameter);
            mInvalid.erase(parameter);
            // A new parameter could be created at the same address, and a late message must not
            // attach to it.
            if (mLastMarked.parameter == parameter)
                mLastMarked = Cell();
            if (static_cast<int>(i) >= waitingFrom)
                --mWaitingAdditions;
            continue;
        }
        if (kept != i) {
            mAllIndex[parameter] = static_cast<int>(kept);
            mAll[kept] = std::move(mAll[i]);
        }
        ++kept;
    }
    mAll.erase(mAll.begin() + static_cast<std::ptrdiff_t>(kept), mAll.end());
}

void ParameterTableModel::setUpdateLock(bool lock) {
    takeLock(mUpdateLocks, lock);
}

void ParameterTableModel::setFilterLock(bool lock) {
    takeLock(mFilterLocks, lock);
}

// Both kinds of lock share one hold. With one update lock and one filter lock taken, giving back
// the first releases nothing; the second brings both counts to zero and applies what waited.
void ParameterTableModel::takeLock(int& locks, bool lock) {
    if (lock) {
        ++locks;
        return;
    }
    if (locks == 0)
        return;
    --locks;
    if (!isHeld())
        release();
}

// Applies what waited: a rebuild covers everything; otherwise the additions in
// one insertion and the changed rows in one redraw of the range they span.
void ParameterTableModel::release() {
    if (mReloadWaiting) {
        // No lock is held here, so the rebuild runs now instead of setting its flag again.
        // reload() clears the other waiting work, so nothing remains to be done after it.
        rebuild();
        return;
    }
    if (mWaitingAdditions > 0) {
        // The entries are already in mAll, and setting the counter to zero is what turns them into
        // rows. With 10 entries and 3 waiting, rows 7 to 9 are announced and the row count goes
        // from 7 to 10.
        const int first = shownCount();
        beginInsertRows(QModelIndex(), first, static_cast<int>(mAll.size()) - 1);
        mWaitingAdditions = 0;
        endInsertRows();
    }
    // Comes after the insertion, because a parameter both added and changed under the lock has no
    // row before it. Changes in rows 3 and 40 are reported as one range from 3 to 40.
    int low = -1;
    int high = -1;
    for (const ZrParameter* parameter : mWaitingUpdates) {
        const int row = rowOf(parameter);
        low = low < 0 ? row : std::min(low, row);
        high = std::max(high, row);
    }
    mWaitingUpdates.clear();
    if (low >= 0)
        emit dataChanged(index(low, 0), index(high, columnCount() - 1));
    // Left for last, so the redraw of the Groups column covers the rows just inserted.
    if (mGroupsWaiting) {
        mGroupsWaiting = false;
        setGroups(mpGroups);
    }
}
