// The journal undoes and redoes through the public protocol; records put back
// through it report what the plug-in refused by name.
#include "manager/ManagerTestKit.h"

#include <zrparameter/testing/OwningCollection.h>

#include <zrparameter/editing/ZrParameterJournal.h>
#include <zrparameter/model/ZrValueProperty.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using ZrTest::OwningCollection;
using ZrTest::HookAnswer;
using ZrTest::TestParameter;

double weightOf(const ZrParameter* parameter) {
    return parameter->getProperty(L"Weight")->value().realValue();
}

std::vector<short> groupsOf(const ZrParameter* parameter) {
    ZrArray<short> indexes;
    parameter->getGroupNameIndexes(indexes);
    return std::vector<short>(indexes.begin(), indexes.end());
}

// Parameters that take any group and carry a Weight, as a plug-in's would.
class Shelf : public OwningCollection {
public:
    using OwningCollection::OwningCollection;
    static TestParameter* prepare(TestParameter* parameter) {
        parameter->addToGroupAnswer = HookAnswer{};
        parameter->removeFromGroupAnswer = HookAnswer{};
        parameter->addProperty(new ZrValueProperty(L"Weight", ZrDbEvalVariant(1.0)));
        return parameter;
    }
    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        const Zrk::ErrorStatus status = OwningCollection::createParameterInternal(parameter);
        prepare(static_cast<TestParameter*>(parameter));
        return status;
    }
    ZrParameter* named(const wchar_t* name) const {
        for (ZrParameter* parameter : getParameters())
            if (parameter->getName().compare(name) == 0)
                return parameter;
        return nullptr;
    }
};

class Groups : public ZrParameterGroupCollection {
public:
    Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const override {
        auto it = mIndexes.find(name.kwszPtr());
        if (it == mIndexes.end())
            return Zrk::statusInvalidInput;
        index = it->second;
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override {
        mIndexes[name.kwszPtr()] = static_cast<short>(mIndexes.size() + 1);
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString&) override {
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString&, const ZrString&) override {
        return Zrk::statusOk;
    }

private:
    std::map<std::wstring, short> mIndexes;
};

class JournalTest : public ZrManagerTest::ManagerTest {
protected:
    JournalTest() {
        manager().registerCollection(&shelf, images);
        manager().setActiveCollection(&shelf);
        groups.addParameterGroup(L"Frame");
        manager().registerParameterGroupCollection(&groups);
        journal = std::make_unique<ZrParameterJournal>(manager());
    }
    // The collections go before the fixture's manager does.
    ~JournalTest() override {
        journal.reset();
        manager().unregisterParameterGroupCollection(&groups);
        manager().unRegisterCollection(&shelf);
    }

    TestParameter* add(const wchar_t* name) {
        TestParameter* parameter = Shelf::prepare(shelf.make(name));
        shelf.addParameter(parameter);
        return parameter;
    }
    void undo() {
        std::vector<ZrRefusedItem> refused;
        ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
        EXPECT_TRUE(refused.empty());
    }
    void redo() {
        std::vector<ZrRefusedItem> refused;
        ASSERT_EQ(journal->redo(refused), Zrk::statusOk);
        EXPECT_TRUE(refused.empty());
    }

    Shelf shelf{L"Shelf", &log};
    Groups groups;
    std::unique_ptr<ZrParameterJournal> journal;
};

TEST_F(JournalTest, EachKindOfChangeIsUndoneAndRedoneAsItsOwnStep) {
    TestParameter* width = add(L"width");
    journal->clear();
    width->setName(L"breadth");
    width->setExpression(L"12");
    width->setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(2.5)));
    width->addToGroup(1);
    ASSERT_EQ(journal->undoCount(), 4u);

    undo();
    EXPECT_TRUE(groupsOf(width).empty());
    undo();
    EXPECT_EQ(weightOf(width), 1.0);
    undo();
    EXPECT_TRUE(width->getExpression().isEmpty());
    undo();
    EXPECT_EQ(width->getName().toUtf8(), "width");
    EXPECT_FALSE(journal->canUndo());
    EXPECT_EQ(journal->redoCount(), 4u);

    redo();
    redo();
    redo();
    redo();
    EXPECT_EQ(width->getName().toUtf8(), "breadth");
    EXPECT_EQ(width->getExpression().toUtf8(), "12");
    EXPECT_EQ(weightOf(width), 2.5);
    EXPECT_EQ(groupsOf(width), std::vector<short>{1});
}

