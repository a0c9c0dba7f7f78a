// RecordingPaletteHost.h - a palette host for tests that records calls and answers as told.
//
// Every call of the palette host interface is recorded, in order, as a readable
// string such as "addParameterDataInUI(width,1)": a parameter shows as its name,
// a collection as its collection name, an array as "[a,b]", a flag as true or
// false, a status as its number and any other object as the label given to it
// with label() ("null" for a null pointer, "object" when unlabelled). The answers
// are public fields. ScopedPaletteHost installs a host on the palette bridge for
// the length of a scope.
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZrTest {

// "[a,b]": the names of the parameters, "null" for a null entry.
std::string describeParameters(const ZrArray<ZrParameter*>& parameters);

class RecordingPaletteHost : public IZrApParameterManagerESWHost {
public:
    RecordingPaletteHost() = default;
    // Records into `log`, so that palette calls interleave with what others record there.
    explicit RecordingPaletteHost(std::vector<std::string>& log) : mpLog(&log) {}

    const std::vector<std::string>& calls() const { return *mpLog; }
    void clearCalls() { mpLog->clear(); }
    // The name under which `object` (a manager, a group collection) is recorded.
    void label(const void* object, std::string name) { mLabels[object] = std::move(name); }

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

    // Answers. Each differs from the bridge's default without a host, so a test
    // sees whether a call got through.
    bool showAnswer = true;
    bool restoreAnswer = true;
    bool visible = true;
    bool listControlDeleted = true;
    Zrk::ErrorStatus updateParameterAnswer = Zrk::statusOk;
    Zrk::ErrorStatus addParameterAnswer = Zrk::statusOk;
    Zrk::ErrorStatus updateCurrentGroupAnswer = Zrk::statusOk;
    Zrk::ErrorStatus setPredefinedAnswer = Zrk::statusOk;
    // Handed out as is; may be one of the reserved values 1 and 2.
    ZrParameterFilter* currentFilter = nullptr;
    // What getPredefinedExpressions delivers; setPredefinedExpressions replaces
    // it when it answers statusOk.
    ZrArray<ZrString> predefinedExpressions;

private:
    void record(const std::string& call) const { mpLog->push_back(call); }
    std::string labelOf(const void* object) const;
    std::string nameOf(const ZrParameterCollection* collection) const;

    mutable std::vector<std::string> mOwnLog;
    std::vector<std::string>* mpLog = &mOwnLog;
    std::map<const void*, std::string> mLabels;
};

// Installs `host` on the palette bridge, or none, and detaches whatever host is
// installed (null) at scope end, so that no test leaves the process-wide bridge
// with a host, even one that a scripted module load installed.
class ScopedPaletteHost {
public:
    ScopedPaletteHost();
    explicit ScopedPaletteHost(IZrApParameterManagerESWHost& host);
    ~ScopedPaletteHost();
    ScopedPaletteHost(const ScopedPaletteHost&) = delete;
    ScopedPaletteHost& operator=(const ScopedPaletteHost&) = delete;
};

} // namespace ZrTest
