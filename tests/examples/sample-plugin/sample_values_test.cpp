// The sample plug-in's values: dependency order, one evaluation per value and
// change, no recursion tied to the input, loops, and the names it refuses.
#include "SampleCollection.h"
#include "SampleGroupCollection.h"
#include "SampleParameter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The built-in evaluator, counting how often it is asked.
class CountingDbServices : public ZrHost::DefaultDbServices {
public:
    bool isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) override {
        ++evaluations;
        return DefaultDbServices::isExpressionAConstant(text, value);
    }
    int evaluations = 0;
};

class SampleValues : public ::testing::Test {
protected:
    // A new parameter of the collection, named and given its expression; null
    // when either was refused.
    ZrParameter* add(const std::wstring& name, const std::wstring& expression) {
        ZrParameter* parameter = nullptr;
        EXPECT_EQ(collection.createParameterInternal(parameter), Zrk::statusOk);
        EXPECT_EQ(collection.addParameter(parameter), Zrk::statusOk);
        if (parameter->setName(name.c_str()) != Zrk::statusOk ||
            parameter->setExpression(expression.c_str()) != Zrk::statusOk)
            return nullptr;
        return parameter;
    }

    static std::string text(const ZrParameter* parameter) {
        ZrString value;
        parameter->getValueString(value);
        return value.toUtf8();
    }

    static std::wstring name(int k) { return L"a" + std::to_wstring(k); }

    CountingDbServices db;
    ZrHost::ScopedInstall<ZrHost::DbServices> installed{db};
    Sample::UserCollection collection{L"Values"};
};

TEST_F(SampleValues, ALongChainEvaluatesWithoutDeepRecursion) {
    constexpr int kLength = 10000;
    ZrParameter* first = add(name(0), L"1");
    ZrParameter* last = first;
    for (int k = 1; k < kLength && last; ++k)
        last = add(name(k), name(k - 1) + L" + 1");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(text(last), std::to_string(kLength));

    // The whole chain is computed again, from the far end.
    ASSERT_EQ(first->setExpression(L"2"), Zrk::statusOk);
    EXPECT_EQ(text(last), std::to_string(kLength + 1));
}

