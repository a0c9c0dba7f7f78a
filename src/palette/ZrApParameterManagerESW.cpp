// ZrApParameterManagerESW.cpp - the palette bridge: every palette call, forwarded or defaulted.
#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include "palette/ZrApParameterManagerESWImp.h"
#include "palette/ZrPaletteCall.h"
#include <zrparameter/platform/ZrHost.h>

namespace {

using Host = IZrApParameterManagerESWHost;

// Forwards the palette operations to the host that the implementation object holds at that moment,
// handing ZrPaletteCall::call the host, the interface member, a fallback answer and the arguments.
// The bridge caches no host pointer, so each operation asks for the host anew. Only initialize
// loads the palette module, so it has to run before the operations that rely on the host this
// module installs. Event sinks and the current filter do not take this path: the implementation
// object handles them itself.
const wchar_t* const kPaletteModule = L"ZrParameter.zmx";

// The palette module installs its host while it loads, so this comes before the
// host is read.
void loadPaletteModule() {
    ZrHost::RuntimeServices& runtime = ZrHost::runtime();
    // A repeated initialize finds the module loaded and goes straight on to the host.
    if (!runtime.isModuleLoaded(kPaletteModule))
        runtime.loadModule(kPaletteModule, false, true);
}

} // namespace

// Takes the implementation object from its own instance() instead of making one, so the host and
// the sinks are not state of the bridge.
ZrApParameterManagerESW::ZrApParameterManagerESW()
    : mpImp(ZrApParameterManagerESWImp::instance()) {}

ZrApParameterManagerESW::~ZrApParameterManagerESW() = default;

// The first call makes the bridge; the language has concurrent first calls wait until it is
// complete.
ZrApParameterManagerESW* ZrApParameterManagerESW::instance() {
    // Never destroyed, so that no exit-time destructor runs after the palette is gone.
    static ZrApParameterManagerESW* const theBridge = new ZrApParameterManagerESW();
    return theBridge;
}

// Only hands the host over: initialize is not called on it here, so that remains a separate step.
void ZrApParameterManagerESW::setHost(IZrApParameterManagerESWHost* host) {
    mpImp->setHost(host);
}

// Null and repeated sinks are not filtered here; what becomes of them is up to the implementation
// object.
void ZrApParameterManagerESW::addEvent(IZrApParameterManagerESWHostEvents* sink) {
    mpImp->addEvent(sink);
}

void ZrApParameterManagerESW::removeEvent(IZrApParameterManagerESWHostEvents* sink) {
    mpImp->removeEvent(sink);
}

bool ZrApParameterManagerESW::holdsEvent(IZrApParameterManagerESWHostEvents* sink) const {
    return mpImp->holdsEvent(sink);
}

void ZrApParameterManagerESW::initialize(ZrParameterManager* manager) {
    loadPaletteModule();
    // Runs on each call, not just the one that loads the module, so the host can be given a
    // manager more than once.
    ZrPaletteCall::call(mpImp->host(), &Host::initialize, kNoPaletteAnswer, manager);
}

// The fallback is false, which a caller cannot tell from a host that answered false.
bool ZrApParameterManagerESW::show(bool show, bool activate) {
    return ZrPaletteCall::call(mpImp->host(), &Host::show, false, show, activate);
}

bool ZrApParameterManagerESW::restore(bool restore) {
    return ZrPaletteCall::call(mpImp->host(), &Host::restore, false, restore);
}

// With no result to return, the caller gets no sign of whether a palette heard the call.
void ZrApParameterManagerESW::cancelCurrentEdit() {
    ZrPaletteCall::call(mpImp->host(), &Host::cancelCurrentEdit, kNoPaletteAnswer);
}

// Passed on as it is: the bridge does not count locks, so what nested calls mean is for the host
// to settle.
void ZrApParameterManagerESW::setESWLockUpdate(bool lock) {
    ZrPaletteCall::call(mpImp->host(), &Host::setESWLockUpdate, kNoPaletteAnswer, lock);
}

void ZrApParameterManagerESW::SetImageListAndIndexPair(CImageList& imageList,
                                                       ZrParameterCollection* collection) {
    ZrPaletteCall::call(mpImp->host(), &Host::SetImageListAndIndexPair, kNoPaletteAnswer, imageList,
                        collection);
}

