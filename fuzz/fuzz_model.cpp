// fuzz_model.cpp - random sequences of model operations, checked after each step.
//
// The input is a sequence of operations on up to three collections, their
// parameters, a group collection, reactors that act while they are told (or
// throw), hooks that throw, the manager (register, unregister, activate,
// destroy, recreate) and a recording palette; a collection may be destroyed
// with or without being unregistered first. A step ends with the harness's
// exception or none. After every step the world checks that no collection lists
// a parameter it deleted, that every parameter of a registered collection
// carries the manager's parameter observer exactly once, that the palette's rows
// are the parameters of the registered collections, that its locks are
// released and that every announced change was closed; at the end everything is
// taken down, and LeakSanitizer sees what stayed.
#include "FuzzCheck.h"
#include "ModelHarness.h"
#include <zrparameter/testing/AcceptingProperty.h>
#include <zrparameter/testing/TestProperty.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

using ZrFuzz::Action;
using ZrFuzz::FuzzCollection;
using ZrFuzz::FuzzParameter;
using ZrFuzz::World;

// Bounds the work of one input, however long its data is; a short input ends sooner, when its
// bytes run out.
constexpr int kMaxSteps = 256;

// So few names that steps often meet the same one again, which brings up duplicates and renames
// onto a name in use. The empty name is among them on purpose: groupStep expects adding it to be
// refused.
const wchar_t* const kNames[] = {L"a", L"b", L"c", L"", L"width"};
const wchar_t* const kProperties[] = {L"x", L"y", L"z"};

const wchar_t* nameOf(FuzzedDataProvider& input) {
    return kNames[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)];
}

// The draws stand in separate statements because their order decides which bytes feed which field;
// as arguments of one call their order would be unspecified. With 10 notifications the trigger
// lies between -1 and 9, with 2 between -1 and 1.
Action actionOf(FuzzedDataProvider& input, int notifications) {
    Action action;
    action.kind = static_cast<Action::Kind>(
        input.ConsumeIntegralInRange<int>(Action::nothing, Action::kindCount - 1));
    action.trigger = input.ConsumeIntegralInRange(-1, notifications - 1);
    action.target = input.ConsumeIntegral<std::uint8_t>();
    action.shots = input.ConsumeIntegralInRange(1, 3);
    return action;
}

// A list of parameters to delete: each alive parameter in or out by one bit.
ZrArray<ZrParameter*> chosenParameters(World& world, FuzzedDataProvider& input) {
    ZrArray<ZrParameter*> chosen;
    // Bit i stands for world.parameter(i): a mask of 5 asks for parameters 0 and 2. An index
    // without a parameter is skipped, so the list may come out shorter than the mask suggests, or
    // empty.
    const auto mask = input.ConsumeIntegral<std::uint16_t>();
    for (int i = 0; i < 16; ++i)
        if (mask & (1u << i))
            if (FuzzParameter* parameter = world.parameter(i))
                chosen.append(parameter);
    return chosen;
}

// Runs one operation on the group collection and the same one on a plain vector kept in the world,
// then compares the two, order included. The vector follows only when the status is OK, so a
// refused operation has to leave the groups as they were.
void groupStep(World& world, FuzzedDataProvider& input) {
    ZrTest::TestGroupCollection& groups = world.groups();
    std::vector<std::wstring>& expected = world.expectedGroups();
    const std::wstring name = nameOf(input);
    const std::wstring other = nameOf(input);
    // Searched anew at each use, because push_back and erase invalidate earlier iterators of the
    // vector.
    const auto find = [&](const std::wstring& n) {
        return std::find(expected.begin(), expected.end(), n);
    };
    Zrk::ErrorStatus status = Zrk::statusOk;
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        status = groups.addParameterGroup(ZrString(name.c_str()));
        // An OK for a name that is already listed adds nothing to the model, so the groups must
        // not list it twice either.
        if (status == Zrk::statusOk && find(name) == expected.end())
            expected.push_back(name);
        ZR_FUZZ_CHECK(!name.empty() || status == Zrk::statusInvalidInput);
        break;
    case 1:
        status = groups.deleteParameterGroup(ZrString(name.c_str()));
        if (status == Zrk::statusOk && find(name) != expected.end())
            expected.erase(find(name));
        break;
    case 2:
        status = groups.renameParameterGroup(ZrString(name.c_str()), ZrString(other.c_str()));
        // A renamed group moves to the end: {a, b} with a renamed to c becomes {b, c}. If the new
        // name is already listed, nothing changes and the old name stays too. If only the old name
        // is missing, the new one is simply appended.
        if (status == Zrk::statusOk && find(other) == expected.end()) {
            if (find(name) != expected.end())
                expected.erase(find(name));
            expected.push_back(other);
        }
        break;
    case 3:
        // The list is replaced as a whole and must be accepted even when both names are equal or
        // empty, so this is the way duplicates enter the model; a later delete then erases just
        // the first match.
        ZR_FUZZ_CHECK(groups.setGroups({name.c_str(), other.c_str()}) == Zrk::statusOk);
        expected = {name, other};
        break;
    default:
        // The flipped answer stays in force for later steps, until this case is drawn again.
        groups.answer = groups.answer == Zrk::statusOk ? Zrk::statusNotApplicable : Zrk::statusOk;
        break;
    }
    ZrArray<ZrString> actual;
    groups.getParameterGroups(actual);
    // The lengths are compared first, since the loop below uses positions of the actual list to
    // index the expected one.
    ZR_FUZZ_CHECK(actual.length() == static_cast<int>(expected.size()));
    for (int i = 0; i < actual.length(); ++i)
        ZR_FUZZ_CHECK(actual[i].compare(expected[static_cast<std::size_t>(i)].c_str()) == 0);
}

