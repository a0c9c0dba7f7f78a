// The manager's life: creation with its bridge, destruction, and what outlives it.
#include "ManagerTestKit.h"

#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/manager/ZrParameterObservers.h>
#include <zrparameter/module/ZrModuleEntry.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>
#include <zrparameter/testing/RecordingManagerReactor.h>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ZrManagerTest;

namespace {

using LifetimeTest = ManagerTest;

TEST_F(LifetimeTest, TheFirstUseCreatesTheManagerAndHandsItToThePalette) {
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);

    ZrParameterManager& created = ZrParameterManager::getInstance();

    EXPECT_EQ(ZrParameterManager::mpParamManager, &created);
    EXPECT_EQ(&ZrParameterManager::getInstance(), &created);
    EXPECT_TRUE(created.init());
    EXPECT_THAT(log, ElementsAre("initialize(object)")); // one initialisation only
    EXPECT_EQ(created.GetESWFrame(), ZrApParameterManagerESW::instance());
}

TEST_F(LifetimeTest, AfterDestroyANewManagerStartsEmpty) {
    ZrTest::RecordingManagerReactor reactor("m", log);
    TestGroupCollection groups;
    manager().addReactor(&reactor);
    manager().registerCollection(&a, images);
    manager().setActiveCollection(&a);
    manager().registerParameterGroupCollection(&groups);
    manager().setDocumentSwitch(true);

    ZrParameterManager::destroy();
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    ZrParameterManager::destroy(); // nothing left to destroy
    log.clear();

    ZrParameterManager& fresh = ZrParameterManager::getInstance();
    EXPECT_THAT(log, ElementsAre("initialize(object)"));
    EXPECT_THAT(items(fresh.getCollections()), IsEmpty());
    EXPECT_EQ(fresh.getActiveCollection(), nullptr);
    EXPECT_EQ(fresh.getActiveGroupCollection(), nullptr);
    EXPECT_FALSE(fresh.IsDocumentSwitched());
    EXPECT_EQ(fresh.removeReactor(&reactor), Zrk::statusEmptyList);
}

// A palette host that reaches the manager while the bridge initialises it.
class ReentrantPalette : public ZrTest::RecordingPaletteHost {
public:
    using RecordingPaletteHost::RecordingPaletteHost;
    void initialize(ZrParameterManager* manager) override {
        RecordingPaletteHost::initialize(manager);
        if (onInitialize)
            onInitialize(*manager);
    }
    std::function<void(ZrParameterManager&)> onInitialize;
};

TEST_F(LifetimeTest, DuringItsInitialisationTheManagerHasNoBridgeAndIsNotInitialisedAgain) {
    std::vector<std::string> calls;
    ReentrantPalette reentrant(calls);
    ZrTest::ScopedPaletteHost scoped(reentrant);
    ZrParameter* a1 = a.add(L"a1");
    bool checked = false;
    reentrant.onInitialize = [&](ZrParameterManager& manager) {
        EXPECT_EQ(&ZrParameterManager::getInstance(), &manager);
        EXPECT_EQ(manager.GetESWFrame(), nullptr);
        EXPECT_FALSE(manager.ShowESW(true, true));
        EXPECT_EQ(manager.setPredefinedExpressions(ZrArray<ZrString>()), Zrk::statusNullArgument);
        EXPECT_EQ(manager.getCurrentGroupIndex(), -1);
        EXPECT_EQ(manager.registerCollection(&a, images), Zrk::statusOk);
        checked = true;
    };

    ZrParameterManager& created = ZrParameterManager::getInstance();

    EXPECT_TRUE(checked);
    EXPECT_THAT(calls, ElementsAre("initialize(object)")); // no bridge: no palette call
    EXPECT_EQ(created.GetESWFrame(), ZrApParameterManagerESW::instance());
    ASSERT_EQ(a.reactors().length(), 1);
    auto* observer = dynamic_cast<ZrParameterCollectionObserver*>(a.reactors()[0]);
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(countOf(a1->reactors(), observer->parameterObserver()), 1);
}