TEST_F(JournalTest, ChangesWithinAStepAreOneStepAndANewStepEmptiesRedo) {
    TestParameter* width = add(L"width");
    journal->clear();
    journal->beginStep();
    journal->beginStep();
    width->setName(L"breadth");
    journal->endStep();
    width->setExpression(L"12");
    journal->endStep();
    journal->beginStep();
    journal->endStep();
    ASSERT_EQ(journal->undoCount(), 1u);

    undo();
    EXPECT_EQ(width->getName().toUtf8(), "width");
    EXPECT_TRUE(width->getExpression().isEmpty());
    width->setExpression(L"3");
    EXPECT_FALSE(journal->canRedo());
}

TEST_F(JournalTest, AnUndoneDeletionComesBackAsANewParameterWithItsState) {
    TestParameter* width = add(L"width");
    width->setExpression(L"12");
    width->setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(3.0)));
    width->addToGroup(1);
    journal->clear();
    width->setName(L"breadth");
    ZrArray<ZrParameter*> doomed;
    doomed.append(width);
    manager().deleteParameters(doomed);
    ASSERT_EQ(shelf.named(L"breadth"), nullptr);

    undo();
    ZrParameter* back = shelf.named(L"breadth");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getExpression().toUtf8(), "12");
    EXPECT_EQ(weightOf(back), 3.0);
    EXPECT_EQ(groupsOf(back), std::vector<short>{1});
    // The step before the deletion finds the new object.
    undo();
    EXPECT_EQ(back->getName().toUtf8(), "width");

    redo();
    redo();
    EXPECT_EQ(shelf.getParameters().length(), 0);
}

TEST_F(JournalTest, AnAdditionIsUndoneByDeletionAndRedoneWhole) {
    journal->beginStep();
    ZrParameter* made = nullptr;
    ASSERT_EQ(manager().createParameter(made), Zrk::statusOk);
    manager().addParameter(made);
    made->setName(L"depth");
    made->setExpression(L"4");
    journal->endStep();
    ASSERT_EQ(journal->undoCount(), 1u);

    undo();
    EXPECT_EQ(shelf.getParameters().length(), 0);
    redo();
    ZrParameter* again = shelf.named(L"depth");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getExpression().toUtf8(), "4");
}

TEST_F(JournalTest, AParameterAddedAndDeletedInOneStepLeavesNoStep) {
    journal->beginStep();
    TestParameter* brief = add(L"brief");
    brief->setExpression(L"1");
    ZrArray<ZrParameter*> doomed;
    doomed.append(brief);
    manager().deleteParameters(doomed);
    journal->endStep();
    EXPECT_FALSE(journal->canUndo());
}

TEST_F(JournalTest, WhatThePlugInRefusesOnUndoIsReportedByName) {
    TestParameter* width = add(L"width");
    journal->clear();
    width->setName(L"breadth");
    width->setExpression(L"12");
    width->nameAnswer = {Zrk::statusInvalidInput, L"no"};
    std::vector<ZrRefusedItem> refused;
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].parameter.toUtf8(), "breadth");
    EXPECT_EQ(refused[0].item.toUtf8(), "name");
    EXPECT_EQ(refused[0].status, Zrk::statusInvalidInput);
    EXPECT_TRUE(width->getExpression().isEmpty());
    EXPECT_EQ(journal->redoCount(), 2u);
}

TEST_F(JournalTest, NothingToUndoOrAnOpenStepIsRefused) {
    std::vector<ZrRefusedItem> refused;
    journal->clear();
    EXPECT_EQ(journal->undo(refused), Zrk::statusInvalidInput);
    EXPECT_EQ(journal->redo(refused), Zrk::statusInvalidInput);
    add(L"width")->setName(L"breadth");
    journal->beginStep();
    EXPECT_EQ(journal->undo(refused), Zrk::statusInvalidInput);
    journal->endStep();
    EXPECT_EQ(journal->undo(refused), Zrk::statusOk);
}

