// ZrParameterObservers.cpp - the observers that carry model events to the palette.
#include <zrparameter/manager/ZrParameterObservers.h>

#include "platform/ZrScopeGuard.h"

#include "palette/ZrPaletteCall.h"
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>

namespace {

// The observers reach the palette through the bridge singleton, never through
// the manager, so that they work for parameters of unregistered collections too.
template <typename Call> void onPalette(Call&& call) {
    // The bridge is asked for anew at each event, so the observers keep no pointer to it; without
    // one the call is skipped.
    ZrPaletteCall::call(ZrApParameterManagerESW::instance(), call, kNoPaletteAnswer);
}

void updateInPalette(ZrParameter* parameter) {
    onPalette(
        [&](IZrApParameterManagerESWHost& palette) { palette.updateParameterDataInUI(parameter); });
}

} // namespace

void ZrParameterObserver::nameChanged(ZrParameter* parameter, const ZrString&) {
    updateInPalette(parameter);
}

void ZrParameterObserver::expressionChanged(ZrParameter* parameter, const ZrString&) {
    updateInPalette(parameter);
}

void ZrParameterObserver::propertyChanged(ZrParameter* parameter, const ZrParameterProperty*) {
    updateInPalette(parameter);
}

void ZrParameterObserver::parameterModified(ZrParameter* parameter) {
    updateInPalette(parameter);
}

// No parameter comes with a failure, so there is no row to refresh: the palette marks the cell and
// shows the error instead.
void ZrParameterObserver::changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                                       const ZrString& detail) {
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        palette.markInvalidCell();
        palette.showErrorTaskDialog(status, message, detail);
    });
}

void ZrParameterObserver::groupsChanged(ZrParameter* parameter, const ZrArray<short>&) {
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        palette.updateCurrentGroupDataInUI(parameter);
    });
}

ZrParameterObserver::~ZrParameterObserver() = default;

// The observer is attached whether or not the palette is visible, so later changes are heard even
// for a parameter that got no row here.
void ZrParameterCollectionObserver::parameterAdded(ZrParameter* parameter) {
    if (!parameter)
        return;
    parameter->addReactor(&mParameterObserver);
    // A palette that throws leaves the parameter as it found it.
    ZrScopeGuard detach([&] { parameter->removeReactor(&mParameterObserver); });
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        if (palette.IsVisible())
            palette.addParameterDataInUI(parameter, 1);
    });
    // Must stay after the palette call: dismissed earlier, the guard would leave the observer
    // attached when that call throws.
    detach.dismiss();
}

// Only rows go here; the parameters keep their observer, so parametersKept() has just rows to put
// back.
void ZrParameterCollectionObserver::parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) {
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        if (palette.isListControlDeleted())
            palette.deleteParameterDataInUI(parameters);
    });
}

void ZrParameterCollectionObserver::parametersKept(const ZrArray<ZrParameter*>& parameters) {
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        // The first test matches the one in parametersToBeDeleted(): where no rows were taken out,
        // adding them again would double them. The second keeps to the rule of parameterAdded(),
        // which adds rows only to a visible palette.
        if (!palette.isListControlDeleted() || !palette.IsVisible())
            return;
        for (ZrParameter* parameter : parameters)
            palette.addParameterDataInUI(parameter, 1);
    });
}

// Takes back both steps of parameterAdded(). The parameter must not be null, as it is used at
// once.
void ZrParameterCollectionObserver::parameterNotAdded(ZrParameter* parameter) {
    parameter->removeReactor(&mParameterObserver);
    onPalette([&](IZrApParameterManagerESWHost& palette) {
        if (!palette.isListControlDeleted())
            return;
        // The palette deletes rows by list, so the single parameter is wrapped in a list of one.
        ZrArray<ZrParameter*> row;
        row.append(parameter);
        palette.deleteParameterDataInUI(row);
    });
}

ZrParameterCollectionObserver::~ZrParameterCollectionObserver() = default;
