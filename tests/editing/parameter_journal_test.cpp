// The journal undoes and redoes through the public protocol; records put back
// through it report what the plug-in refused by name.
#include "manager/ManagerTestKit.h"

#include <zrparameter/testing/OwningCollection.h>

#include <zrparameter/editing/ZrParameterJournal.h>
#include <zrparameter/model/ZrValueProperty.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ZrTest::HookAnswer;
using ZrTest::OwningCollection;
using ZrTest::TestGroupCollection;
using ZrTest::TestParameter;

// Drives a ZrParameterJournal on a manager whose parameter and group collections are test
// plug-ins. Edits made directly on a registered collection's parameters are recorded by the
// journal as they happen, while edits of group names and descriptions have to go through the
// journal's own methods to become steps. Undo and redo then play the steps back through the
// plug-in, which may refuse; the tests script such refusals through the answer members and read
// them from the list of refused items. The last part of each check is the state of the plug-in's
// own objects, not only the journal's counts.
double weightOf(const ZrParameter* parameter) {
    // The parameter has to carry a Weight; Shelf::prepare adds one with the value 1.0.
    return parameter->getProperty(L"Weight")->value().realValue();
}

// Copies the indexes into a vector, which the test macros can compare and print. The order is
// kept, so expected values must list the indexes in the order the parameter gives them.
std::vector<short> groupsOf(const ZrParameter* parameter) {
    ZrArray<short> indexes;
    parameter->getGroupNameIndexes(indexes);
    return std::vector<short>(indexes.begin(), indexes.end());
}

// Parameters that take any group and carry a Weight, as a plug-in's would.
class Shelf : public OwningCollection {
public:
    using OwningCollection::OwningCollection;
    // Used on both ways a parameter comes into being: by the fixture's add and by
    // createParameterInternal. The two then behave alike, and a parameter made again by undo
    // accepts the same edits as the one it replaces.
    static TestParameter* prepare(TestParameter* parameter) {
        parameter->addToGroupAnswer = HookAnswer{};
        parameter->removeFromGroupAnswer = HookAnswer{};
        parameter->addProperty(new ZrValueProperty(L"Weight", ZrDbEvalVariant(1.0)));
        return parameter;
    }
    // An undone deletion gets its replacement from here. Without prepare the new parameter would
    // have no Weight, and the recorded value could not be put back.
    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        const Zrk::ErrorStatus status = OwningCollection::createParameterInternal(parameter);
        // The cast holds only while the base class creates its parameters as TestParameter.
        prepare(static_cast<TestParameter*>(parameter));
        return status;
    }
    // Gives the first parameter whose name matches exactly, or null. Tests look parameters up
    // again by name after a deletion is undone, because the result is a new object and the old
    // pointer no longer stands for it.
    ZrParameter* named(const wchar_t* name) const {
        for (ZrParameter* parameter : getParameters())
            if (parameter->getName().compare(name) == 0)
                return parameter;
        return nullptr;
    }
};

class JournalTest : public ZrManagerTest::ManagerTest {
protected:
    // The journal is made last, so the setup is not part of its history.
    JournalTest() {
        manager().registerCollection(&shelf, images);
        manager().setActiveCollection(&shelf);
        // Frame gets index 1, which the tests below pass to addToGroup as a plain number.
        groups.addParameterGroup(L"Frame");
        manager().registerParameterGroupCollection(&groups);
        journal = std::make_unique<ZrParameterJournal>(manager());
    }
    // The collections go before the fixture's manager does.
    ~JournalTest() override {
        // The journal goes first, while the collections its steps refer to are still registered.
        journal.reset();
        manager().unregisterParameterGroupCollection(&groups);
        manager().unRegisterCollection(&shelf);
    }

    // Adding is itself a recorded change, so tests that count steps call clear() once their
    // parameters are in place.
    TestParameter* add(const wchar_t* name) {
        TestParameter* parameter = Shelf::prepare(shelf.make(name));
        shelf.addParameter(parameter);
        return parameter;
    }
    // For steps that must succeed completely. Tests that expect a refusal call the journal
    // directly, since undo returns statusOk even when single items were refused.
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
    // With this numbering a group that is deleted and added again gets a new index, which the
    // tests on renumbering depend on.
    TestGroupCollection groups{TestGroupCollection::Numbering::asTheyCome};
    // Held by pointer so that it can be built after the registrations and destroyed before they
    // are taken back.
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

