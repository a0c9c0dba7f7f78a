// ManagerTestKit.h - collections, a group collection and a fixture for the manager tests.
//
// TestCollection owns the parameters it makes and destroys them in its deletion
// hook, as a real collection does, and logs its hooks ("A.check([a1])",
// "A.delete([a1])", "A.create") into the shared log where they interleave with
// palette calls and manager notifications. ManagerTest installs a recording
// palette host and destroys the manager before the collections go.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZrManagerTest {

class TestCollection : public ZrParameterCollection {
public:
    TestCollection(const wchar_t* name, std::vector<std::string>& log)
        : ZrParameterCollection(name), mLog(log) {}

    // A parameter this collection owns, not yet listed; its hooks log into
    // `parameterLog` when one is given.
    ZrTest::TestParameter* make(const wchar_t* name,
                                std::vector<std::string>* parameterLog = nullptr) {
        mOwned.push_back(std::make_unique<ZrTest::TestParameter>(name, L"", parameterLog, this));
        return mOwned.back().get();
    }
    // A parameter this collection owns, added through addParameter.
    ZrTest::TestParameter* add(const wchar_t* name,
                               std::vector<std::string>* parameterLog = nullptr) {
        ZrTest::TestParameter* parameter = make(name, parameterLog);
        addParameter(parameter);
        return parameter;
    }
    bool owns(const ZrParameter* parameter) const {
        return std::any_of(mOwned.begin(), mOwned.end(),
                           [&](const auto& owned) { return owned.get() == parameter; });
    }

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        record("create");
        parameter = make(L"created");
        return createAnswer;
    }
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& share) override {
        record("check(" + ZrTest::describeParameters(share) + ")");
        if (onCheck)
            onCheck(share);
        return checkAnswer;
    }
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override {
        record("delete(" + ZrTest::describeParameters(parameters) + ")");
        for (ZrParameter* parameter : parameters)
            std::erase_if(mOwned, [&](const auto& owned) { return owned.get() == parameter; });
        return Zrk::statusOk;
    }

    Zrk::ErrorStatus createAnswer = Zrk::statusOk;
    Zrk::ErrorStatus checkAnswer = Zrk::statusOk;
    std::function<void(ZrArray<ZrParameter*>& share)> onCheck;

private:
    void record(const std::string& line) { mLog.push_back(collectionName().toUtf8() + "." + line); }

    std::vector<std::string>& mLog;
    std::vector<std::unique_ptr<ZrTest::TestParameter>> mOwned;
};

class TestGroupCollection : public ZrParameterGroupCollection {
public:
    Zrk::ErrorStatus getGroupNameIndex(const ZrString&, short& index) const override {
        index = -1;
        return Zrk::statusInvalidInput;
    }
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString&) override {
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString&, const ZrString&) override {
        return Zrk::statusOk;
    }
};

// The elements of `array`, for gmock's container matchers.
template <typename T> std::vector<T> items(const ZrArray<T>& array) {
    return std::vector<T>(array.begin(), array.end());
}

// How many times `list` holds `item`.
template <typename Item> int countOf(const ZrArray<Item*>& list, const void* item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() : mScopedPalette(palette) {}
    // Before the collections go: a manager still listing them detaches from them.
    ~ManagerTest() override { ZrParameterManager::destroy(); }

    // The manager, created on first use; the log then starts empty.
    ZrParameterManager& manager() {
        const bool created = !ZrParameterManager::mpParamManager;
        ZrParameterManager& instance = ZrParameterManager::getInstance();
        if (created)
            log.clear();
        return instance;
    }

    std::vector<std::string> log;
    ZrTest::RecordingPaletteHost palette{log};
    TestCollection a{L"A", log};
    TestCollection b{L"B", log};
    CImageList images{7};

private:
    ZrTest::ScopedPaletteHost mScopedPalette;
};

} // namespace ZrManagerTest
