/// @file
/// ZrParameterObservers.h - the observers that carry model events to the palette.
///
/// ZrParameterCollectionObserver watches collections (additions, coming
/// deletions); its embedded ZrParameterObserver watches parameters (changes and
/// refused changes). Each turns what it hears into calls of the palette bridge.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/model/ZrParameterReactor.h>

/// The palette's parameter observer: the reactor through which a parameter's changes
/// and refusals reach the palette.
///
/// The manager attaches it to every parameter of a registered collection; it is never
/// removed, so a parameter keeps reaching the palette after its collection is
/// unregistered. Each call goes to the bridge singleton (ZrApParameterManagerESW), never
/// through the manager, does not ask whether the palette is visible, and ignores the
/// palette's answer. The announcements (`...ToBeChanged`) send nothing.
class ZR_PARAMETER_API ZrParameterObserver : public ZrParameterReactor {
public:
    /// @{
    /// The palette redraws the parameter: updateParameterDataInUI(parameter).
    void nameChanged(ZrParameter* parameter, const ZrString& newName) override;
    void expressionChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void parameterModified(ZrParameter* parameter) override;
    /// @}
    /// The palette marks the edited cell invalid (markInvalidCell()) and then shows the
    /// refusal: showErrorTaskDialog(status, message, detail), the texts unchanged.
    void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                      const ZrString& detail) override;
    /// The palette redraws the parameter's groups: updateCurrentGroupDataInUI(parameter).
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;
    /// Nothing to release.
    ~ZrParameterObserver() override;
};

/// The palette's collection observer: the reactor through which a registered
/// collection's additions and deletions reach the palette.
///
/// One process-wide object, which ZrParameterManager::registerCollection() adds to every
/// collection it registers and never frees, since parameters keep its embedded parameter
/// observer for good. Palette calls go to the bridge singleton and their answers are
/// ignored.
class ZR_PARAMETER_API ZrParameterCollectionObserver : public ZrParameterCollectionReactor {
public:
    /// Attaches the parameter observer to `parameter` (once however often it is added)
    /// and, only while the palette is visible (IsVisible()), adds it to the palette:
    /// addParameterDataInUI(parameter, 1). A null parameter is ignored.
    void parameterAdded(ZrParameter* parameter) override;
    /// Takes `parameters` out of the palette (deleteParameterDataInUI()) when the
    /// palette answers true to isListControlDeleted(); otherwise, and while no palette
    /// host is installed, nothing is sent. The parameter observer stays attached.
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override;
    /// A deletion was stopped by a reactor told after this observer that threw: the
    /// palette gets back the rows parametersToBeDeleted() took out, those of
    /// `parameters` (the ones still listed) through addParameterDataInUI(parameter, 1),
    /// when the palette answers true to isListControlDeleted() and IsVisible().
    void parametersKept(const ZrArray<ZrParameter*>& parameters);
    /// An addition was stopped by a reactor told after this observer that threw, and
    /// `parameter` is listed no more: it loses the parameter observer again and leaves
    /// the palette (deleteParameterDataInUI() of it alone, when the palette answers true
    /// to isListControlDeleted()).
    void parameterNotAdded(ZrParameter* parameter);
    /// Destroys the embedded parameter observer.
    ~ZrParameterCollectionObserver() override;

    /// The embedded parameter observer.
    ZrParameterObserver* parameterObserver() { return &mParameterObserver; }

private:
    ZrParameterObserver mParameterObserver;
};