// The fallback is statusNotImplemented rather than statusOk, so an update that reached no palette
// is not taken for one that was done.
Zrk::ErrorStatus ZrApParameterManagerESW::updateParameterDataInUI(const ZrParameter* parameter) {
    return ZrPaletteCall::call(mpImp->host(), &Host::updateParameterDataInUI,
                               Zrk::statusNotImplemented, parameter);
}

Zrk::ErrorStatus ZrApParameterManagerESW::addParameterDataInUI(ZrParameter* parameter, int mode) {
    return ZrPaletteCall::call(mpImp->host(), &Host::addParameterDataInUI,
                               Zrk::statusNotImplemented, parameter, mode);
}

void ZrApParameterManagerESW::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    ZrPaletteCall::call(mpImp->host(), &Host::deleteParameterDataInUI, kNoPaletteAnswer,
                        parameters);
}

void ZrApParameterManagerESW::repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) {
    ZrPaletteCall::call(mpImp->host(), &Host::repopulateGroupDataInUI, kNoPaletteAnswer,
                        groupCollection);
}

Zrk::ErrorStatus ZrApParameterManagerESW::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    return ZrPaletteCall::call(mpImp->host(), &Host::updateCurrentGroupDataInUI,
                               Zrk::statusNotImplemented, parameter);
}

void ZrApParameterManagerESW::showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                                  const ZrString& detail) {
    ZrPaletteCall::call(mpImp->host(), &Host::showErrorTaskDialog, kNoPaletteAnswer, status,
                        message, detail);
}

void ZrApParameterManagerESW::markInvalidCell() {
    ZrPaletteCall::call(mpImp->host(), &Host::markInvalidCell, kNoPaletteAnswer);
}

// The fallback false reads as "not deleted", so this answer alone does not prove that a list
// control exists.
bool ZrApParameterManagerESW::isListControlDeleted() const {
    return ZrPaletteCall::call(mpImp->host(), &Host::isListControlDeleted, false);
}

void ZrApParameterManagerESW::setFilterLock(bool lock) {
    ZrPaletteCall::call(mpImp->host(), &Host::setFilterLock, kNoPaletteAnswer, lock);
}

void ZrApParameterManagerESW::refresh(bool force) {
    ZrPaletteCall::call(mpImp->host(), &Host::refresh, kNoPaletteAnswer, force);
}

// Falling back to false makes an absent palette count as hidden.
bool ZrApParameterManagerESW::IsVisible() const {
    return ZrPaletteCall::call(mpImp->host(), &Host::IsVisible, false);
}

Zrk::ErrorStatus
ZrApParameterManagerESW::setPredefinedExpressions(const ZrArray<ZrString>& expressions) {
    return ZrPaletteCall::call(mpImp->host(), &Host::setPredefinedExpressions,
                               Zrk::statusNotImplemented, expressions);
}

// The result comes back through `expressions`. Nothing here clears the array first, so entries it
// already holds are not removed by the bridge.
void ZrApParameterManagerESW::getPredefinedExpressions(ZrArray<ZrString>& expressions) const {
    ZrPaletteCall::call(mpImp->host(), &Host::getPredefinedExpressions, kNoPaletteAnswer,
                        expressions);
}

void ZrApParameterManagerESW::activeCollectionChanged(ZrParameterCollection* collection) {
    ZrPaletteCall::call(mpImp->host(), &Host::activeCollectionChanged, kNoPaletteAnswer,
                        collection);
}

void ZrApParameterManagerESW::resetSearchPattern() {
    ZrPaletteCall::call(mpImp->host(), &Host::resetSearchPattern, kNoPaletteAnswer);
}

void ZrApParameterManagerESW::hideFilterTree(bool hide) {
    ZrPaletteCall::call(mpImp->host(), &Host::hideFilterTree, kNoPaletteAnswer, hide);
}

// Asks the implementation object instead of going through ZrPaletteCall. The result can be null or
// one of the reserved values 1 and 2, so compare it with these before using it as an object.
ZrParameterFilter* ZrApParameterManagerESW::getCurrentFilter() const {
    return mpImp->getCurrentFilter();
}