void propertyStep(FuzzParameter& parameter, FuzzedDataProvider& input) {
    const wchar_t* name = kProperties[input.ConsumeIntegralInRange<std::size_t>(0, 2)];
    const int value = input.ConsumeIntegralInRange(0, 3);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        // The new property belongs to this function until addProperty returns OK; after any other
        // status it is still ours and is deleted below.
        auto* property = ZrTest::TestProperty::make(name, static_cast<std::int32_t>(value));
        if (input.ConsumeBool()) {
            property->applyAnswer = Zrk::statusInvalidInput;
            property->applyMessage = L"refused";
        }
        if (parameter.addProperty(property) != Zrk::statusOk)
            delete property;
        break;
    }
    case 1:
        parameter.removeProperty(name);
        break;
    default:
        parameter.setProperty(ZrTest::AcceptingProperty(name, static_cast<std::int32_t>(value)));
        break;
    }
}

// 0 keeps what it is given, 1 refuses, 2 keeps all but the first, 3 throws;
// 4 makes the deletion hook throw after it freed the parameters, 5 stops that.
void chooseDeletionCheck(FuzzCollection& collection, int choice) {
    // Choices 4 and 5 leave the check hook alone, and 0 to 3 leave this flag alone, so the two
    // settings combine over several steps: 2 followed by 4 both spares the first parameter and
    // throws after the deletion.
    if (choice >= 4) {
        collection.throwAfterDeletion = choice == 4;
        return;
    }
    collection.checkAnswer = choice == 1 ? Zrk::statusNotApplicable : Zrk::statusOk;
    // Cleared first, so that choices 0 and 1 also drop a hook left by an earlier 2 or 3.
    collection.onCheck = nullptr;
    if (choice == 2)
        collection.onCheck = [](ZrArray<ZrParameter*>& parameters) {
            // The hook can be handed an empty list, which has no first element to take out.
            if (!parameters.isEmpty())
                parameters.removeAt(0);
        };
    if (choice == 3)
        collection.onCheck = [](ZrArray<ZrParameter*>&) { throw ZrFuzz::FuzzFault{}; };
}

