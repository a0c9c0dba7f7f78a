// ZrRxObject.h - the host's run-time class system.
//
// ZrRxClass describes one class and its parent; ZrRxObject is the root of every
// class with a descriptor. Each such class has a static desc() and overrides
// isA(); ZR_RX_DECLARE_MEMBERS / ZR_RX_DEFINE_MEMBERS stamp both out.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZR_PARAMETER_API ZrRxClass {
public:
    ZrRxClass(const wchar_t* name, const ZrRxClass* parent) : mName(name), mpParent(parent) {}
    ZrRxClass(const ZrRxClass&) = delete;
    ZrRxClass& operator=(const ZrRxClass&) = delete;

    const ZrString& name() const { return mName; }
    const ZrRxClass* myParent() const { return mpParent; }

    // True when this class is `other` or derives from it.
    bool isDerivedFrom(const ZrRxClass* other) const;

private:
    ZrString mName;
    const ZrRxClass* mpParent;
};

namespace Zrk {
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
}

class ZR_PARAMETER_API ZrRxObject {
public:
    virtual ~ZrRxObject();
    virtual ZrRxClass* isA() const;
    virtual ZrRxObject* clone() const;
    virtual Zrk::ErrorStatus copyFrom(const ZrRxObject* other);
    virtual bool isEqualTo(const ZrRxObject* other) const;
    virtual Zrk::Ordering comparedTo(const ZrRxObject* other) const;
    virtual ZrRxObject* subQueryX(const ZrRxClass* protocolClass) const;

    static ZrRxClass* desc();
    static ZrRxObject* cast(const ZrRxObject* object) { return const_cast<ZrRxObject*>(object); }

    // True when this object's class is, or derives from, `cls`.
    bool isKindOf(const ZrRxClass* cls) const;

protected:
    ZrRxObject() = default;
    ZrRxObject(const ZrRxObject&) = default;
    ZrRxObject& operator=(const ZrRxObject&) = default;
};

// Declares desc() and the isA() override inside a class body.
#define ZR_RX_DECLARE_MEMBERS(ClassName)                                                           \
public:                                                                                            \
    static ZrRxClass* desc();                                                                      \
    ZrRxClass* isA() const override

// Defines desc() and isA() of ClassName, whose parent descriptor is ParentName::desc().
#define ZR_RX_DEFINE_MEMBERS(ClassName, ParentName)                                                \
    ZrRxClass* ClassName::desc() {                                                                 \
        static ZrRxClass descriptor(L"" #ClassName, ParentName::desc());                           \
        return &descriptor;                                                                        \
    }                                                                                              \
    ZrRxClass* ClassName::isA() const {                                                            \
        return ClassName::desc();                                                                  \
    }
