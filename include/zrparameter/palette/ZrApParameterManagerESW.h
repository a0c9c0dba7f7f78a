/// @file
/// ZrApParameterManagerESW.h - the palette bridge.
///
/// The one object through which the model talks to the parameters palette. It
/// forwards every palette operation to the host object that the palette module
/// installs with setHost(), and answers a fixed default while none is installed.
/// A process-wide singleton, created on first use and never destroyed.
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

class ZrApParameterManagerESWImp;

/// The palette bridge: the framework's one way to the palette.
///
/// Every operation of IZrApParameterManagerESWHost is forwarded to the installed palette
/// host with its arguments unchanged, and the host's answer is passed back; while no host
/// is installed each answers the default that the interface gives. The model therefore
/// runs the same with no palette at all.
///
/// **Ownership.** The bridge is a singleton (instance()), created on first use and never
/// destroyed. It owns neither the palette host nor the event sinks it holds.
class ZR_PARAMETER_API ZrApParameterManagerESW : public IZrApParameterManagerESWHost {
public:
    /// Loads the palette module "ZrParameter.zmx" when it is not loaded yet, then
    /// forwards to the palette host if one is installed by then.
    void initialize(ZrParameterManager* manager) override;
    bool show(bool show, bool activate) override;
    bool restore(bool restore) override;
    void cancelCurrentEdit() override;
    void setESWLockUpdate(bool lock) override;
    void SetImageListAndIndexPair(CImageList& imageList,
                                  ZrParameterCollection* collection) override;
    Zrk::ErrorStatus updateParameterDataInUI(const ZrParameter* parameter) override;
    Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) override;
    void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) override;
    void repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) override;
    Zrk::ErrorStatus updateCurrentGroupDataInUI(const ZrParameter* parameter) override;
    void showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                             const ZrString& detail) override;
    void markInvalidCell() override;
    bool isListControlDeleted() const override;
    void setFilterLock(bool lock) override;
    void refresh(bool force) override;
    bool IsVisible() const override;
    Zrk::ErrorStatus setPredefinedExpressions(const ZrArray<ZrString>& expressions) override;
    void getPredefinedExpressions(ZrArray<ZrString>& expressions) const override;
    void activeCollectionChanged(ZrParameterCollection* collection) override;
    void resetSearchPattern() override;
    void hideFilterTree(bool hide) override;
    ZrParameterFilter* getCurrentFilter() const override;
    /// Never called: the singleton lives until the process ends.
    ~ZrApParameterManagerESW() override;

    /// The bridge, created on first call (thread-safe) and the same pointer ever after.
    static ZrApParameterManagerESW* instance();

    /// Installs the palette host; null detaches it. The host is not owned.
    /// No check and no notification; a later call replaces the host.
    void setHost(IZrApParameterManagerESWHost* host);
    /// Registers an event sink, which stays the caller's; a sink registered already is
    /// ignored, and null is not refused.
    void addEvent(IZrApParameterManagerESWHostEvents* sink);
    /// Unregisters an event sink; one that is not registered is ignored.
    void removeEvent(IZrApParameterManagerESWHostEvents* sink);
    /// Whether `sink` is registered; the bridge never calls its sinks.
    bool holdsEvent(IZrApParameterManagerESWHostEvents* sink) const;

private:
    ZrApParameterManagerESW();
    ZrApParameterManagerESW(const ZrApParameterManagerESW&) = delete;
    ZrApParameterManagerESW& operator=(const ZrApParameterManagerESW&) = delete;

    ZrApParameterManagerESWImp* mpImp;
};
