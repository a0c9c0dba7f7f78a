// ZrParameter.cpp - the abstract base class of every parameter and its change protocol.
#include <zrparameter/model/ZrParameter.h>

#include "model/ZrReactorList.h"
#include "platform/ZrScopeGuard.h"
#include <zrparameter/model/ZrParameterProperty.h>
#include <zrparameter/model/ZrParameterReactor.h>

// Most parameters have a few properties and one or two reactors (the manager's
// observer): their lists grow from one slot, doubling, rather than taking eight
// slots with the first entry.
ZrParameter::ZrParameter(ZrParameterCollection* owner)
    : mProperties(0, 1), mpOwner(owner), mReactors(0, 1), mIsPushHighlighted(false) {}

ZrParameter::~ZrParameter() {
    for (ZrParameterProperty* property : mProperties)
        delete property;
    mProperties.removeAll();
    ZrReactorList::ownerGone(&mReactors);
}

namespace {

// The detail of a refusal that gives none.
const ZrString& noDetail() {
    static const ZrString empty;
    return empty;
}

} // namespace

template <typename Call> bool ZrParameter::tellReactors(Call&& call) {
    return ZrReactorList::tellEach(mReactors, call);
}

// The one change protocol of every setter, once the "nothing would change" test
// has passed: announce, ask the veto hook, then report the refusal or apply the
// change and announce it. A reactor or hook that destroys the parameter ends the
// change: nothing else is read or applied.
//
// Every reactor that heard the announcement hears how it ended, whatever throws:
// when a reactor, the veto hook or the apply step throws before the change is
// applied, they hear changeFailed(statusException) and the exception goes on to
// the caller; a reactor that throws while the outcome is told does not keep the
// others from hearing it. The walks share one record, whose position counts
// those who heard the announcement, as removals from the list move it, and one
// cursor, so that the list is read again only when it changed. The veto
// hook points `detail` at the detail of its refusal, when it gives one.
template <typename Announce, typename Veto, typename Apply, typename Announced>
Zrk::ErrorStatus ZrParameter::runChange(Announce announce, Veto veto, Apply apply,
                                        Announced announced) {
    ZrReactorList::Walk walk(&mReactors);
    ZrReactorList::Cursor<ZrParameterReactor> at(walk, mReactors);
    const auto tellFailed = [&](Zrk::ErrorStatus status, const ZrString& message,
                                const ZrString& detail) {
        const int heard = static_cast<int>(walk.next()); // -1 once the parameter is gone
        if (heard > 0)
            ZrReactorList::tellAll(
                walk, mReactors,
                [&](ZrParameterReactor& reactor) { reactor.changeFailed(status, message, detail); },
                heard);
    };
    ZrScopeGuard unsettled([&] { tellFailed(Zrk::statusException, ZrString(), ZrString()); });
    if (!ZrReactorList::tellEach(walk, mReactors, announce, at)) {
        unsettled.dismiss();
        return Zrk::statusInvalidInput;
    }
    ZrString message;
    const ZrString* detail = nullptr;
    const Zrk::ErrorStatus result = veto(message, detail);
    if (walk.ownerIsGone()) {
        unsettled.dismiss();
        return Zrk::statusInvalidInput;
    }
    if (result != Zrk::statusOk) {
        unsettled.dismiss();
        tellFailed(result, message, detail ? *detail : noDetail());
        return result;
    }
    apply();
    unsettled.dismiss();
    ZrReactorList::tellAllAgain(walk, mReactors, announced, at);
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::setName(const ZrString& newName) {
    if (newName == mName)
        return Zrk::statusOk;
    return runChange(
        [&](ZrParameterReactor& r) { r.nameToBeChanged(this, newName); },
        [&](ZrString& message, const ZrString*&) { return validateName(newName, message); },
        [&] { setNameInternal(newName); },
        [&](ZrParameterReactor& r) { r.nameChanged(this, newName); });
}

Zrk::ErrorStatus ZrParameter::setExpression(const ZrString& newExpression) {
    if (newExpression == mExpression)
        return Zrk::statusOk;
    return runChange([&](ZrParameterReactor& r) { r.expressionToBeChanged(this, newExpression); },
                     [&](ZrString& message, const ZrString*&) {
                         return validateExpression(newExpression, message);
                     },
                     [&] { setExpressionInternal(newExpression); },
                     [&](ZrParameterReactor& r) { r.expressionChanged(this, newExpression); });
}

Zrk::ErrorStatus ZrParameter::setProperty(const ZrParameterProperty& newProperty) {
    ZrParameterProperty* current = getProperty(newProperty.getName().kwszPtr());
    if (!current)
        return Zrk::statusNoSuchProperty;
    if (newProperty.value() == current->value())
        return Zrk::statusOk;
    // A reactor may remove the property (or `newProperty`) while it is told: the
    // property is looked up again by name for every step, and reactors are told
    // only while it is there.
    const ZrString name = newProperty.getName();
    const auto stillThere = [&] { return (current = getProperty(name.kwszPtr())) != nullptr; };
    ZrString detail;
    // applyValue both checks and stores the value, so there is nothing left to apply.
    return runChange(
        [&](ZrParameterReactor& r) {
            if (stillThere())
                r.propertyToBeChanged(this, current);
        },
        [&](ZrString& message, const ZrString*& given) {
            given = &detail;
            return stillThere() ? current->applyValue(newProperty, message, detail)
                                : Zrk::statusNoSuchProperty;
        },
        [] {},
        [&](ZrParameterReactor& r) {
            if (stillThere())
                r.propertyChanged(this, current);
        });
}

Zrk::ErrorStatus ZrParameter::addToGroup(const short& index) {
    if (mGroupNameIndexes.contains(index))
        return Zrk::statusOk;
    const short added = index; // `index` may refer into a list that the hook changes
    return runChange(
        [&](ZrParameterReactor& r) { r.groupsToBeChanged(this, mGroupNameIndexes); },
        [&](ZrString& message, const ZrString*&) { return addToGroup(added, message); },
        [&] { mGroupNameIndexes.append(added); },
        [&](ZrParameterReactor& r) { r.groupsChanged(this, mGroupNameIndexes); });
}

Zrk::ErrorStatus ZrParameter::removeFromGroup(const short& index) {
    if (!mGroupNameIndexes.contains(index))
        return Zrk::statusOk;
    const short removed = index;
    return runChange(
        [&](ZrParameterReactor& r) { r.groupsToBeChanged(this, mGroupNameIndexes); },
        [&](ZrString& message, const ZrString*&) { return removeFromGroup(removed, message); },
        [&] { mGroupNameIndexes.remove(removed); },
        [&](ZrParameterReactor& r) { r.groupsChanged(this, mGroupNameIndexes); });
}

Zrk::ErrorStatus ZrParameter::getGroupNameIndexes(ZrArray<short>& indexes) const {
    indexes = mGroupNameIndexes;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::setGroupNameIndexesInternal(const ZrArray<short>& indexes) {
    mGroupNameIndexes = indexes; // the array ignores assignment to itself
    tellReactors([&](ZrParameterReactor& r) { r.groupsChanged(this, mGroupNameIndexes); });
    return Zrk::statusOk;
}

ZrParameterProperty* ZrParameter::getProperty(const wchar_t* name) {
    for (ZrParameterProperty* property : mProperties)
        if (property && property->getName().compare(name) == 0)
            return property;
    return nullptr;
}

const ZrParameterProperty* ZrParameter::getProperty(const wchar_t* name) const {
    return const_cast<ZrParameter*>(this)->getProperty(name);
}

Zrk::ErrorStatus ZrParameter::addProperty(ZrParameterProperty* property) {
    if (!property)
        return Zrk::statusNullArgument;
    if (getProperty(property->getName().kwszPtr()))
        return Zrk::statusDuplicateProperty;
    mProperties.append(property);
    property->setOwner(this);
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::removeProperty(const wchar_t* name) {
    ZrParameterProperty* property = getProperty(name);
    if (!property)
        return Zrk::statusNoSuchProperty;
    mProperties.remove(property);
    property->setOwner(nullptr);
    delete property;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::addReactor(ZrParameterReactor* reactor) {
    return ZrReactorList::addUnique(mReactors, reactor);
}

Zrk::ErrorStatus ZrParameter::removeReactor(ZrParameterReactor* reactor) {
    return ZrReactorList::removeListed(mReactors, reactor);
}

void ZrParameter::notifyParameterModified() {
    tellReactors([&](ZrParameterReactor& r) { r.parameterModified(this); });
}

Zrk::ErrorStatus ZrParameter::updateParameter(bool notify) {
    const Zrk::ErrorStatus result = updateParameterInternal(notify);
    if (result != Zrk::statusOk)
        return result;
    for (int i = 0; i < mProperties.length(); ++i)
        if (ZrParameterProperty* property = mProperties[i])
            property->updateValue();
    if (notify)
        notifyParameterModified();
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::getValueSet(const PropNameInfo& info,
                                          ZrParameterValueSet*& valueSet) const {
    valueSet = nullptr;
    if (info.index != kNamedProperty)
        return getValueSet(info.index, valueSet);
    const ZrParameterProperty* property = getProperty(info.name.kwszPtr());
    return property ? property->getValueSet(valueSet) : Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::getValueSet(PropNameIndex, ZrParameterValueSet*& valueSet) const {
    valueSet = nullptr;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::getObjectId(ZrDbObjectId& id) const {
    id.setNull();
    return Zrk::statusNullObjectId;
}

bool ZrParameter::hasAngularUnits() {
    return false;
}

bool ZrParameter::isExpressionReadOnly() {
    return false;
}

namespace {

// Gives an opened entity back: closed when it lives in a database, deleted when
// not. Runs also when an exception leaves the highlight call.
class OpenedEntity {
public:
    explicit OpenedEntity(ZrDbEntity* entity) : mpEntity(entity) {}
    ~OpenedEntity() {
        if (!mpEntity)
            return;
        if (!mpEntity->objectId().isNull())
            mpEntity->close();
        else
            delete mpEntity;
    }
    OpenedEntity(const OpenedEntity&) = delete;
    OpenedEntity& operator=(const OpenedEntity&) = delete;

private:
    ZrDbEntity* mpEntity;
};

} // namespace

Zrk::ErrorStatus ZrParameter::highlight(bool on, bool) {
    ZrDbObjectId id;
    if (getHighlightObjectId(id) != Zrk::statusOk || id.isNull())
        return Zrk::statusNoHighlightTarget;
    ZrDbEntity* entity = nullptr;
    const Zrk::ErrorStatus opened = zrdbOpenObject(entity, id, ZrDb::kForRead, false);
    if (opened != Zrk::statusOk)
        return opened;
    if (!entity)
        return Zrk::statusNullArgument;
    OpenedEntity release(entity);
    return on ? pushHighlight(id, entity) : popHighlight(id, entity);
}

Zrk::ErrorStatus ZrParameter::hide(bool) {
    return Zrk::statusNotSupported;
}

Zrk::ErrorStatus ZrParameter::pushHighlight(ZrDbObjectId& id, ZrDbEntity* entity) {
    if (mIsPushHighlighted)
        return Zrk::statusOk;
    const Zrk::ErrorStatus result =
        entity->pushHighlight(ZrDbFullSubentPath(id, ZrDbSubentId{}), 2);
    if (result == Zrk::statusOk)
        mIsPushHighlighted = true;
    return result;
}

Zrk::ErrorStatus ZrParameter::popHighlight(ZrDbObjectId& id, ZrDbEntity* entity) {
    if (!mIsPushHighlighted)
        return Zrk::statusOk;
    const Zrk::ErrorStatus result = entity->popHighlight(ZrDbFullSubentPath(id, ZrDbSubentId{}));
    if (result == Zrk::statusOk)
        mIsPushHighlighted = false;
    return result;
}

bool ZrParameter::convertPrecision(bool& convertible) {
    convertible = false;
    ZrDbEvalVariant value;
    if (getValue(value) != Zrk::statusOk)
        return false;
    switch (value.getType()) {
    case ZrDb::kDwgReal:
    case ZrDb::kDwgInt32:
    case ZrDb::kDwgInt64:
        convertible = true;
        return true;
    default:
        return false;
    }
}

Zrk::ErrorStatus ZrParameter::getContextMenuStringItems(ZrArray<ZrString>&) const {
    return Zrk::statusNotImplemented;
}

Zrk::ErrorStatus ZrParameter::executeContextMenuStringItem(const ZrString&) {
    return Zrk::statusNotImplemented;
}

Zrk::ErrorStatus ZrParameter::addToGroup(const short&, ZrString&) {
    return Zrk::statusNotApplicable;
}

Zrk::ErrorStatus ZrParameter::removeFromGroup(const short&, ZrString&) {
    return Zrk::statusNotApplicable;
}

Zrk::ErrorStatus ZrParameter::setNameInternal(const ZrString& name) {
    mName = name;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameter::setExpressionInternal(const ZrString& expression) {
    mExpression = expression;
    return Zrk::statusOk;
}