// Draws an operation and its possible subjects, then runs the one chosen. Collection, parameter
// and manager can each be null, so a case tests the pointer it uses or passes the slot to the
// world. The pointers are fetched afresh in each step, because an operation may destroy what they
// point to.
void step(World& world, FuzzedDataProvider& input) {
    // Of the values 0 to 29 only 27 has no label of its own, so it alone reaches the default case.
    const int operation = input.ConsumeIntegralInRange(0, 29);
    const int slot = input.ConsumeIntegralInRange(0, World::kCollections - 1);
    FuzzCollection* collection = world.collection(slot);
    FuzzParameter* parameter = world.parameter(input.ConsumeIntegral<std::uint8_t>());
    ZrParameterManager* manager = world.manager();

    switch (operation) {
    case 0:
        world.createCollection(slot);
        break;
    case 1:
        world.destroyCollection(slot);
        break;
    case 2:
        world.registerCollection(slot);
        break;
    case 3:
        world.unregisterCollection(slot);
        break;
    case 4:
        if (collection)
            ZrParameterManager::getInstance().setActiveCollection(collection);
        break;
    case 5:
        if (manager) {
            ZrParameter* created = nullptr;
            if (manager->createParameter(created) == Zrk::statusOk)
                world.addParameter(created, true);
        }
        break;
    case 6:
        world.addNewParameter(slot);
        break;
    case 7: // again, or for the first time when it was only created
        if (parameter)
            world.addParameter(parameter, false);
        break;
    case 8:
        if (collection) {
            ZrParameter* created = nullptr;
            collection->createParameterInternal(created);
        }
        break;
    case 9:
        if (collection) {
            // The chosen parameters are copied into a separate list, so the deletion does not read
            // its request from the list it is shrinking. Only the first 16 can be chosen; with two
            // parameters, a mask of 6 picks just the second, as bit 2 lies past the end.
            ZrArray<ZrParameter*> own;
            const auto mask = input.ConsumeIntegral<std::uint16_t>();
            for (int i = 0; i < collection->getParameters().length() && i < 16; ++i)
                if (mask & (1u << i))
                    own.append(collection->getParameters()[i]);
            collection->deleteParameters(own);
        }
        break;
    case 10:
        world.deleteWholeList(slot);
        break;
    case 11:
        if (manager)
            manager->deleteParameters(chosenParameters(world, input));
        break;
    case 12:
        if (parameter)
            parameter->setName(ZrString(nameOf(input)));
        break;
    case 13:
        if (parameter)
            parameter->setExpression(ZrString(nameOf(input)));
        break;
    case 14:
        if (parameter) {
            const short index = input.ConsumeIntegralInRange<short>(0, 3);
            input.ConsumeBool() ? parameter->addToGroup(index) : parameter->removeFromGroup(index);
        }
        break;
    case 15:
        // The cast gives both arms of the conditional the type void; the status of updateParameter
        // is dropped.
        if (parameter)
            input.ConsumeBool()
                ? parameter->notifyParameterModified()
                : static_cast<void>(parameter->updateParameter(input.ConsumeBool()));
        break;
    case 16:
        if (parameter)
            propertyStep(*parameter, input);
        break;
    case 17:
        if (parameter)
            parameter->veto = !parameter->veto;
        if (collection)
            chooseDeletionCheck(*collection, input.ConsumeIntegralInRange(0, 5));
        break;
    case 28:
        if (parameter)
            parameter->throwing = !parameter->throwing;
        break;
    case 29:
        world.abandonCollection(slot);
        break;
    case 18:
        if (parameter)
            parameter->addReactor(world.addParameterReactor(actionOf(input, 10)));
        break;
    case 19:
        if (parameter) {
            // The index is drawn without regard to what is attached, so a reactor may be added
            // twice or removed where it never was.
            const int index = input.ConsumeIntegral<std::uint8_t>();
            input.ConsumeBool() ? parameter->addReactor(world.parameterReactor(index))
                                : parameter->removeReactor(world.parameterReactor(index));
        }
        break;
    case 20:
        if (collection)
            collection->addReactor(world.addCollectionReactor(actionOf(input, 2)));
        break;
    case 21:
        if (collection) {
            const int index = input.ConsumeIntegral<std::uint8_t>();
            input.ConsumeBool() ? collection->addReactor(world.collectionReactor(index))
                                : collection->removeReactor(world.collectionReactor(index));
        }
        break;
    case 22:
        ZrParameterManager::getInstance().addReactor(world.addManagerReactor(actionOf(input, 10)));
        break;
    case 23:
        if (manager)
            manager->removeReactor(world.managerReactor(input.ConsumeIntegral<std::uint8_t>()));
        break;
    case 24:
        world.destroyManager();
        break;
    case 25:
        // Called only for its effect: getInstance returns a reference, so a manager exists
        // afterwards, even right after case 24 destroyed it.
        ZrParameterManager::getInstance();
        break;
    case 26:
        groupStep(world, input);
        if (input.ConsumeBool())
            input.ConsumeBool()
                ? ZrParameterManager::getInstance().registerParameterGroupCollection(
                      &world.groups())
                : ZrParameterManager::getInstance().unregisterParameterGroupCollection(
                      &world.groups());
        break;
    default:
        if (manager) {
            manager->refreshESW(input.ConsumeBool());
            ZrArray<ZrParameter*> all;
            manager->getParameters(all);
            // The manager's list must be as long as the lists of its registered collections
            // together: with two and three parameters, five are expected.
            int expected = 0;
            for (const ZrParameterCollection* registered : manager->getCollections())
                expected += registered->getParameters().length();
            ZR_FUZZ_CHECK(all.length() == expected);
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    World world;
    // The test for remaining bytes matters because an exhausted provider keeps returning the
    // lowest value of each range; without it, the rest of the steps would all be operation 0 on
    // slot 0. A step that runs out midway still finishes on such values.
    for (int steps = 0; steps < kMaxSteps && input.remaining_bytes() > 0; ++steps) {
        try {
            // Only the harness's own exception is an accepted end of a step; any other leaves this
            // function and ends the run as a failure.
            step(world, input);
        } catch (const ZrFuzz::FuzzFault&) { // reached the caller unchanged
        }
        // Placed after the try block, so the invariants must hold after a step that threw as well
        // as after one that returned.
        world.checkInvariants();
    }
    return 0;
}
