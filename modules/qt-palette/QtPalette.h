// QtPalette.h - the parameters palette as a Qt Widgets dock window.
//
// The palette host of the palette module "ZrParameter.zmx" in its Qt build. It
// keeps a table model over the shown (active) collection's parameters and the
// filter model of the rows that its filter and search let through, and,
// when a QApplication runs, a dock widget with the group filter, the name
// search and the table. Edits in the table go through the framework; a refused
// edit comes back as markInvalidCell and showErrorTaskDialog. Without a
// QApplication it keeps the model only and writes refusals to standard error.
//
// The palette also listens to the parameter manager, so that it lets go of a
// collection or group collection the moment it is unregistered, and shows an
// active collection once it is registered; when the manager goes, the palette
// lets go of everything it had from it.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <QPointer>

#include <memory>

class ErrorTaskDialog;
class PaletteWidget;
class ParameterFilterModel;
class ParameterTableModel;
class QDockWidget;

class QtPalette : public IZrApParameterManagerESWHost, private ZrParameterManagerReactor {
public:
    QtPalette();
    ~QtPalette() override;
    QtPalette(const QtPalette&) = delete;
    QtPalette& operator=(const QtPalette&) = delete;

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
    ZrParameterFilter* getCurrentFilter() const override { return mpFilter; }

    // The rows the table shows, and the model of all the shown collection's parameters under them.
    ParameterFilterModel& model() const { return *mpRows; }
    ParameterTableModel& table() const { return *mpModel; }
    // The palette window, made when first asked for while a QApplication runs;
    // null otherwise. A host may dock it into its own main window.
    QDockWidget* dock();
    PaletteWidget* widget() const;
    ErrorTaskDialog* errorDialog() const;

    // For hosts that play the user: choose a filter (a group filter is copied
    // into the filter controls; another kind is used as it is, and must stay
    // alive while it is set), and make a parameter's row the current one.
    void setFilter(ZrParameterFilter* filter);
    void setCurrentRow(const ZrParameter* parameter);

private:
    void collectionRegistered(ZrParameterCollection* collection) override;
    void collectionUnregistered(ZrParameterCollection* collection) override;
    void collectionToBeUnregistered(ZrParameterCollection* collection) override;
    void groupCollectionToBeUnregistered(ZrParameterGroupCollection* groupCollection) override;

    void useFilter(std::unique_ptr<ZrParameterGroupFilter> filter, ZrParameterFilter* other);
    void applyFilterControls();
    void showCollection(ZrParameterCollection* collection);
    void listCollections();
    ZrParameterManager* liveManager() const;
    void forgetManager();
    void deleteParameter(ZrParameter* parameter);
    void addParameter();
    void reveal(const ZrParameter* parameter);
    void reportRefusal(Zrk::ErrorStatus status, const QString& message, const QString& detail);
    bool hasApplication() const;

    std::unique_ptr<ParameterTableModel> mpModel;
    std::unique_ptr<ParameterFilterModel> mpRows;
    QPointer<QDockWidget> mpDock;
    QPointer<PaletteWidget> mpWidget;
    QPointer<ErrorTaskDialog> mpDialog;
    ZrParameterManager* mpManager = nullptr;
    ZrParameterCollection* mpRegistering = nullptr;
    ZrParameterCollection* mpActive = nullptr; // the manager's, shown once registered
    std::unique_ptr<ZrParameterGroupFilter> mpOwnFilter;
    ZrParameterFilter* mpFilter = nullptr;
    ZrArray<ZrString> mPredefinedExpressions;
    int mRefusalsShown = 0;
    bool mShown = false;
    bool mFilterTreeHidden = false;
};
