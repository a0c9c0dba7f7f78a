/// @file
/// ZrRxObject.h - the host's run-time class system.
///
/// ZrRxClass describes one class and its parent; ZrRxObject is the root of every
/// class with a descriptor. Each such class has a static desc() and overrides
/// isA(); ZR_RX_DECLARE_MEMBERS / ZR_RX_DEFINE_MEMBERS stamp both out.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

/// The run-time descriptor of one class: its name and its parent's descriptor.
class ZR_PLATFORM_API ZrRxClass {
public:
    /// The descriptor of class `name`, derived from `parent` (null for the root).
    ZrRxClass(const wchar_t* name, const ZrRxClass* parent) : mName(name), mpParent(parent) {}
    ZrRxClass(const ZrRxClass&) = delete;
    ZrRxClass& operator=(const ZrRxClass&) = delete;

    /// The class name.
    const ZrString& name() const { return mName; }
    /// The parent's descriptor, null for the root.
    const ZrRxClass* myParent() const { return mpParent; }

    /// True when this class is `other` or derives from it.
    /// False for a null `other`.
    bool isDerivedFrom(const ZrRxClass* other) const;

private:
    ZrString mName;
    const ZrRxClass* mpParent;
};

namespace Zrk {
/// The answer of ZrRxObject::comparedTo().
enum Ordering {
    kLessThan = -1,   ///< This object orders before the other.
    kEqual = 0,       ///< Equal.
    kGreaterThan = 1, ///< This object orders after the other.
    kNotOrderable = 2 ///< The two have no order.
};
} // namespace Zrk

/// The root of every class with a run-time descriptor.
class ZR_PLATFORM_API ZrRxObject {
public:
    /// Deleting through the root is allowed.
    virtual ~ZrRxObject();
    /// The descriptor of the object's own class; each class overrides it.
    virtual ZrRxClass* isA() const;
    /// A copy of the object; null in this class.
    virtual ZrRxObject* clone() const;
    /// Copies `other` into this object; statusNotImplemented in this class.
    virtual Zrk::ErrorStatus copyFrom(const ZrRxObject* other);
    /// Whether `other` equals this object; in this class only the object itself does.
    virtual bool isEqualTo(const ZrRxObject* other) const;
    /// How this object orders against `other`; in this class kEqual for the object
    /// itself and kNotOrderable otherwise.
    virtual Zrk::Ordering comparedTo(const ZrRxObject* other) const;
    /// The object as an implementation of `protocolClass`: this object when it is of
    /// that kind (isKindOf()), otherwise null.
    virtual ZrRxObject* subQueryX(const ZrRxClass* protocolClass) const;

    /// The descriptor of ZrRxObject, the root (no parent).
    static ZrRxClass* desc();
    /// `object` itself: every run-time object is a ZrRxObject.
    static ZrRxObject* cast(const ZrRxObject* object) { return const_cast<ZrRxObject*>(object); }

    /// True when this object's class is, or derives from, `cls`.
    bool isKindOf(const ZrRxClass* cls) const;

protected:
    /// @{
    /// For derived classes only.
    ZrRxObject() = default;
    ZrRxObject(const ZrRxObject&) = default;
    ZrRxObject& operator=(const ZrRxObject&) = default;
    /// @}
};

/// Declares desc() and the isA() override inside a class body.
#define ZR_RX_DECLARE_MEMBERS(ClassName)                                                           \
public:                                                                                            \
    static ZrRxClass* desc();                                                                      \
    ZrRxClass* isA() const override

/// Defines desc() and isA() of ClassName, whose parent descriptor is ParentName::desc().
#define ZR_RX_DEFINE_MEMBERS(ClassName, ParentName)                                                \
    ZrRxClass* ClassName::desc() {                                                                 \
        static ZrRxClass descriptor(L"" #ClassName, ParentName::desc());                           \
        return &descriptor;                                                                        \
    }                                                                                              \
    ZrRxClass* ClassName::isA() const {                                                            \
        return ClassName::desc();                                                                  \
    }
