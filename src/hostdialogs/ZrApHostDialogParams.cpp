// ZrApHostDialogParams.cpp - the parameter records of the host's hosted dialogs.
#include <zrparameter/hostdialogs/ZrApHostDialogParams.h>

namespace {

// The checked downcast shared by the family. The wanted class is looked up
// before the object's own.
template <typename C> C* castTo(const ZrRxObject* object) {
    // A null object gives null, so callers can pass on an unchecked pointer and test only the
    // result.
    if (!object)
        return nullptr;
    // `C::desc()` describes the class asked for, while `isA()` below describes the object's real
    // one, which may be a subclass.
    const ZrRxClass* wanted = C::desc();
    const ZrRxClass* actual = object->isA();
    if (!actual || !actual->isDerivedFrom(wanted))
        return nullptr;
    // The class check above is what makes this unchecked `static_cast` valid. Constness is dropped
    // here, so a caller holding a const record gets a writable pointer to the same object, not a
    // copy.
    return static_cast<C*>(const_cast<ZrRxObject*>(object));
}

} // namespace

ZR_RX_DEFINE_MEMBERS(ZrApHostDialogParams, ZrRxObject)

ZrApHostDialogParams* ZrApHostDialogParams::cast(const ZrRxObject* object) {
    return castTo<ZrApHostDialogParams>(object);
}

ZrApHostDialogParams::ZrApHostDialogParams() : mHostData(0) {}

ZrApHostDialogParams::ZrApHostDialogParams(std::uintptr_t hostData) : mHostData(hostData) {}

// Both bases are named because a hand-written copy constructor would otherwise default-construct
// them instead of copying.
ZrApHostDialogParams::ZrApHostDialogParams(const ZrApHostDialogParams& other)
    : ZrRxObject(other), ZrHeapOperators(other), mHostData(other.mHostData) {}

// Only the host value is assigned; no base assignment is called. Assigning a record to itself
// changes nothing.
ZrApHostDialogParams& ZrApHostDialogParams::operator=(const ZrApHostDialogParams& other) {
    mHostData = other.mHostData;
    return *this;
}

ZrApHostDialogParams::~ZrApHostDialogParams() = default;

// Both assignments and both copying constructors go through the base's copy
// forms; there is nothing to move.
#define ZR_AP_DEFINE_HOST_DIALOG_PARAMS_MEMBERS(C, Base)                                           \
    ZR_RX_DEFINE_MEMBERS(C, Base)                                                                  \
    C* C::cast(const ZrRxObject* object) {                                                         \
        return castTo<C>(object);                                                                  \
    }                                                                                              \
    C::C(std::uintptr_t hostData) : Base(hostData) {}                                              \
    C::C(const C& other) : Base(other) {}                                                          \
    C::C(C&& other) : Base(other) {}                                                               \
    C& C::operator=(const C& other) {                                                              \
        Base::operator=(other);                                                                    \
        return *this;                                                                              \
    }                                                                                              \
    C& C::operator=(C&& other) {                                                                   \
        Base::operator=(other);                                                                    \
        return *this;                                                                              \
    }                                                                                              \
    C::~C() = default;

// The default constructor is kept apart from the other members so that a class needing its own can
// use the members macro alone; using this one there would define the constructor twice.
#define ZR_AP_DEFINE_HOST_DIALOG_PARAMS(C, Base)                                                   \
    ZR_AP_DEFINE_HOST_DIALOG_PARAMS_MEMBERS(C, Base)                                               \
    C::C() = default;

ZR_AP_HOST_DIALOG_PARAMS_FAMILY(ZR_AP_DEFINE_HOST_DIALOG_PARAMS)

ZR_AP_DEFINE_HOST_DIALOG_PARAMS_MEMBERS(ZrApTemplateDescDialogParams, ZrApHostDialogParams)

ZrApTemplateDescDialogParams::ZrApTemplateDescDialogParams()
    : ZrApTemplateDescDialogParams(HWND(nullptr)) {}

// The parent window handle travels as the record's host value: a handle of 0x1234 is stored as the
// integer 0x1234. The default constructor comes through here with a null handle, which gives 0,
// the same value as a default-constructed base. The record doesn't own the window, and destroying
// the record leaves it open.
ZrApTemplateDescDialogParams::ZrApTemplateDescDialogParams(HWND parent)
    : ZrApHostDialogParams(reinterpret_cast<std::uintptr_t>(parent)) {}
