// The sample finds its parameters by name from the expression table's hash, which
// the parameters' name hooks and the collection's deletion hook keep in step.
#include "SampleCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SampleLookup : public ::testing::Test {
protected:
    ZrParameter* add(const std::wstring& name, const std::wstring& expression) {
        ZrParameter* parameter = nullptr;
        EXPECT_EQ(collection.createParameterInternal(parameter), Zrk::statusOk);
        EXPECT_EQ(collection.addParameter(parameter), Zrk::statusOk);
        EXPECT_EQ(parameter->setName(name.c_str()), Zrk::statusOk);
        EXPECT_EQ(parameter->setExpression(expression.c_str()), Zrk::statusOk);
        return parameter;
    }
    ZrParameter* find(const std::wstring& name) const {
        return collection.findParameter(name.c_str());
    }
    void remove(ZrParameter* parameter) {
        ZrArray<ZrParameter*> doomed;
        doomed.append(parameter);
        collection.deleteParameters(doomed);
    }

    Sample::UserCollection collection{L"Lookup"};
};

TEST_F(SampleLookup, RenamesAndDeletionsKeepLookupsRight) {
    ZrParameter* width = add(L"width", L"120");
    ZrParameter* area = add(L"area", L"width * 2");
    EXPECT_EQ(find(L"width"), width);
    EXPECT_EQ(find(L"area"), area);
    EXPECT_EQ(find(L"Width"), nullptr);

    ASSERT_EQ(width->setName(L"span"), Zrk::statusOk);
    EXPECT_EQ(find(L"width"), nullptr);
    EXPECT_EQ(find(L"span"), width);
    // A refused rename changes nothing; the freed name goes to the next taker.
    EXPECT_EQ(width->setName(L"area"), Zrk::statusInvalidInput);
    EXPECT_EQ(find(L"span"), width);
    EXPECT_EQ(find(L"area"), area);
    ASSERT_EQ(area->setName(L"width"), Zrk::statusOk);
    EXPECT_EQ(find(L"width"), area);
    EXPECT_EQ(find(L"area"), nullptr);

    remove(area);
    EXPECT_EQ(find(L"width"), nullptr);
    EXPECT_EQ(find(L"span"), width);
    ZrParameter* again = add(L"width", L"3");
    EXPECT_EQ(find(L"width"), again);
    remove(width);
    EXPECT_EQ(find(L"span"), nullptr);
    EXPECT_EQ(find(L"width"), again);
}

// A line of zrhost that names every one of many parameters asks for each by name.
TEST_F(SampleLookup, AHundredThousandNamesAreEachFound) {
    constexpr int kCount = 100000;
    std::vector<ZrParameter*> made;
    made.reserve(kCount);
    for (int k = 0; k < kCount; ++k)
        made.push_back(add(L"p" + std::to_wstring(k), L"1"));
    for (int k = 0; k < kCount; ++k)
        ASSERT_EQ(find(L"p" + std::to_wstring(k)), made[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(find(L"p" + std::to_wstring(kCount)), nullptr);
}

} // namespace
