// ParameterTableModel.cpp - the palette's table model over the framework's parameters.
#include "ParameterTableModel.h"

#include "QtText.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

// Beyond this many separate runs of rows, one deletion redraws the table instead.
constexpr std::size_t kMaxRemovedRuns = 32;

// The value a property cell hands to setProperty: the parameter's own property
// checks and takes it, so this carrier accepts any value.
class CellValue : public ZrParameterProperty {
public:
    CellValue(const ZrString& name, const ZrDbEvalVariant& newValue)
        : ZrParameterProperty(name.kwszPtr()) {
        value() = newValue;
    }
    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString&,
                                ZrString&) override {
        value() = newProperty.value();
        return Zrk::statusOk;
    }
    void updateValue() override {}
};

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

ParameterTableModel::ParameterTableModel(QObject* parent) : QAbstractTableModel(parent) {}

ParameterTableModel::~ParameterTableModel() {
    if (mpCollection)
        mpCollection->removeReactor(this);
}

int ParameterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFixedColumns + mColumns.length();
}

ZrParameter* ParameterTableModel::parameterAt(int row) const {
    if (row < 0 || row >= static_cast<int>(mRows.size()))
        return nullptr;
    return mAll[static_cast<std::size_t>(mRows[static_cast<std::size_t>(row)])];
}

int ParameterTableModel::rowOf(const ZrParameter* parameter) const {
    const auto found = mAllIndex.find(parameter);
    if (found == mAllIndex.end())
        return -1;
    const auto row = std::lower_bound(mRows.begin(), mRows.end(), found->second);
    return row != mRows.end() && *row == found->second ? static_cast<int>(row - mRows.begin()) : -1;
}

const ZrColumnHeaderProperty* ParameterTableModel::propertyColumn(int column) const {
    const int at = column - kFixedColumns;
    return at >= 0 && at < mColumns.length() ? &mColumns[at] : nullptr;
}

int ParameterTableModel::preferredWidth(int column) const {
    const ZrColumnHeaderProperty* property = propertyColumn(column);
    return property ? property->mWidth : 0;
}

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

QString ParameterTableModel::propertyText(const ZrParameter* parameter,
                                          const ZrColumnHeaderProperty& column) const {
    const ZrParameterProperty* property = parameter->getProperty(column.mName.kwszPtr());
    return property ? variantText(property->value()) : QString();
}

bool ParameterTableModel::isInvalid(const QModelIndex& index) const {
    const auto marks = mInvalid.find(parameterAt(index.row()));
    return marks != mInvalid.end() && marks->second.count(index.column());
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter || index.column() >= columnCount())
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case kNameColumn:
            return toQString(parameter->getName());
        case kExpressionColumn:
            return toQString(parameter->getExpression());
        case kValueColumn: {
            ZrString value;
            parameter->getValueString(value);
            return toQString(value);
        }
        case kGroupsColumn:
            return groupNames(parameter);
        default:
            return propertyText(parameter, *propertyColumn(column));
        }
    case Qt::BackgroundRole:
        if (isInvalid(index))
            return QBrush(QColor(255, 200, 200));
        return QVariant();
    case Qt::ForegroundRole:
        if (!(flags(index) & Qt::ItemIsEditable))
            return QBrush(QColor(90, 90, 90));
        return QVariant();
    case Qt::ToolTipRole:
        if (isInvalid(index))
            return mInvalid.at(parameter).at(column);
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
        if (section == kValueColumn || section == kGroupsColumn ||
            (property && property->mReadOnly))
            return tr("Read-only");
    }
    return QVariant();
}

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

ZrParameterValueSetList* ParameterTableModel::valueSet(const QModelIndex& index) const {
    ZrParameter* parameter = parameterAt(index.row());
    if (!parameter)
        return nullptr;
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
    return dynamic_cast<ZrParameterValueSetList*>(set);
}