// The two ways a manager ends: destroy() and the module's unload message.
struct Ending {
    const char* name;
    std::function<void()> end;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class DanglingObserverTest : public ManagerTest, public ::testing::WithParamInterface<Ending> {};

// After the manager is gone, notifications of every collection and parameter it
// touched are safe (the sanitizer run checks), and a new manager works normally
// with the same collections. Objects that their owners destroyed meanwhile (a
// parameter deleted by its collection's hook, a collection destroyed after it
// was unregistered) are never touched again.
TEST_P(DanglingObserverTest, NothingThatTheManagerTouchedReachesFreedMemory) {
    auto* temporary = new OwningCollection(L"T", &log);
    ZrParameter* a1 = a.add(L"a1");
    ZrParameter* t1 = temporary->add(L"t1");
    ZrParameter* t2 = temporary->add(L"t2");
    manager().registerCollection(&a, images);
    manager().registerCollection(&a, images);
    manager().registerCollection(temporary, images);
    manager().unRegisterCollection(temporary); // t1, t2 keep the parameter observer
    ZrArray<ZrParameter*> doomed;
    doomed.append(t1);
    temporary->deleteParameters(doomed); // t1 is destroyed, unseen by the manager

    GetParam().end();
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    log.clear();

    a.add(L"a2");        // the collection observer left the collections still listed
    a1->setName(L"a1x"); // the parameter observer lives on
    t2->setName(L"t2x");
    EXPECT_THAT(log, ElementsAre("updateParameterDataInUI(a1x)", "updateParameterDataInUI(t2x)"));
    delete temporary; // its owner ends it, with t2

    manager().registerCollection(&a, images);
    log.clear();
    a.add(L"a3");
    EXPECT_THAT(log, ElementsAre("IsVisible()", "addParameterDataInUI(a3,1)"));
    ASSERT_EQ(a.reactors().length(), 1);
    auto* observer = dynamic_cast<ZrParameterCollectionObserver*>(a.reactors()[0]);
    ASSERT_NE(observer, nullptr);
    for (ZrParameter* parameter : a.getParameters())
        EXPECT_EQ(countOf(parameter->reactors(), observer->parameterObserver()), 1)
            << parameter->getName().toUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DanglingObserverTest,
    ::testing::Values(Ending{"destroy", [] { ZrParameterManager::destroy(); }},
                      Ending{"unload", [] { zrrxEntryPoint(ZrRx::kUnloadAppMsg, nullptr); }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace

// A manager reactor that destroys the collection it is told of, before the
// manager lists, unlists or activates it: the operation stops and keeps no
// pointer to it.
TEST_F(LifetimeTest, ACollectionDestroyedByAReactorBeforehandIsNeitherListedNorActive) {
    struct Case {
        const char* what;
        std::function<void(ZrParameterManager&, OwningCollection*)> before;
        std::function<Zrk::ErrorStatus(ZrParameterManager&, OwningCollection*)> operation;
    } cases[] = {
        {"register", [](auto&, auto*) {},
         [this](auto& m, auto* c) { return m.registerCollection(c, images); }},
        {"unregister", [this](auto& m, auto* c) { m.registerCollection(c, images); },
         [](auto& m, auto* c) { return m.unRegisterCollection(c); }},
        {"activate", [](auto&, auto*) {},
         [](auto& m, auto* c) { return m.setActiveCollection(c); }},
    };
    struct Destroyer : ZrParameterManagerReactor {
        std::unique_ptr<OwningCollection> doomed;
        void collectionToBeRegistered(ZrParameterCollection*) override { doomed.reset(); }
        void collectionToBeUnregistered(ZrParameterCollection*) override { doomed.reset(); }
        void activeCollectionToBeSwitched(ZrParameterCollection*) override { doomed.reset(); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Destroyer destroyer;
        destroyer.doomed = std::make_unique<OwningCollection>(L"D");
        OwningCollection* collection = destroyer.doomed.get();
        c.before(manager(), collection);
        manager().addReactor(&destroyer);

        EXPECT_EQ(c.operation(manager(), collection), Zrk::statusInvalidInput);

        EXPECT_EQ(destroyer.doomed, nullptr);
        EXPECT_THAT(items(manager().getCollections()), IsEmpty());
        EXPECT_EQ(manager().getActiveCollection(), nullptr);
        manager().removeReactor(&destroyer);
    }
}