    // Steps come back last first: membership, Weight, expression, name. Weight returns to the 1.0
    // that prepare gave it.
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
    // Steps nest. The inner endStep closes nothing, so the expression set after it still belongs
    // to the outer step.
    journal->beginStep();
    width->setName(L"breadth");
    journal->endStep();
    width->setExpression(L"12");
    journal->endStep();
    // A step in which nothing changed is dropped; otherwise the count below would be 2.
    journal->beginStep();
    journal->endStep();
    ASSERT_EQ(journal->undoCount(), 1u);

    undo();
    EXPECT_EQ(width->getName().toUtf8(), "width");
    EXPECT_TRUE(width->getExpression().isEmpty());
    // A fresh change after an undo makes the undone step unreachable, so redo has to be empty.
    width->setExpression(L"3");
    EXPECT_FALSE(journal->canRedo());
}

TEST_F(JournalTest, AnUndoneDeletionComesBackAsANewParameterWithItsState) {
    TestParameter* width = add(L"width");
    width->setExpression(L"12");
    width->setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(3.0)));
    width->addToGroup(1);
    journal->clear();
    // Recorded before the deletion, so its step refers to the object that is about to go.
    width->setName(L"breadth");
    ZrArray<ZrParameter*> doomed;
    doomed.append(width);
    manager().deleteParameters(doomed);
    ASSERT_EQ(shelf.named(L"breadth"), nullptr);

    undo();
    ZrParameter* back = shelf.named(L"breadth");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getExpression().toUtf8(), "12");
    // 3.0 and not the 1.0 of a newly prepared parameter, which shows that the recorded value was
    // put back.
    EXPECT_EQ(weightOf(back), 3.0);
    EXPECT_EQ(groupsOf(back), std::vector<short>{1});
    // The step before the deletion finds the new object.
    undo();
    EXPECT_EQ(back->getName().toUtf8(), "width");

    // Redoes the rename and then the deletion, both on the replacement object.
    redo();
    redo();
    EXPECT_EQ(shelf.getParameters().length(), 0);
}

TEST_F(JournalTest, AnAdditionIsUndoneByDeletionAndRedoneWhole) {
    journal->beginStep();
    ZrParameter* made = nullptr;
    ASSERT_EQ(manager().createParameter(made), Zrk::statusOk);
    // The edits that follow are recorded only because the parameter already belongs to the
    // registered collection.
    manager().addParameter(made);
    made->setName(L"depth");
    made->setExpression(L"4");
    journal->endStep();
    ASSERT_EQ(journal->undoCount(), 1u);

    undo();
    EXPECT_EQ(shelf.getParameters().length(), 0);
    // One redo has to bring back name and expression as well, since both were set within the step
    // of the addition.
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
    // The addition and the deletion cancel out. A step kept here would have nothing to undo.
    journal->endStep();
    EXPECT_FALSE(journal->canUndo());
}

TEST_F(JournalTest, WhatThePlugInRefusesOnUndoIsReportedByName) {
    TestParameter* width = add(L"width");
    journal->clear();
    width->setName(L"breadth");
    width->setExpression(L"12");
    // Set after the rename, so the edit itself succeeds and only the attempt to take it back is
    // refused.
    width->nameAnswer = {Zrk::statusInvalidInput, L"no"};
    std::vector<ZrRefusedItem> refused;
    // The first undo takes back the expression, which is allowed. The second meets the refused
    // name.
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    ASSERT_EQ(refused.size(), 1u);
    // Reported under the name the parameter still has, as the old one could not be restored.
    EXPECT_EQ(refused[0].parameter.toUtf8(), "breadth");
    EXPECT_EQ(refused[0].item.toUtf8(), "name");
    EXPECT_EQ(refused[0].status, Zrk::statusInvalidInput);
    EXPECT_TRUE(width->getExpression().isEmpty());
    // A refused step still moves to the redo side, so one refusal does not block the steps before
    // it.
    EXPECT_EQ(journal->redoCount(), 2u);
}

