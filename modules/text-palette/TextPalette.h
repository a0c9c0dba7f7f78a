// TextPalette.h - a parameters palette that renders as text on standard output.
//
// The palette host of the palette module "ZrParameter.zmx". It keeps the rows the
// model sends, and on refresh prints the visible ones as an aligned table:
// name, expression, value, groups, type name and description (getTypeName,
// getDescription) and the columns that the active collection and its property
// enablers supply. Like every palette of this project it shows
// the collection that the framework last named in activeCollectionChanged: rows
// of other registered collections wait until theirs is the active one. The current group filter
// applies; while the update or filter lock is held, drawing waits until it is released. A '!'
// before a row marks the cell the framework called invalid: the row's last edit was refused
// (markInvalidCell). The mark goes when the row is next updated.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

class TextPalette : public IZrApParameterManagerESWHost, private ZrParameterManagerReactor {
public:
    explicit TextPalette(std::FILE* out) : mpOut(out) {}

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
    bool isListControlDeleted() const override { return true; }
    void setFilterLock(bool lock) override;
    void refresh(bool force) override;
    bool IsVisible() const override { return mVisible; }
    Zrk::ErrorStatus setPredefinedExpressions(const ZrArray<ZrString>& expressions) override;
    void getPredefinedExpressions(ZrArray<ZrString>& expressions) const override;
    void activeCollectionChanged(ZrParameterCollection* collection) override;
    void resetSearchPattern() override;
    void hideFilterTree(bool hide) override;
    ZrParameterFilter* getCurrentFilter() const override { return mpFilter; }

    // The console host's stand-ins for what a user does in the palette window.
    void setCurrentRow(const ZrParameter* parameter) { mpCurrentRow = parameter; }
    void setFilter(ZrParameterFilter* filter);
    // Stops listening to the manager, before the module goes.
    void detach();

private:
    void collectionToBeUnregistered(ZrParameterCollection* collection) override;
    void changed();
    void draw();
    std::string groupNames(const ZrParameter* parameter) const;
    std::vector<ZrParameter*> collectionRows() const;
    std::vector<ZrParameter*> visibleRows(const std::vector<ZrParameter*>& rows);

    std::FILE* mpOut;
    std::vector<ZrParameter*> mRows;
    std::set<const ZrParameter*> mInvalidRows;
    const ZrParameter* mpCurrentRow = nullptr;
    ZrParameterCollection* mpActiveCollection = nullptr;
    ZrParameterGroupCollection* mpGroups = nullptr;
    ZrParameterFilter* mpFilter = nullptr;
    ZrArray<ZrString> mPredefinedExpressions;
    bool mVisible = false;
    int mUpdateLocks = 0;
    bool mFilterLocked = false;
    bool mDirty = false;
};
