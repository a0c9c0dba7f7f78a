/*
 * Tests the list of properties that a parameter owns, the properties themselves and the value sets
 * offered for them. A property that is added belongs to the parameter, which deletes it on removal
 * or in its own destructor, while a refused one stays with the caller. Property destructors write
 * to a log and set flags, so the tests see when a deletion happens and whether the owner was still
 * set. The later tests cover the text shared by equal names, copies and moves of value lists, and
 * the choice between a named property and the parameter's own hook when a value set is asked for.
 */
#include <zrparameter/model/ZrParameterValueSet.h>
#include <zrparameter/testing/Describe.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using ZrTest::RecordingParameterReactor;
using ZrTest::TestParameter;
using ZrTest::TestProperty;
using Log = std::vector<std::string>;

namespace {

// Keeps the list order, so one comparison checks both which properties are there and how they are
// ordered.
std::vector<std::string> names(const ZrParameter& parameter) {
    std::vector<std::string> out;
    for (const ZrParameterProperty* property : parameter.getProperties())
        out.push_back(property->getName().toUtf8());
    return out;
}

class PropertyListTest : public testing::Test {
protected:
    void SetUp() override { parameter.addReactor(&reactor); }

    // Declared first and so destroyed last: the parameter deletes its properties when it goes, and
    // their destructors still write here.
    Log log;
    TestParameter parameter{L"alpha", L"", &log};
    // Destroyed before the parameter it was added to, which works only because a parameter's
    // destructor calls no reactor.
    RecordingParameterReactor reactor{"r", &log};
};

TEST_F(PropertyListTest, AddedPropertiesAreOwnedAndKeptInOrder) {
    auto* width = new TestProperty(L"width", false, &log);
    auto* depth = new TestProperty(L"depth", false, &log);
    EXPECT_EQ(parameter.addProperty(width), Zrk::statusOk);
    EXPECT_EQ(parameter.addProperty(depth), Zrk::statusOk);
    // Null is refused with a status of its own and leaves no entry, as the list of names below
    // shows.
    EXPECT_EQ(parameter.addProperty(nullptr), Zrk::statusNullArgument);

    EXPECT_EQ(names(parameter), (std::vector<std::string>{"width", "depth"}));
    EXPECT_EQ(width->getOwner(), &parameter);
    EXPECT_EQ(parameter.getProperty(L"depth"), depth);
    const ZrParameter& constant = parameter;
    EXPECT_EQ(constant.getProperty(L"width"), width);
    EXPECT_EQ(parameter.getProperty(L"height"), nullptr);
    EXPECT_TRUE(log.empty()) << "no reactor hears of properties";
}

TEST_F(PropertyListTest, DuplicateNameLeavesTheArgumentTheCallers) {
    TestParameter other(L"other", L"");
    parameter.addProperty(new TestProperty(L"width"));
    auto duplicate = std::make_unique<TestProperty>(L"width");
    // A foreign owner is set so that the check below can tell an untouched owner from one that was
    // overwritten or cleared.
    duplicate->setOwner(&other);
    EXPECT_EQ(parameter.addProperty(duplicate.get()), Zrk::statusDuplicateProperty);
    EXPECT_EQ(duplicate->getOwner(), &other);
    EXPECT_EQ(parameter.getProperties().length(), 1);
    EXPECT_NE(parameter.getProperty(L"width"), duplicate.get());
} // the caller deletes the duplicate, the parameter its own: nothing twice

TEST_F(PropertyListTest, RemovePropertyUnownsAndDeletesIt) {
    bool widthGone = false;
    auto* width = new TestProperty(L"width", false, &log);
    // The flag lives outside the property, so the test can see the deletion without reading freed
    // memory.
    width->destroyed = &widthGone;
    parameter.addProperty(new TestProperty(L"first", false, &log));
    parameter.addProperty(width);
    parameter.addProperty(new TestProperty(L"last", false, &log));

    EXPECT_EQ(parameter.removeProperty(L"height"), Zrk::statusNoSuchProperty);
    EXPECT_FALSE(widthGone);
    EXPECT_EQ(parameter.removeProperty(L"width"), Zrk::statusOk);
    EXPECT_TRUE(widthGone);
    // "unowned" shows that the owner was cleared before the delete. The log holds this one line,
    // so the neighbours were left alone.
    EXPECT_EQ(log, Log{"~TestProperty(width, unowned)"});
    EXPECT_EQ(names(parameter), (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(parameter.removeProperty(L"width"), Zrk::statusNoSuchProperty);
}

TEST_F(PropertyListTest, DestructorDeletesEveryPropertyAndTellsNoReactor) {
    bool gone[2] = {false, false};
    auto doomed = std::make_unique<TestParameter>(L"doomed", L"", &log);
    doomed->addReactor(&reactor);
    for (int i = 0; i < 2; ++i) {
        auto* property = new TestProperty(i ? L"b" : L"a", false, &log);
        property->destroyed = &gone[i];
        doomed->addProperty(property);
    }
    doomed.reset();
    EXPECT_TRUE(gone[0]);
    EXPECT_TRUE(gone[1]);
    // The properties go in list order and still have their owner set, unlike in removeProperty(),
    // which clears it first.
    EXPECT_EQ(log, (Log{"~TestProperty(a, owned)", "~TestProperty(b, owned)"}));
    EXPECT_TRUE(reactor.events().empty());
}

TEST_F(PropertyListTest, RenamedPropertiesAreFoundFirstInListOrder) {
    auto* a = new TestProperty(L"a");
    auto* b = new TestProperty(L"b");
    parameter.addProperty(a);
    parameter.addProperty(b);
    b->setName(L"a"); // not compared with the other names
    EXPECT_EQ(parameter.getProperty(L"a"), a);
    // Just the first match is removed, so b, which now has the same name, becomes the one that is
    // found.
    EXPECT_EQ(parameter.removeProperty(L"a"), Zrk::statusOk);
    EXPECT_EQ(parameter.getProperty(L"a"), b);
}

TEST_F(PropertyListTest, NullNameFindsTheUnnamedProperty) {
    auto* unnamed = new TestProperty();
    parameter.addProperty(new TestProperty(L"named"));
    parameter.addProperty(unnamed);
    // A null name and an empty one are treated alike, and both find the property that was made
    // without a name.
    EXPECT_EQ(parameter.getProperty(nullptr), unnamed);
    EXPECT_EQ(parameter.getProperty(L""), unnamed);
}

TEST(ZrParameterProperty, DefaultsAreEmptyUntypedWritableAndUnowned) {
    TestProperty property;
    EXPECT_TRUE(property.getName().isEmpty());
    EXPECT_EQ(property.value().getType(), ZrDb::kDwgNull);
    EXPECT_FALSE(property.isReadOnly());
    EXPECT_EQ(property.getOwner(), nullptr);

    TestProperty readOnly(L"fixed", true);
    EXPECT_EQ(readOnly.getName(), ZrString(L"fixed"));
    EXPECT_TRUE(readOnly.isReadOnly());
    readOnly.setReadOnly(false);
    EXPECT_FALSE(readOnly.isReadOnly());
}

TEST(ZrParameterProperty, CopiesCarryAllFourFieldsTheOwnerIncluded) {
    TestParameter parameter(L"alpha", L"");
    auto* held = TestProperty::make(L"width", ZrDbEvalVariant(2.0));
    held->setReadOnly(true);
    parameter.addProperty(held);

    // The copy points to the parameter but is not in its list, so the parameter will not delete
    // it. An owner pointer is therefore no proof that the owner lists the property.
    const TestProperty copy(*held);
    EXPECT_EQ(copy.getOwner(), &parameter);
    EXPECT_EQ(copy.getName(), ZrString(L"width"));
    EXPECT_EQ(copy.value(), ZrDbEvalVariant(2.0));
    EXPECT_TRUE(copy.isReadOnly());
    EXPECT_EQ(parameter.getProperties().length(), 1);
    EXPECT_EQ(parameter.getProperties()[0], held);

    TestProperty assigned(L"other");
    // The cast selects the base class's assignment, so the test covers the four base fields and
    // not what TestProperty may hold beyond them.
    static_cast<ZrParameterProperty&>(assigned) = *held;
    EXPECT_EQ(assigned.getOwner(), &parameter);
    EXPECT_EQ(assigned.getName(), ZrString(L"width"));
    EXPECT_EQ(assigned.value(), ZrDbEvalVariant(2.0));
    EXPECT_TRUE(assigned.isReadOnly());
}

// A parameter's properties and reactors are few: the lists grow from one slot,
// doubling, instead of taking eight slots with the first entry.
TEST(ZrParameterProperty, ParameterListsGrowFromOneSlot) {
    TestParameter parameter(L"alpha", L"");
    RecordingParameterReactor reactor{"r"};
    parameter.addReactor(&reactor);
    parameter.addProperty(new TestProperty(L"width"));
    EXPECT_EQ(parameter.reactors().physicalLength(), 1);
    EXPECT_EQ(parameter.getProperties().physicalLength(), 1);
    // The room goes from 1 to 2 with depth and from 2 to 4 with height, and angle takes the last
    // free slot.
    for (const wchar_t* name : {L"depth", L"height", L"angle"})
        parameter.addProperty(new TestProperty(name));
    EXPECT_EQ(parameter.getProperties().physicalLength(), 4);
    // The reactor is destroyed before the parameter, so it is taken off the list while both still
    // exist.
    parameter.removeReactor(&reactor);
}

// One copy of each name serves every property so named, and stays valid for the
// others when one is renamed, reassigned or destroyed.
TEST(ZrParameterProperty, PropertiesOfOneNameShareItsText) {
    auto first = std::make_unique<TestProperty>(L"width");
    TestProperty second(L"width");
    TestProperty copy(*first);
    TestProperty assigned(L"depth");
    static_cast<ZrParameterProperty&>(assigned) = second;
    // Addresses are compared here, not characters: equal pointers prove that there is a single
    // copy of the text.
    for (const TestProperty* property : {&second, &copy, &assigned})
        EXPECT_EQ(property->getName().kwszPtr(), first->getName().kwszPtr());

    first->setName(L"depth");
    EXPECT_EQ(first->getName(), ZrString(L"depth"));
    // first had already moved on to "depth", the name that assigned gave up earlier. Neither that
    // rename nor this deletion may free the "width" that second and assigned still use.
    first.reset();
    copy.setName(L"height");
    EXPECT_EQ(second.getName(), ZrString(L"width"));
    EXPECT_EQ(assigned.getName(), ZrString(L"width"));
    EXPECT_EQ(copy.getName(), ZrString(L"height"));
    ZrParameterProperty& self = copy;
    // On self-assignment the name must not be released before it is taken again, or the text could
    // be freed in between.
    self = copy;
    EXPECT_EQ(copy.getName(), ZrString(L"height"));
}

// Names are interned, shared and freed on any thread: a name whose last property
// goes on one thread while another thread makes a property of that name stays
// valid for the new one.
TEST(ZrParameterProperty, PropertiesOfOneNameComeAndGoOnManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    // Each thread writes to its own element and the counts are read after the joins, so no lock is
    // needed.
    std::vector<int> wrongNames(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &wrongNames] {
            for (int i = 0; i < kRounds; ++i) {
                // Neighbouring threads use opposite names and swap them each round. In round 0
                // thread 0 takes "depth" and thread 1 "width", and in round 1 it is the other way
                // round, so both names keep being taken up and dropped at the same time.
                const wchar_t* name = (i + t) % 2 ? L"width" : L"depth";
                auto made = std::make_unique<TestProperty>(name);
                TestProperty copy(*made);
                // From here on the copy alone keeps the name in use on this thread, while other
                // threads may be dropping or making the same name.
                made.reset();
                if (copy.getName().compare(name) != 0)
                    ++wrongNames[static_cast<std::size_t>(t)];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrongNames, std::vector<int>(kThreads, 0));
}

TEST(ZrParameterProperty, OffersNoValueSetByDefault) {
    TestProperty property(L"width");
    ZrParameterValueSetList list;
    // Starts out non-null, so a call that returned ok without writing the argument would fail the
    // last check.
    ZrParameterValueSet* valueSet = &list;
    EXPECT_EQ(property.getValueSet(valueSet), Zrk::statusOk);
    EXPECT_EQ(valueSet, nullptr);
}

ZrArray<ZrDbEvalVariant> values(std::initializer_list<double> numbers) {
    ZrArray<ZrDbEvalVariant> out;
    for (double number : numbers)
        out.append(ZrDbEvalVariant(number));
    return out;
}

// Joins the values with commas, so 1 and 2 give "real 1, real 2", and an empty list gives an empty
// string.
std::string describe(const ZrParameterValueSetList& list) {
    std::string out;
    for (const ZrDbEvalVariant& value : list.values())
        out += (out.empty() ? "" : ", ") + ZrTest::describe(value);
    return out;
}

TEST(ZrParameterValueSetList, HoldsItsOwnCopies) {
    ZrArray<ZrDbEvalVariant> source = values({1, 2});
    ZrParameterValueSetList list(source);
    // Both the change and the addition come after the list was made, so they would show up in it
    // if it shared the source's storage.
    source[0] = 9.0;
    source.append(ZrDbEvalVariant(L"more"));
    EXPECT_EQ(describe(list), "real 1, real 2");

    // The new values replace the old ones and are not appended to them.
    list.setValues(values({3}));
    EXPECT_EQ(describe(list), "real 3");
    EXPECT_TRUE(ZrParameterValueSetList().values().isEmpty());
}

TEST(ZrParameterValueSetList, CopiesAreIndependentAndSelfAssignmentKeepsTheValues) {
    ZrParameterValueSetList original(values({1, 2}));
    ZrParameterValueSetList copy(original);
    // Starts with a value of its own, so a 7 left over from before the assignment would show.
    ZrParameterValueSetList assigned(values({7}));
    assigned = original;
    original.setValues(values({5}));
    EXPECT_EQ(describe(copy), "real 1, real 2");
    EXPECT_EQ(describe(assigned), "real 1, real 2");

    ZrParameterValueSetList& same = assigned;
    assigned = same;
    EXPECT_EQ(describe(assigned), "real 1, real 2");
}

TEST(ZrParameterValueSetList, MovesLeaveTheSourceEmpty) {
    ZrParameterValueSetList source(values({1, 2}));
    ZrParameterValueSetList constructed(std::move(source));
    // A moved-from object is usually just valid but unspecified. This class is held to more: its
    // source must be empty, so reading it here is meaningful.
    EXPECT_TRUE(source.values().isEmpty());
    EXPECT_EQ(describe(constructed), "real 1, real 2");

    ZrParameterValueSetList assigned(values({8, 9}));
    assigned = std::move(constructed);
    EXPECT_TRUE(constructed.values().isEmpty());
    EXPECT_EQ(describe(assigned), "real 1, real 2");

    ZrParameterValueSetList& same = assigned;
    // A move empties its source, so moving a list onto itself has to be recognised, or the values
    // would be lost.
    assigned = std::move(same);
    EXPECT_EQ(describe(assigned), "real 1, real 2");
}

TEST(ZrParameterValueSetList, IsHandedOutAndDeletedThroughTheBase) {
    // The pointer has the base type, so the list is deleted through the base class's virtual
    // destructor, and dynamic_cast is needed to reach its values.
    std::unique_ptr<ZrParameterValueSet> valueSet =
        std::make_unique<ZrParameterValueSetList>(values({4}));
    const auto* list = dynamic_cast<const ZrParameterValueSetList*>(valueSet.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(describe(*list), "real 4");
}

class ValueSetDispatchTest : public testing::Test {
protected:
    void SetUp() override {
        width->offeredValueSet = &widthValues;
        parameter.addProperty(width);
        parameter.addProperty(new TestProperty(L"plain"));
    }
    Zrk::ErrorStatus ask(ZrParameter::PropNameIndex index, const wchar_t* name) {
        // The result starts at a set that no property or column offers, so null or another set can
        // only have been written by the call itself.
        valueSet = &stale;
        return parameter.getValueSet(ZrParameter::PropNameInfo{index, name}, valueSet);
    }

    TestParameter parameter{L"alpha", L""};
    // A raw pointer because SetUp() hands the property to the parameter, which then deletes it.
    // The tests still use it through the parameter.
    TestProperty* width = new TestProperty(L"width");
    ZrParameterValueSetList widthValues{values({1, 2})};
    ZrParameterValueSetList columnValues{values({3})};
    ZrParameterValueSetList stale;
    ZrParameterValueSet* valueSet = nullptr;
};

TEST_F(ValueSetDispatchTest, NamedPropertyAsksThatProperty) {
    EXPECT_EQ(ask(ZrParameter::kNamedProperty, L"width"), Zrk::statusOk);
    EXPECT_EQ(valueSet, &widthValues);
    EXPECT_EQ(ask(ZrParameter::kNamedProperty, L"plain"), Zrk::statusOk);
    EXPECT_EQ(valueSet, nullptr);
    // An empty call log shows that the parameter's own hook was not asked. The streamed front() is
    // evaluated only if the check fails, and then the log has an entry.
    EXPECT_TRUE(parameter.calls().empty()) << parameter.calls().front();
}

TEST_F(ValueSetDispatchTest, UnknownNamedPropertyGivesNoValueSet) {
    // The parameter has a set ready, so the null below proves that an unknown name does not fall
    // back on it.
    parameter.columnValueSet = &columnValues;
    EXPECT_EQ(ask(ZrParameter::kNamedProperty, L"height"), Zrk::statusOk);
    EXPECT_EQ(valueSet, nullptr);
    EXPECT_TRUE(parameter.calls().empty()) << parameter.calls().front();
}

TEST_F(ValueSetDispatchTest, FixedColumnsGoToTheParameterIgnoringTheName) {
    parameter.columnValueSet = &columnValues;
    // A property named "width" exists and offers widthValues, so getting columnValues shows that
    // the name was not looked up.
    EXPECT_EQ(ask(ZrParameter::kTypeColumn, L"width"), Zrk::statusOk);
    EXPECT_EQ(valueSet, &columnValues);
    EXPECT_EQ(parameter.calls(), std::vector<std::string>{"getValueSet(column 4)"});

    parameter.columnValueSet.reset(); // the base class's answer
    EXPECT_EQ(ask(ZrParameter::kNameColumn, nullptr), Zrk::statusOk);
    EXPECT_EQ(valueSet, nullptr);
}

} // namespace
