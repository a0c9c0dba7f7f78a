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
//
// Up to kWholeTableRows rows the whole table is printed at every refresh. A longer one
// prints only the rows that were added, changed or removed since it was last printed,
// each marked so, and looks only at the rows the framework told of since, so that
// output and work grow with the changes, not with the table. Anything that concerns
// every row (showing, the filter, the groups, the active collection, a forced refresh)
// has every row looked at again.
#pragma once

#include "ShownTable.h"

#include <zrparameter/ZrParameters.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TextPalette : public IZrApParameterManagerESWHost, private ZrParameterManagerReactor {
public:
    static constexpr std::size_t kWholeTableRows = 50;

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
    // A row the model sent: its place among them, and whether the active collection lists it.
    struct KnownRow {
        ZrParameter* row;
        std::uint64_t order;
        bool listed;
    };
    using Columns = ZrArray<ZrColumnHeaderProperty>;

    void collectionToBeUnregistered(ZrParameterCollection* collection) override;
    void changed();
    void rowChanged(const ZrParameter* parameter);
    bool listedLast(const ZrParameter* parameter) const;
    void relist();
    void draw();
    std::unordered_set<const ZrParameter*> everyRow() const;
    void look(const std::unordered_set<const ZrParameter*>& rows, const Columns& columns,
              std::vector<ShownTable::RowChange>& changes);
    ShownTable::Cells cells(ZrParameter* parameter, const Columns& columns) const;
    std::string title() const;
    std::string groupNames(const ZrParameter* parameter) const;

    std::FILE* mpOut;
    std::unordered_map<const ZrParameter*, KnownRow> mKnown;
    std::uint64_t mNextOrder = 0;
    std::size_t mListedCount = 0;
    bool mListingKnown = false; // else the listed flags are found again before drawing
    std::unordered_set<const ZrParameter*> mToldRows; // since the last drawing
    bool mEveryRowChanged = true;
    ShownTable mShown;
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