TEST_F(JournalTest, NothingToUndoOrAnOpenStepIsRefused) {
    std::vector<ZrRefusedItem> refused;
    journal->clear();
    EXPECT_EQ(journal->undo(refused), Zrk::statusInvalidInput);
    EXPECT_EQ(journal->redo(refused), Zrk::statusInvalidInput);
    add(L"width")->setName(L"breadth");
    // Even an empty open step blocks undo, although earlier steps are there to take back. Closing
    // it is enough to allow undo again.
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
    // The parameter can still be edited, but the journal no longer follows its collection.
    // Registering it again resumes the recording with an empty history.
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
    // Undoing the addition deletes the parameter, and this hook throws from within that deletion.
    shelf.onCheck = [](ZrArray<ZrParameter*>&) { throw std::runtime_error("plug-in"); };
    std::vector<ZrRefusedItem> refused;
    EXPECT_THROW(journal->undo(refused), std::runtime_error);
    shelf.onCheck = nullptr;
    // Taken after the failed undo and compared relatively, so the test does not settle what
    // becomes of the failed step. It asks only that the next edit is recorded: changes made by an
    // undo are not steps, and that suspension must end when an exception leaves undo as well.
    const std::size_t before = journal->undoCount();
    shelf.named(L"width")->setName(L"breadth");
    EXPECT_EQ(journal->undoCount(), before + 1);
}

TEST_F(JournalTest, ARecordOpensIntoTheActiveCollectionByName) {
    TestParameter* width = add(L"width");
    ZrCollectionRecord record;
    // Frame exists already and Extra does not. Opening the record adds Extra, which gets index 2.
    record.groups = {L"Frame", L"Extra"};
    ZrParameterRecord kept;
    kept.name = L"width";
    kept.expression = L"7";
    // The parameter has a Weight but no Colour, so the second value is refused while the first is
    // set.
    kept.properties = {{L"Weight", ZrDbEvalVariant(4.0)}, {L"Colour", ZrDbEvalVariant(L"red")}};
    // Nowhere is neither in the record's groups nor in the collection, so this membership has
    // nothing to refer to.
    kept.groups = {L"Extra", L"Nowhere"};
    ZrParameterRecord made;
    made.name = L"depth";
    made.expression = L"width";
    record.parameters = {kept, made};
    width->expressionAnswer = {Zrk::statusInvalidInput, L"no"};

    std::vector<ZrRefusedItem> refused;
    ASSERT_EQ(ZrParameterRecords::openInto(manager(), record, refused), Zrk::statusOk);
    // A parameter of the same name is updated in place, not replaced; depth has no counterpart and
    // is created.
    EXPECT_EQ(shelf.named(L"width"), width);
    EXPECT_EQ(weightOf(width), 4.0);
    EXPECT_EQ(groupsOf(width), std::vector<short>{2});
    ASSERT_NE(shelf.named(L"depth"), nullptr);
    EXPECT_EQ(shelf.named(L"depth")->getExpression().toUtf8(), "width");
    std::vector<std::string> items;
    for (const ZrRefusedItem& item : refused)
        items.push_back(item.parameter.toUtf8() + " " + item.item.toUtf8());
    // One refusal does not stop the rest: the properties are set after the refused expression, and
    // the groups after the refused property.
    EXPECT_THAT(items,
                ::testing::ElementsAre("width expression", "width Colour", "width group Nowhere"));
}

TEST_F(JournalTest, ARecordNeedsAnActiveCollection) {
    manager().unRegisterCollection(&shelf);
    std::vector<ZrRefusedItem> refused;
    EXPECT_EQ(ZrParameterRecords::openInto(manager(), ZrCollectionRecord{}, refused),
              Zrk::statusNoActiveCollection);
    // Registered again because the fixture's destructor unregisters it.
    manager().registerCollection(&shelf, images);
}

// Joins parameter, item and status with bars, so one comparison checks all three. A refused group
// edit has no parameter and so starts with a bar, as in "|group Boards|statusInvalidInput".
std::vector<std::string> itemsOf(const std::vector<ZrRefusedItem>& refused) {
    std::vector<std::string> items;
    for (const ZrRefusedItem& item : refused)
        items.push_back(item.parameter.toUtf8() + "|" + item.item.toUtf8() + "|" +
                        Zrk::statusName(item.status));
    return items;
}