QStringList ParameterTableModel::choices(const QModelIndex& index) const {
    QStringList texts;
    if (!(flags(index) & Qt::ItemIsEditable))
        return texts;
    if (const ZrParameterValueSetList* set = valueSet(index))
        for (const ZrDbEvalVariant& value : set->values())
            texts << variantText(value);
    return texts;
}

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
    ZrDbEvalVariant chosen;
    if (role == kChoiceRole) {
        const ZrParameterValueSetList* set = valueSet(index(rowOf(parameter), column));
        const int entry = value.toInt();
        if (!set || entry < 0 || entry >= set->values().length())
            return false;
        chosen = set->values()[entry];
    }
    const QString text = role == kChoiceRole ? variantText(chosen) : value.toString();
    mEditedCell = Cell{parameter, column};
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
        ZrDbEvalVariant newValue = current->value();
        if (role == kChoiceRole) {
            newValue = chosen;
        } else if (newValue.getType() == ZrDb::kDwgNull) {
            newValue = toZrString(text);
        } else if (ZrParameterUtil::stringToEvalVariant(toZrString(text), newValue) !=
                   Zrk::statusOk) {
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

void ParameterTableModel::markEditedCellInvalid() {
    if (!mEditedCell.parameter)
        return;
    mInvalid[mEditedCell.parameter][mEditedCell.column] = QString();
    mLastMarked = mEditedCell;
    const int row = rowOf(mEditedCell.parameter);
    if (row >= 0 && !isHeld()) {
        const QModelIndex cell = index(row, mEditedCell.column);
        emit dataChanged(cell, cell, {Qt::BackgroundRole, Qt::ToolTipRole});
    }
}

void ParameterTableModel::describeRefusal(const QString& message) {
    const Cell marked = mLastMarked;
    mLastMarked = Cell(); // a later refusal without a mark describes no cell
    const auto marks = mInvalid.find(marked.parameter);
    if (marks == mInvalid.end())
        return;
    const auto cell = marks->second.find(marked.column);
    if (cell != marks->second.end())
        cell->second = message;
}

bool ParameterTableModel::passes(ZrParameter* parameter) const {
    if (!mSearchPattern.isEmpty() &&
        !toQString(parameter->getName()).contains(mSearchPattern, Qt::CaseInsensitive))
        return false;
    if (!mpFilter)
        return true;
    ZrArray<ZrParameter*> one;
    one.append(parameter);
    ZrArray<ZrParameter*> passed;
    mpFilter->filterParameters(one, passed);
    return passed.length() == 1;
}

void ParameterTableModel::setCollection(ZrParameterCollection* collection) {
    if (collection != mpCollection) {
        if (mpCollection)
            mpCollection->removeReactor(this);
        mpCollection = collection;
        if (mpCollection)
            mpCollection->addReactor(this);
    }
    rebuild();
}

void ParameterTableModel::setGroups(ZrParameterGroupCollection* groups) {
    mpGroups = groups;
    if (isHeld()) {
        mGroupsWaiting = true;
    } else if (!mRows.empty()) {
        emit dataChanged(index(0, kGroupsColumn),
                         index(static_cast<int>(mRows.size()) - 1, kGroupsColumn),
                         {Qt::DisplayRole});
    }
}

void ParameterTableModel::setFilter(ZrParameterFilter* filter) {
    mpFilter = filter;
    rebuild();
}

void ParameterTableModel::setSearchPattern(const QString& pattern) {
    if (pattern == mSearchPattern)
        return;
    mSearchPattern = pattern;
    rebuild();
}

void ParameterTableModel::rebuild() {
    if (isHeld()) {
        mReloadWaiting = true;
        return;
    }
    beginResetModel();
    reload();
    endResetModel();
}

void ParameterTableModel::reload() {
    mAll.clear();
    mAllIndex.clear();
    mRows.clear();
    mColumns.removeAll();
    mWaitingAdditions = 0;
    mWaitingUpdates.clear();
    mReloadWaiting = false;
    mGroupsWaiting = false;
    if (!mpCollection) {
        mInvalid.clear();
        return;
    }
    for (ZrParameter* parameter : mpCollection->getParameters())
        if (parameter && mAllIndex.emplace(parameter, static_cast<int>(mAll.size())).second)
            mAll.push_back(parameter);
    mpCollection->getSupportedProperties(mColumns);
    for (auto mark = mInvalid.begin(); mark != mInvalid.end();)
        mark = mAllIndex.count(mark->first) ? std::next(mark) : mInvalid.erase(mark);

    std::unordered_set<const ZrParameter*> passed;
    if (mpFilter) {
        ZrArray<ZrParameter*> all;
        for (ZrParameter* parameter : mAll)
            all.append(parameter);
        ZrArray<ZrParameter*> filtered;
        mpFilter->filterParameters(all, filtered);
        passed.insert(filtered.begin(), filtered.end());
    }
    for (std::size_t i = 0; i < mAll.size(); ++i) {
        ZrParameter* parameter = mAll[i];
        if (mpFilter && !passed.count(parameter))
            continue;
        if (!mSearchPattern.isEmpty() &&
            !toQString(parameter->getName()).contains(mSearchPattern, Qt::CaseInsensitive))
            continue;
        mRows.push_back(static_cast<int>(i));
    }
}

void ParameterTableModel::addParameter(ZrParameter* parameter) {
    if (!parameter || mAllIndex.count(parameter))
        return;
    const int at = static_cast<int>(mAll.size());
    mAll.push_back(parameter);
    mAllIndex.emplace(parameter, at);
    if (isHeld()) {
        ++mWaitingAdditions;
        return;
    }
    if (!passes(parameter))
        return;
    const int row = static_cast<int>(mRows.size());
    beginInsertRows(QModelIndex(), row, row);
    mRows.push_back(at);
    endInsertRows();
}

void ParameterTableModel::updateParameter(const ZrParameter* parameter) {
    const auto found = mAllIndex.find(parameter);
    if (found == mAllIndex.end())
        return;
    mInvalid.erase(parameter);
    if (isHeld()) {
        mWaitingUpdates.insert(parameter);
        return;
    }
    updateRow(found->second);
}

void ParameterTableModel::updateRow(int allIndex) {
    ZrParameter* parameter = mAll[static_cast<std::size_t>(allIndex)];
    const auto place = std::lower_bound(mRows.begin(), mRows.end(), allIndex);
    const int row = static_cast<int>(place - mRows.begin());
    const bool shown = place != mRows.end() && *place == allIndex;
    const bool pass = !filtering() || passes(parameter);
    if (shown && pass) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    } else if (shown) {
        beginRemoveRows(QModelIndex(), row, row);
        mRows.erase(place);
        endRemoveRows();
    } else if (pass) {
        beginInsertRows(QModelIndex(), row, row);
        mRows.insert(place, allIndex);
        endInsertRows();
    }
}

