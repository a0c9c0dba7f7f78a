// ZrRxObject.cpp - the host's run-time class system.
#include <zrparameter/platform/ZrRxObject.h>

// Answers type questions by walking parent descriptors and comparing their addresses, so a class
// must have exactly one descriptor. isKindOf() starts at the virtual isA(), the object's real
// class, and subQueryX() builds on it. The other virtuals are root defaults that a derived class
// replaces.
bool ZrRxClass::isDerivedFrom(const ZrRxClass* other) const {
    if (!other)
        return false;
    for (const ZrRxClass* cls = this; cls; cls = cls->mpParent)
        if (cls == other)
            return true;
    return false;
}

ZrRxObject::~ZrRxObject() = default;

ZrRxClass* ZrRxObject::desc() {
    // The null parent ends the walk in isDerivedFrom(). A function-local static is built on first
    // use, so derived descriptors can ask for it during static initialization.
    static ZrRxClass descriptor(L"ZrRxObject", nullptr);
    return &descriptor;
}

ZrRxClass* ZrRxObject::isA() const {
    return desc();
}

ZrRxObject* ZrRxObject::clone() const {
    return nullptr;
}

Zrk::ErrorStatus ZrRxObject::copyFrom(const ZrRxObject*) {
    return Zrk::statusNotImplemented;
}

bool ZrRxObject::isEqualTo(const ZrRxObject* other) const {
    return other == this;
}

Zrk::Ordering ZrRxObject::comparedTo(const ZrRxObject* other) const {
    return other == this ? Zrk::kEqual : Zrk::kNotOrderable;
}

ZrRxObject* ZrRxObject::subQueryX(const ZrRxClass* protocolClass) const {
    return isKindOf(protocolClass) ? const_cast<ZrRxObject*>(this) : nullptr;
}

bool ZrRxObject::isKindOf(const ZrRxClass* cls) const {
    const ZrRxClass* mine = isA();
    return mine && mine->isDerivedFrom(cls);
}