TEST_F(JournalTest, GroupNameEditsThroughTheJournalAreUndoneAndRedone) {
    journal->clear();
    ASSERT_EQ(journal->addGroup(groups, L"Extra"), Zrk::statusOk);
    ASSERT_EQ(journal->renameGroup(groups, L"Frame", L"Boards"), Zrk::statusOk);
    ASSERT_EQ(journal->deleteGroup(groups, L"Extra"), Zrk::statusOk);
    ASSERT_EQ(groups.names(), "Boards");
    ASSERT_EQ(journal->undoCount(), 3u);

    undo();
    EXPECT_EQ(groups.names(), "Boards,Extra");
    undo();
    // The name moves behind Extra in the listing, though its index is unchanged. Membership goes
    // by index, so the members are not disturbed.
    EXPECT_EQ(groups.names(), "Extra,Frame");
    EXPECT_EQ(groups.indexOf(L"Frame"), 1); // a rename keeps the group's index
    undo();
    EXPECT_EQ(groups.names(), "Frame");
    redo();
    redo();
    redo();
    EXPECT_EQ(groups.names(), "Boards");
}

TEST_F(JournalTest, GroupEditsThatChangeNothingOrAreRefusedRecordNothing) {
    journal->clear();
    // Adding a name that exists succeeds without changing anything. The status alone therefore
    // does not tell whether there is something to record.
    EXPECT_EQ(journal->addGroup(groups, L"Frame"), Zrk::statusOk);
    EXPECT_EQ(journal->addGroup(groups, L""), Zrk::statusInvalidInput);
    EXPECT_EQ(journal->deleteGroup(groups, L"Nowhere"), Zrk::statusOk);
    EXPECT_EQ(journal->renameGroup(groups, L"Frame", L"Frame"), Zrk::statusInvalidInput);
    // Goes straight to the collection, so it makes no step and the check for an empty history
    // still holds.
    groups.addParameterGroup(L"Extra");
    // The new name is taken, so this rename also succeeds without effect, and both groups remain.
    EXPECT_EQ(journal->renameGroup(groups, L"Frame", L"Extra"), Zrk::statusOk);
    groups.answer = Zrk::statusNotApplicable;
    EXPECT_EQ(journal->addGroup(groups, L"Panel"), Zrk::statusNotApplicable);
    EXPECT_EQ(journal->deleteGroup(groups, L"Frame"), Zrk::statusNotApplicable);
    EXPECT_EQ(journal->renameGroup(groups, L"Frame", L"Boards"), Zrk::statusNotApplicable);
    EXPECT_FALSE(journal->canUndo());
    EXPECT_EQ(groups.names(), "Frame,Extra");
}

TEST_F(JournalTest, ADeletedGroupComesBackWithItsMembers) {
    TestParameter* width = add(L"width");
    TestParameter* depth = add(L"depth");
    width->addToGroup(1);
    depth->addToGroup(1);
    journal->clear();
    ASSERT_EQ(journal->deleteGroup(groups, L"Frame"), Zrk::statusOk);
    EXPECT_TRUE(groupsOf(width).empty()); // no index is left that no group stands for
    EXPECT_TRUE(groupsOf(depth).empty());
    ASSERT_EQ(journal->undoCount(), 1u); // the members' leaving is part of the deletion

    // The group has to be back before its members can join, because they join under the index it
    // gets only then.
    undo();
    const short again = groups.indexOf(L"Frame");
    EXPECT_NE(again, 1); // the plug-in numbers it anew
    EXPECT_EQ(groupsOf(width), std::vector<short>{again});
    EXPECT_EQ(groupsOf(depth), std::vector<short>{again});
    redo();
    EXPECT_EQ(groups.names(), "");
    EXPECT_TRUE(groupsOf(width).empty());
    // A second round, since each return of the group gives the members another index to follow.
    undo();
    EXPECT_EQ(groupsOf(width), std::vector<short>{groups.indexOf(L"Frame")});
}