void ParameterTableModel::removeParameters(const ZrArray<ZrParameter*>& parameters) {
    std::vector<char> doomed(mAll.size(), 0);
    bool any = false;
    for (ZrParameter* parameter : parameters) {
        const auto found = mAllIndex.find(parameter);
        if (found == mAllIndex.end())
            continue;
        doomed[static_cast<std::size_t>(found->second)] = 1;
        any = true;
    }
    if (!any)
        return;

    // Runs of shown rows to remove, first and last row of each.
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < static_cast<int>(mRows.size()); ++row) {
        if (!doomed[static_cast<std::size_t>(mRows[static_cast<std::size_t>(row)])])
            continue;
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (runs.size() > kMaxRemovedRuns) {
        beginResetModel();
        compact(doomed);
        endResetModel();
        return;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        mRows.erase(mRows.begin() + run->first, mRows.begin() + run->second + 1);
        endRemoveRows();
    }
    compact(doomed);
}

// Drops the doomed entries from every list and renumbers what stays.
void ParameterTableModel::compact(const std::vector<char>& doomed) {
    std::vector<int> renumbered(mAll.size(), -1);
    const int waitingFrom = static_cast<int>(mAll.size()) - mWaitingAdditions;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mAll.size(); ++i) {
        ZrParameter* parameter = mAll[i];
        if (doomed[i]) {
            mAllIndex.erase(parameter);
            mWaitingUpdates.erase(parameter);
            mInvalid.erase(parameter);
            if (mLastMarked.parameter == parameter)
                mLastMarked = Cell();
            if (static_cast<int>(i) >= waitingFrom)
                --mWaitingAdditions;
            continue;
        }
        renumbered[i] = static_cast<int>(kept);
        if (kept != i)
            mAllIndex[parameter] = static_cast<int>(kept);
        mAll[kept++] = parameter;
    }
    mAll.resize(kept);
    std::vector<int> rows;
    rows.reserve(mRows.size());
    for (int at : mRows)
        if (renumbered[static_cast<std::size_t>(at)] >= 0)
            rows.push_back(renumbered[static_cast<std::size_t>(at)]);
    mRows.swap(rows);
}

void ParameterTableModel::setUpdateLock(bool lock) {
    const bool wasHeld = isHeld();
    mUpdateLock = lock;
    if (wasHeld && !isHeld())
        release();
}

void ParameterTableModel::setFilterLock(bool lock) {
    const bool wasHeld = isHeld();
    mFilterLock = lock;
    if (wasHeld && !isHeld())
        release();
}

// Applies what waited: a rebuild covers everything; otherwise the additions in
// one insertion and the changed rows in one redraw of the range they span.
void ParameterTableModel::release() {
    if (!mReloadWaiting && filtering())
        for (const ZrParameter* parameter : mWaitingUpdates)
            if ((rowOf(parameter) >= 0) != passes(const_cast<ZrParameter*>(parameter))) {
                mReloadWaiting = true;
                break;
            }
    if (mReloadWaiting) {
        rebuild();
        return;
    }
    if (mWaitingAdditions > 0) {
        std::vector<int> added;
        for (int at = static_cast<int>(mAll.size()) - mWaitingAdditions;
             at < static_cast<int>(mAll.size()); ++at)
            if (passes(mAll[static_cast<std::size_t>(at)]))
                added.push_back(at);
        mWaitingAdditions = 0;
        if (!added.empty()) {
            const int first = static_cast<int>(mRows.size());
            beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
            mRows.insert(mRows.end(), added.begin(), added.end());
            endInsertRows();
        }
    }
    int low = -1;
    int high = -1;
    for (const ZrParameter* parameter : mWaitingUpdates) {
        const int row = rowOf(parameter);
        if (row < 0)
            continue;
        low = low < 0 ? row : std::min(low, row);
        high = std::max(high, row);
    }
    mWaitingUpdates.clear();
    if (low >= 0)
        emit dataChanged(index(low, 0), index(high, columnCount() - 1));
    if (mGroupsWaiting) {
        mGroupsWaiting = false;
        setGroups(mpGroups);
    }
}

void ParameterTableModel::parameterAdded(ZrParameter* parameter) {
    addParameter(parameter);
}

void ParameterTableModel::parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) {
    removeParameters(parameters);
}