TEST_F(SampleValues, EachValueIsComputedOncePerChange) {
    constexpr int kDepth = 25;
    ZrParameter* first = add(name(0), L"1");
    ZrParameter* last = first;
    for (int k = 1; k <= kDepth && last; ++k)
        last = add(name(k), name(k - 1) + L" + " + name(k - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(text(last), std::to_string(1 << kDepth));

    db.evaluations = 0;
    ASSERT_EQ(first->setExpression(L"2"), Zrk::statusOk);
    EXPECT_EQ(db.evaluations, 1) << "the new expression alone is checked";
    EXPECT_EQ(text(last), std::to_string(2 << kDepth));
    EXPECT_EQ(db.evaluations, 1 + kDepth + 1) << "every value of the chain once";
    for (const ZrParameter* parameter : collection.getParameters())
        text(parameter);
    EXPECT_EQ(db.evaluations, 1 + kDepth + 1) << "known values are not computed again";

    // A change in the middle leaves the values before it alone.
    ZrParameter* middle = collection.getParameters()[10];
    ASSERT_EQ(middle->setExpression(L"1"), Zrk::statusOk);
    db.evaluations = 0;
    EXPECT_EQ(text(last), std::to_string(1 << (kDepth - 10)));
    EXPECT_EQ(db.evaluations, kDepth - 10 + 1);
    EXPECT_EQ(text(collection.getParameters()[5]), std::to_string(2 << 5));
    EXPECT_EQ(db.evaluations, kDepth - 10 + 1);
}

TEST_F(SampleValues, AnExpressionThatWouldLoopIsRefused) {
    ZrParameter* a = add(L"a", L"1");
    ZrParameter* b = add(L"b", L"a + 1");
    ZrParameter* c = add(L"c", L"b * 2");
    ASSERT_NE(c, nullptr);
    for (const wchar_t* looping : {L"a", L"c - 1", L"b + c"}) {
        EXPECT_EQ(a->setExpression(looping), Zrk::statusInvalidInput) << ZrString(looping).toUtf8();
        EXPECT_EQ(a->getExpression().compare(L"1"), 0);
    }
    EXPECT_EQ(text(c), "4");
    EXPECT_EQ(b->setExpression(L"a + 2"), Zrk::statusOk);
    EXPECT_EQ(text(c), "6");
}

TEST_F(SampleValues, RenamesAndDeletionsReachTheValuesThatUseTheName) {
    ZrParameter* a = add(L"a", L"3");
    ZrParameter* b = add(L"b", L"a * 2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(text(b), "6");
    ASSERT_EQ(a->setName(L"x"), Zrk::statusOk);
    EXPECT_EQ(text(b), "#error");
    ASSERT_EQ(a->setName(L"a"), Zrk::statusOk);
    EXPECT_EQ(text(b), "6");

    // A rename that closes a loop leaves both without a value, and nothing hangs.
    ZrParameter* c = add(L"c", L"b + 1");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(a->setName(L"z"), Zrk::statusOk);
    ASSERT_EQ(c->setName(L"a"), Zrk::statusOk); // b = a * 2 now names c, and c = b + 1
    EXPECT_EQ(text(b), "#error");
    EXPECT_EQ(text(c), "#error");
    ASSERT_EQ(c->setName(L"c"), Zrk::statusOk);
    ASSERT_EQ(a->setName(L"a"), Zrk::statusOk);
    EXPECT_EQ(text(c), "7");

    ZrArray<ZrParameter*> doomed;
    doomed.append(a);
    collection.deleteParameters(doomed);
    EXPECT_EQ(text(b), "#error");
    EXPECT_EQ(text(c), "#error");
}

TEST_F(SampleValues, NamesWithControlCharactersAreRefused) {
    ASSERT_NE(add(L"a", L"1"), nullptr);
    ZrParameter* other = add(L"other", L"2");
    ASSERT_NE(other, nullptr);
    // An embedded NUL would read as "a", the other parameter's name.
    const std::string refused[] = {std::string("a\0b", 3),
                                   std::string("\0", 1),
                                   "a\tb",
                                   "a\x01",
                                   "a\x7f",
                                   "",
                                   "2a",
                                   "a b",
                                   "a"};
    for (const std::string& name : refused) {
        EXPECT_EQ(other->setName(ZrString::fromUtf8(name)), Zrk::statusInvalidInput)
            << "name of " << name.size() << " bytes";
        EXPECT_EQ(other->getName().compare(L"other"), 0);
    }
    EXPECT_EQ(other->setName(L"_b2"), Zrk::statusOk);
    EXPECT_EQ(other->setExpression(ZrString::fromUtf8(std::string("1\0+ x", 5))),
              Zrk::statusInvalidInput);
}

TEST(SampleGroups, GroupNamesWithControlCharactersAreRefused) {
    Sample::UserGroupCollection groups;
    ASSERT_EQ(groups.addParameterGroup(L"Frame"), Zrk::statusOk);
    short frame = -1;
    ASSERT_EQ(groups.getGroupNameIndex(L"Frame", frame), Zrk::statusOk);
    const ZrString hidden = ZrString::fromUtf8(std::string("Frame\0x", 7));
    EXPECT_EQ(groups.addParameterGroup(hidden), Zrk::statusNotApplicable);
    EXPECT_EQ(groups.renameParameterGroup(L"Frame", hidden), Zrk::statusNotApplicable);
    short index = -1;
    ASSERT_EQ(groups.getGroupNameIndex(L"Frame", index), Zrk::statusOk);
    EXPECT_EQ(index, frame);
}

} // namespace