// Without the renumbering, the redone join would use the index the group had
// before its addition was undone, which no group stands for any more.
TEST_F(JournalTest, LaterStepsFollowAGroupThatThePlugInNumbersAnew) {
    TestParameter* width = add(L"width");
    journal->clear();
    journal->addGroup(groups, L"Extra");
    width->addToGroup(groups.indexOf(L"Extra"));
    // The membership goes first and then the group. When redo adds Extra again it no longer has
    // index 2, so the recorded join must be moved to the new index before it is played.
    undo();
    undo();
    ASSERT_EQ(groups.names(), "Frame");
    redo();
    redo();
    EXPECT_EQ(groupsOf(width), std::vector<short>{groups.indexOf(L"Extra")});
    // The undo side has to follow the new index too, or the parameter would be left in the group.
    undo();
    undo();
    EXPECT_TRUE(groupsOf(width).empty());
    EXPECT_EQ(groups.names(), "Frame");
}

TEST_F(JournalTest, AGroupEditAndAMembershipInOneStepAreUndoneTogether) {
    TestParameter* width = add(L"width");
    journal->clear();
    journal->beginStep();
    journal->addGroup(groups, L"Extra");
    width->addToGroup(groups.indexOf(L"Extra"));
    journal->endStep();
    ASSERT_EQ(journal->undoCount(), 1u);
    // Within a step the changes are taken back in reverse: the parameter leaves the group before
    // the group is deleted. Redo runs forwards, so the group exists when the parameter joins.
    undo();
    EXPECT_TRUE(groupsOf(width).empty());
    EXPECT_EQ(groups.names(), "Frame");
    redo();
    EXPECT_EQ(groupsOf(width), std::vector<short>{groups.indexOf(L"Extra")});
}

TEST_F(JournalTest, ARenameThatAddedAGroupIsUndoneByDeletingIt) {
    journal->clear();
    // There is no Ghost to rename, and the collection adds Extra instead. Undo has to delete
    // Extra; renaming it back would create a Ghost that never existed.
    ASSERT_EQ(journal->renameGroup(groups, L"Ghost", L"Extra"), Zrk::statusOk);
    ASSERT_EQ(groups.names(), "Frame,Extra");
    undo();
    EXPECT_EQ(groups.names(), "Frame");
    redo();
    EXPECT_EQ(groups.names(), "Frame,Extra");
}

TEST_F(JournalTest, GroupStepsThatCannotBeTakenBackAreReportedByName) {
    journal->clear();
    journal->renameGroup(groups, L"Frame", L"Boards");
    groups.addParameterGroup(L"Frame"); // around the journal: the old name is taken
    std::vector<ZrRefusedItem> refused;
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    // Reported as a refusal although a rename onto a taken name returns statusOk elsewhere,
    // because the old name was not restored.
    EXPECT_THAT(itemsOf(refused), ::testing::ElementsAre("|group Boards|statusInvalidInput"));
    EXPECT_EQ(groups.names(), "Boards,Frame");

    journal->clear();
    journal->addGroup(groups, L"Extra");
    // The collection now refuses edits, so the undo cannot delete Extra. The step is reported
    // under the group's name.
    groups.answer = Zrk::statusNotApplicable;
    refused.clear();
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    EXPECT_THAT(itemsOf(refused), ::testing::ElementsAre("|group Extra|statusNotApplicable"));
    groups.answer = Zrk::statusOk;
}

TEST_F(JournalTest, AMemberThatThePlugInKeepsInADeletedGroupIsNamed) {
    TestParameter* width = add(L"width");
    width->addToGroup(1);
    // The plug-in will not let the parameter leave its group.
    width->removeFromGroupAnswer = HookAnswer{Zrk::statusNotApplicable, L"kept"};
    journal->clear();
    // The group is deleted all the same; a member that stays does not stop the deletion.
    ASSERT_EQ(journal->deleteGroup(groups, L"Frame"), Zrk::statusOk);
    EXPECT_EQ(groupsOf(width), std::vector<short>{1});
    width->removeFromGroupAnswer = HookAnswer{};
    undo(); // the member joins the group under its new index
    // The old index 1 is still there, as the parameter never left it, and the new one is added
    // behind it.
    EXPECT_EQ(groupsOf(width), (std::vector<short>{1, groups.indexOf(L"Frame")}));
}