TEST_F(JournalTest, AnUnregisteredCollectionTakesItsStepsWithIt) {
    add(L"width")->setName(L"breadth");
    ASSERT_TRUE(journal->canUndo());
    manager().unRegisterCollection(&shelf);
    EXPECT_FALSE(journal->canUndo());
    shelf.named(L"breadth")->setName(L"width");
    EXPECT_FALSE(journal->canUndo());
    manager().registerCollection(&shelf, images);
    shelf.named(L"width")->setName(L"again");
    EXPECT_TRUE(journal->canUndo());
}

TEST_F(JournalTest, APlugInThatThrowsDuringUndoLeavesTheJournalRecording) {
    journal->beginStep();
    add(L"width");
    journal->endStep();
    shelf.onCheck = [](ZrArray<ZrParameter*>&) { throw std::runtime_error("plug-in"); };
    std::vector<ZrRefusedItem> refused;
    EXPECT_THROW(journal->undo(refused), std::runtime_error);
    shelf.onCheck = nullptr;
    const std::size_t before = journal->undoCount();
    shelf.named(L"width")->setName(L"breadth");
    EXPECT_EQ(journal->undoCount(), before + 1);
}

TEST_F(JournalTest, ARecordOpensIntoTheActiveCollectionByName) {
    TestParameter* width = add(L"width");
    ZrCollectionRecord record;
    record.groups = {L"Frame", L"Extra"};
    ZrParameterRecord kept;
    kept.name = L"width";
    kept.expression = L"7";
    kept.properties = {{L"Weight", ZrDbEvalVariant(4.0)}, {L"Colour", ZrDbEvalVariant(L"red")}};
    kept.groups = {L"Extra", L"Nowhere"};
    ZrParameterRecord made;
    made.name = L"depth";
    made.expression = L"width";
    record.parameters = {kept, made};
    width->expressionAnswer = {Zrk::statusInvalidInput, L"no"};

    std::vector<ZrRefusedItem> refused;
    ASSERT_EQ(ZrParameterRecords::openInto(manager(), record, refused), Zrk::statusOk);
    EXPECT_EQ(shelf.named(L"width"), width);
    EXPECT_EQ(weightOf(width), 4.0);
    EXPECT_EQ(groupsOf(width), std::vector<short>{2});
    ASSERT_NE(shelf.named(L"depth"), nullptr);
    EXPECT_EQ(shelf.named(L"depth")->getExpression().toUtf8(), "width");
    std::vector<std::string> items;
    for (const ZrRefusedItem& item : refused)
        items.push_back(item.parameter.toUtf8() + " " + item.item.toUtf8());
    EXPECT_THAT(items,
                ::testing::ElementsAre("width expression", "width Colour", "width group Nowhere"));
}

TEST_F(JournalTest, ARecordNeedsAnActiveCollection) {
    manager().unRegisterCollection(&shelf);
    std::vector<ZrRefusedItem> refused;
    EXPECT_EQ(ZrParameterRecords::openInto(manager(), ZrCollectionRecord{}, refused),
              Zrk::statusNoActiveCollection);
    manager().registerCollection(&shelf, images);
}

TEST(ValueProperty, CarriesAValueAndHonoursItsReadOnlyFlag) {
    TestParameter parameter(L"p", L"1");
    parameter.addProperty(new ZrValueProperty(L"Weight", ZrDbEvalVariant(1.0)));
    parameter.addProperty(new ZrValueProperty(L"Fixed", ZrDbEvalVariant(1.0), true));
    EXPECT_EQ(parameter.setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(L"heavy"))),
              Zrk::statusOk);
    EXPECT_EQ(parameter.getProperty(L"Weight")->value().textValue().toUtf8(), "heavy");
    EXPECT_EQ(parameter.setProperty(ZrValueProperty(L"Fixed", ZrDbEvalVariant(2.0))),
              Zrk::statusNotApplicable);
    EXPECT_EQ(parameter.getProperty(L"Fixed")->value().realValue(), 1.0);
}

} // namespace
