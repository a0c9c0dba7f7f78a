// ManagerTestKit.h - a fixture for the manager tests.
//
// ManagerTest installs a recording palette host and destroys the manager before
// the collections go. Its collections A and B own their parameters, as a real
// collection does, and log their hooks ("A.check([a1])", "A.delete([a1])",
// "A.create") into the shared log, where they interleave with palette calls and
// manager notifications.
#pragma once

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestGroupCollection.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ZrManagerTest {

using ZrTest::OwningCollection;
using ZrTest::TestGroupCollection;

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
    OwningCollection a{L"A", &log};
    OwningCollection b{L"B", &log};
    CImageList images{7};

private:
    ZrTest::ScopedPaletteHost mScopedPalette;
};

} // namespace ZrManagerTest