TEST_F(JournalTest, AnUnregisteredGroupCollectionTakesItsStepsWithIt) {
    TestParameter* width = add(L"width");
    journal->clear();
    width->setName(L"breadth");
    journal->addGroup(groups, L"Extra");
    ASSERT_EQ(journal->undoCount(), 2u);
    manager().unregisterParameterGroupCollection(&groups);
    // The rename recorded before the group edit is gone as well: the count falls from 2 to 0, not
    // to 1.
    EXPECT_FALSE(journal->canUndo());
    manager().registerParameterGroupCollection(&groups);

    width->setName(L"width");
    TestGroupCollection other{TestGroupCollection::Numbering::asTheyCome};
    manager().registerParameterGroupCollection(&other);
    EXPECT_EQ(journal->undoCount(), 1u); // memberships are no group collection's own
    journal->addGroup(other, L"Extra");
    // Takes the place of other, which is local and must be out of the manager before it is
    // destroyed. The step made on other goes, and so does the rename beneath it.
    manager().registerParameterGroupCollection(&groups);
    EXPECT_EQ(journal->undoCount(), 0u);
}

TEST_F(JournalTest, ADescriptionThroughTheJournalIsUndoneAndRedone) {
    TestParameter* width = add(L"width");
    journal->clear();
    ASSERT_EQ(journal->setDescription(*width, L"measured on site"), Zrk::statusOk);
    // Repeats the text to check that an edit without effect succeeds but makes no step.
    ASSERT_EQ(journal->setDescription(*width, L"measured on site"), Zrk::statusOk);
    EXPECT_EQ(journal->undoCount(), 1u); // the same text changes nothing
    undo();
    EXPECT_TRUE(width->description.isEmpty());
    redo();
    EXPECT_EQ(width->description.toUtf8(), "measured on site");

    // From here the parameter refuses descriptions: the next edit fails and adds no step, and the
    // undo of the earlier one is reported.
    width->descriptionAnswer = Zrk::statusNotSupported;
    EXPECT_EQ(journal->setDescription(*width, L"other"), Zrk::statusNotSupported);
    EXPECT_EQ(journal->undoCount(), 1u);
    std::vector<ZrRefusedItem> refused;
    ASSERT_EQ(journal->undo(refused), Zrk::statusOk);
    EXPECT_THAT(itemsOf(refused), ::testing::ElementsAre("width|description|statusNotSupported"));
}

TEST_F(JournalTest, AParameterOfNoRegisteredCollectionIsDescribedButNotRecorded) {
    TestParameter loose(L"loose", L"1");
    journal->clear();
    // The text is set, but no step may refer to this parameter: it lives on the stack and is gone
    // before the journal is.
    EXPECT_EQ(journal->setDescription(loose, L"text"), Zrk::statusOk);
    EXPECT_EQ(loose.description.toUtf8(), "text");
    EXPECT_FALSE(journal->canUndo());
}

TEST_F(JournalTest, AnUndoneDeletionKeepsTheDescriptionOfTheParameter) {
    TestParameter* width = add(L"width");
    journal->setDescription(*width, L"measured");
    // Removes the description's own step, so the text can come back only from what the deletion
    // recorded.
    journal->clear();
    ZrArray<ZrParameter*> doomed;
    doomed.append(width);
    manager().deleteParameters(doomed);
    undo();
    ZrString text;
    ASSERT_NE(shelf.named(L"width"), nullptr);
    shelf.named(L"width")->getDescription(text);
    EXPECT_EQ(text.toUtf8(), "measured");
}

TEST(ValueProperty, CarriesAValueAndHonoursItsReadOnlyFlag) {
    TestParameter parameter(L"p", L"1");
    parameter.addProperty(new ZrValueProperty(L"Weight", ZrDbEvalVariant(1.0)));
    // The third argument makes the property read-only. Setting it below is refused and leaves 1.0
    // in place.
    parameter.addProperty(new ZrValueProperty(L"Fixed", ZrDbEvalVariant(1.0), true));
    // Replaces a real by a text: the property takes on the new value's type and does not hold to
    // its first one.
    EXPECT_EQ(parameter.setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(L"heavy"))),
              Zrk::statusOk);
    EXPECT_EQ(parameter.getProperty(L"Weight")->value().textValue().toUtf8(), "heavy");
    EXPECT_EQ(parameter.setProperty(ZrValueProperty(L"Fixed", ZrDbEvalVariant(2.0))),
              Zrk::statusNotApplicable);
    EXPECT_EQ(parameter.getProperty(L"Fixed")->value().realValue(), 1.0);
}

} // namespace
