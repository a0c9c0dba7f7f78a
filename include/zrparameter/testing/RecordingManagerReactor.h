// RecordingManagerReactor.h - a manager reactor that logs every notification.
//
// Each notification is one line, "<label>.collectionRegistered(A)", with the
// collection's name or the group collection's label ("null" for none), recorded
// into the given log so that it interleaves with palette calls. `onEvent` runs
// after each line is recorded, so a test can act inside a notification.
#pragma once

#include <zrparameter/manager/ZrParameterManagerReactor.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZrTest {

class RecordingManagerReactor : public ZrParameterManagerReactor {
public:
    RecordingManagerReactor(std::string label, std::vector<std::string>& log)
        : mLabel(std::move(label)), mLog(log) {}

    void collectionToBeRegistered(ZrParameterCollection* collection) override;
    void collectionRegistered(ZrParameterCollection* collection) override;
    void collectionToBeUnregistered(ZrParameterCollection* collection) override;
    void collectionUnregistered(ZrParameterCollection* collection) override;
    void activeCollectionToBeSwitched(ZrParameterCollection* collection) override;
    void activeCollectionSwitched(ZrParameterCollection* collection) override;
    void groupCollectionToBeRegistered(ZrParameterGroupCollection* groupCollection) override;
    void groupCollectionRegistered(ZrParameterGroupCollection* groupCollection) override;
    void groupCollectionToBeUnregistered(ZrParameterGroupCollection* groupCollection) override;
    void groupCollectionUnregistered(ZrParameterGroupCollection* groupCollection) override;

    // The name under which a group collection is recorded ("object" when unlabelled).
    void label(const ZrParameterGroupCollection* groupCollection, std::string name) {
        mLabels[groupCollection] = std::move(name);
    }

    std::function<void(const std::string& line)> onEvent;

private:
    void record(const char* operation, const ZrParameterCollection* collection);
    void record(const char* operation, const ZrParameterGroupCollection* groupCollection);
    void record(const std::string& line);

    std::string mLabel;
    std::vector<std::string>& mLog;
    std::map<const ZrParameterGroupCollection*, std::string> mLabels;
};

} // namespace ZrTest
