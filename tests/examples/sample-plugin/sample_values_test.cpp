// The sample plug-in's parameters on the framework's expression table: its hooks
// reach the table, renames reach the palette, deletion is refused while a name is
// used, and the names and group names it refuses.
#include "SampleCollection.h"
#include "SampleGroupCollection.h"
#include "SampleParameter.h"

#include <zrparameter/testing/RecordingParameterReactor.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a Sample::UserCollection the way a host would: parameters are created by the collection,
// changed through their own setters, and judged by the value text, expressions, reactor lines and
// status codes that come back. A parameter joins the collection before it gets a name, so the name
// and expression checks run against the parameters already there. The collection is a fixture
// member, so tests start with an empty one and may reuse names. The closing test needs no
// parameters and works on a group collection of its own.
class SampleValues : public ::testing::Test {
protected:
    // A new parameter of the collection, named and given its expression; null
    // when either was refused.
    ZrParameter* add(const std::wstring& name, const std::wstring& expression) {
        ZrParameter* parameter = nullptr;
        EXPECT_EQ(collection.createParameterInternal(parameter), Zrk::statusOk);
        EXPECT_EQ(collection.addParameter(parameter), Zrk::statusOk);
        // A refused name skips the expression, and in either case the parameter stays in the
        // collection although the caller gets null.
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

    Sample::UserCollection collection{L"Values"};
};

TEST_F(SampleValues, ALongChainEvaluatesWithoutDeepRecursion) {
    constexpr int kLength = 10000;
    ZrParameter* first = add(name(0), L"1");
    ZrParameter* last = first;
    // a0 is 1 and each later link adds 1, so a9999 is 10000. The loop stops at the first refused
    // link, because last then turns null.
    for (int k = 1; k < kLength && last; ++k)
        last = add(name(k), name(k - 1) + L" + 1");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(text(last), std::to_string(kLength));

    // One edit at the head has to carry through 9999 dependents to reach the end of the chain.
    ASSERT_EQ(first->setExpression(L"2"), Zrk::statusOk);
    EXPECT_EQ(text(last), std::to_string(kLength + 1));
}

TEST_F(SampleValues, HooksReachTheTable) {
    // 2 cm is taken as 20, so b comes out as 40.
    ZrParameter* a = add(L"a", L"2 cm");
    ZrParameter* b = add(L"b", L"a * 2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(text(b), "40") << "the sample keeps millimetres";
    ZrDbEvalVariant value;
    ASSERT_EQ(b->getValue(value), Zrk::statusOk);
    EXPECT_EQ(value.realValue(), 40.0);

    ZrString refusal;
    // b already uses a, so a using b would close a loop. This only asks; a keeps its expression,
    // and b still reads 40 below.
    EXPECT_EQ(a->validateExpression(L"b + 1", refusal), Zrk::statusInvalidInput);
    EXPECT_EQ(refusal.toUtf8(), "\"b + 1\" would make a loop: a \u2192 b \u2192 a.");
    EXPECT_EQ(a->setName(L"sin"), Zrk::statusInvalidInput);

    ASSERT_EQ(a->setName(L"span"), Zrk::statusOk);
    EXPECT_EQ(b->getExpression().toUtf8(), "span * 2");
    EXPECT_EQ(text(b), "40");
}

TEST_F(SampleValues, ARenameReachesTheReactorsOfTheRewrittenParameters) {
    ZrParameter* width = add(L"width", L"120");
    ZrParameter* area = add(L"area", L"width * width");
    ASSERT_NE(area, nullptr);
    ZrTest::RecordingParameterReactor reactor;
    area->addReactor(&reactor);
    ASSERT_EQ(width->setName(L"span"), Zrk::statusOk);
    // Both uses of width change in one rewrite, so area's reactor hears a single pair of events,
    // not one per occurrence.
    EXPECT_EQ(reactor.events(),
              (std::vector<std::string>{"expressionToBeChanged(area, \"span * span\")",
                                        "expressionChanged(area, \"span * span\")"}));
    // The reactor is a local and dies before the collection does, so it has to be detached here.
    area->removeReactor(&reactor);
}

TEST_F(SampleValues, DeletionIsRefusedWhileANameIsUsed) {
    ZrParameter* a = add(L"a", L"3");
    ZrParameter* b = add(L"b", L"a * 2");
    ASSERT_NE(b, nullptr);
    ZrArray<ZrParameter*> doomed;
    doomed.append(a);
    // The list is judged as a whole: b blocks a while it stays behind, and no longer does once it
    // leaves too.
    EXPECT_EQ(collection.checkParametersForDeletion(doomed), Zrk::statusInvalidInput);
    doomed.append(b);
    EXPECT_EQ(collection.checkParametersForDeletion(doomed), Zrk::statusOk);

    // A deletion past the check leaves the user without a value, and says why.
    ZrArray<ZrParameter*> first;
    first.append(a);
    collection.deleteParameters(first);
    EXPECT_EQ(text(b), "#error: no parameter is named \"a\"");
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
    // The explicit lengths keep the bytes after a NUL. The last case is a well-formed name,
    // refused because another parameter holds it.
    for (const std::string& name : refused) {
        EXPECT_EQ(other->setName(ZrString::fromUtf8(name)), Zrk::statusInvalidInput)
            << "name of " << name.size() << " bytes";
        EXPECT_EQ(other->getName().compare(L"other"), 0);
    }
    EXPECT_EQ(other->setName(L"_b2"), Zrk::statusOk);
    // Cut at the NUL, these five bytes would read as "1" and be accepted.
    EXPECT_EQ(other->setExpression(ZrString::fromUtf8(std::string("1\0+ x", 5))),
              Zrk::statusInvalidInput);
}

TEST(SampleGroups, GroupNamesWithControlCharactersAreRefused) {
    Sample::UserGroupCollection groups;
    ASSERT_EQ(groups.addParameterGroup(L"Frame"), Zrk::statusOk);
    short frame = -1;
    ASSERT_EQ(groups.getGroupNameIndex(L"Frame", frame), Zrk::statusOk);
    // Seven bytes: Frame, a NUL and x. Cut at the NUL, this would read as the group that exists.
    const ZrString hidden = ZrString::fromUtf8(std::string("Frame\0x", 7));
    EXPECT_EQ(groups.addParameterGroup(hidden), Zrk::statusNotApplicable);
    EXPECT_EQ(groups.renameParameterGroup(L"Frame", hidden), Zrk::statusNotApplicable);
    short index = -1;
    ASSERT_EQ(groups.getGroupNameIndex(L"Frame", index), Zrk::statusOk);
    // Neither refusal moved or replaced the existing group.
    EXPECT_EQ(index, frame);
}

} // namespace
