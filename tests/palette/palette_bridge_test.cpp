// palette_bridge_test.cpp - the palette bridge: defaults, forwarding, sinks, on-demand load.
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/ScriptedModuleLoader.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Calls = std::vector<std::string>;
using ZrTest::RecordingPaletteHost;
using ZrTest::ScopedPaletteHost;
using ZrTest::ScriptedModuleLoader;
using ZrTest::TestParameter;

// The bridge is one object shared by the whole program, and this dereferences it without a null
// check. A host or sink that one test leaves attached is therefore still there for the next, which
// is why the tests detach hosts and remove sinks before they end.
ZrApParameterManagerESW& bridge() {
    return *ZrApParameterManagerESW::instance();
}

// Overrides nothing because the sink test raises no events and only asks whether a given address
// is held.
class Sink : public IZrApParameterManagerESWHostEvents {};

// The bridge never looks inside the manager, so any address stands for one.
ZrParameterManager* someManager() {
    // Static, so each call yields the same address. The label a test registers for the manager
    // then matches the pointer it later passes to initialize.
    static int token;
    return reinterpret_cast<ZrParameterManager*>(&token);
}

// Builds a filter pointer from a small number. No object lies behind it, so it may be compared and
// passed along but never dereferenced.
ZrParameterFilter* reservedFilterValue(std::uintptr_t value) {
    return reinterpret_cast<ZrParameterFilter*>(value);
}

TEST(PaletteBridge, AnswersDefaultsWithoutHost) {
    ScopedPaletteHost noHost;
    ZrApParameterManagerESW& palette = bridge();
    TestParameter width(L"width", L"");
    ZrArray<ZrParameter*> parameters;
    parameters.append(&width);
    ZrArray<ZrString> expressions;
    // Seeded so that the later read can show that, with no host, the caller's array is left as it
    // was, neither cleared nor extended.
    expressions.append(L"kept");

    EXPECT_FALSE(palette.show(true, true));
    EXPECT_FALSE(palette.restore(true));
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_FALSE(palette.isListControlDeleted());
    EXPECT_EQ(palette.updateParameterDataInUI(&width), Zrk::statusNotImplemented);
    EXPECT_EQ(palette.addParameterDataInUI(&width, 1), Zrk::statusNotImplemented);
    EXPECT_EQ(palette.updateCurrentGroupDataInUI(&width), Zrk::statusNotImplemented);
    EXPECT_EQ(palette.setPredefinedExpressions(expressions), Zrk::statusNotImplemented);
    EXPECT_EQ(palette.getCurrentFilter(), nullptr);
    palette.getPredefinedExpressions(expressions);
    ASSERT_EQ(expressions.length(), 1);
    EXPECT_EQ(expressions[0].compare(L"kept"), 0);

    // The operations without a result simply do nothing.
    CImageList images(7);
    // These calls have no answer to check, so the test passes them by returning normally,
    // including where the collection or group argument is null.
    palette.cancelCurrentEdit();
    palette.setESWLockUpdate(true);
    palette.SetImageListAndIndexPair(images, nullptr);
    palette.deleteParameterDataInUI(parameters);
    palette.repopulateGroupDataInUI(nullptr);
    palette.showErrorTaskDialog(Zrk::statusInvalidInput, L"m", L"d");
    palette.markInvalidCell();
    palette.setFilterLock(true);
    palette.refresh(true);
    palette.activeCollectionChanged(nullptr);
    palette.resetSearchPattern();
    palette.hideFilterTree(true);
}

// Arguments and answers are picked so that a swapped flag, a mixed-up parameter or an answer made
// up by the bridge would show. The calls below must stay in step with the expected list, which is
// compared entry by entry.
TEST(PaletteBridge, ForwardsEveryOperationUnchanged) {
    RecordingPaletteHost host;
    ScopedPaletteHost installed(host);
    ScriptedModuleLoader loader;
    // With the module already marked as loaded, initialize has no reason to load it. The loader is
    // not given the host's log, so its own calls do not appear among those compared below.
    loader.loaded.insert(L"ZrParameter.zmx");
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> runtime(loader);

    TestParameter width(L"width", L"");
    TestParameter depth(L"depth", L"");
    ZrArray<ZrParameter*> parameters;
    parameters.append(&width);
    parameters.append(&depth);
    ZrTest::ListingCollection walls(L"walls");
    // Only the address of this integer matters. The host prints the label registered for it
    // instead of looking inside.
    int groupsToken = 0;
    auto* groups = reinterpret_cast<ZrParameterGroupCollection*>(&groupsToken);
    ZrParameterGroupFilter filter(L"outer", 5);
    CImageList images(7);
    ZrArray<ZrString> expressions;
    expressions.append(L"d1*2");
    expressions.append(L"pi");
    host.label(someManager(), "manager");
    host.label(groups, "groups");
    // Three different statuses, none of them the statusNotImplemented given without a host, so an
    // answer taken from the wrong operation or from the defaults fails.
    host.updateParameterAnswer = Zrk::statusInvalidInput;
    host.addParameterAnswer = Zrk::statusNullItem;
    host.updateCurrentGroupAnswer = Zrk::statusNotSupported;
    host.currentFilter = &filter;

    ZrApParameterManagerESW& palette = bridge();
    palette.initialize(someManager());
    EXPECT_TRUE(palette.show(true, false));
    EXPECT_TRUE(palette.restore(false));
    palette.cancelCurrentEdit();
    palette.setESWLockUpdate(true);
    palette.SetImageListAndIndexPair(images, &walls);
    EXPECT_EQ(palette.updateParameterDataInUI(&width), Zrk::statusInvalidInput);
    EXPECT_EQ(palette.addParameterDataInUI(&depth, 1), Zrk::statusNullItem);
    palette.deleteParameterDataInUI(parameters);
    palette.repopulateGroupDataInUI(groups);
    EXPECT_EQ(palette.updateCurrentGroupDataInUI(&depth), Zrk::statusNotSupported);
    palette.showErrorTaskDialog(Zrk::statusInvalidInput, L"bad name", L"");
    palette.markInvalidCell();
    EXPECT_TRUE(palette.isListControlDeleted());
    palette.setFilterLock(false);
    palette.refresh(true);
    EXPECT_TRUE(palette.IsVisible());
    EXPECT_EQ(palette.setPredefinedExpressions(expressions), Zrk::statusOk);
    ZrArray<ZrString> delivered;
    // The old entry must be gone afterwards: the host's two expressions replace the contents,
    // giving length 2, where appending would give 3.
    delivered.append(L"replaced");
    palette.getPredefinedExpressions(delivered);
    palette.activeCollectionChanged(&walls);
    palette.resetSearchPattern();
    palette.hideFilterTree(false);
    EXPECT_EQ(palette.getCurrentFilter(), &filter);
    // Changing the answer between two reads shows that the bridge asks the host each time rather
    // than keeping the first filter. The value 2 also has to come through without being treated as
    // a real object.
    host.currentFilter = reservedFilterValue(2);
    EXPECT_EQ(palette.getCurrentFilter(), reservedFilterValue(2));

    // The whole log is compared, so a missing, repeated or reordered call fails. The status
    // appears as its number, 3 for statusInvalidInput, and the empty last text leaves nothing
    // after the final comma.
    const Calls expected = {"initialize(manager)",
                            "show(true,false)",
                            "restore(false)",
                            "cancelCurrentEdit()",
                            "setESWLockUpdate(true)",
                            "SetImageListAndIndexPair(image7,walls)",
                            "updateParameterDataInUI(width)",
                            "addParameterDataInUI(depth,1)",
                            "deleteParameterDataInUI([width,depth])",
                            "repopulateGroupDataInUI(groups)",
                            "updateCurrentGroupDataInUI(depth)",
                            "showErrorTaskDialog(3,bad name,)",
                            "markInvalidCell()",
                            "isListControlDeleted()",
                            "setFilterLock(false)",
                            "refresh(true)",
                            "IsVisible()",
                            "setPredefinedExpressions([d1*2,pi])",
                            "getPredefinedExpressions()",
                            "activeCollectionChanged(walls)",
                            "resetSearchPattern()",
                            "hideFilterTree(false)",
                            "getCurrentFilter()",
                            "getCurrentFilter()"};
    EXPECT_EQ(host.calls(), expected);
    // Stops the test here on a wrong length, since the lines below index the array.
    ASSERT_EQ(delivered.length(), 2);
    EXPECT_EQ(delivered[0].compare(L"d1*2"), 0);
    EXPECT_EQ(delivered[1].compare(L"pi"), 0);
}

// False is also what the bridge answers with no host, so the return values alone would prove
// little. The recorded calls show that the host was really asked.
TEST(PaletteBridge, FalseAnswersOfTheHostComeBackUnchanged) {
    RecordingPaletteHost host;
    ScopedPaletteHost installed(host);
    host.showAnswer = false;
    host.restoreAnswer = false;
    host.visible = false;
    host.listControlDeleted = false;
    host.setPredefinedAnswer = Zrk::statusInvalidInput;
    ZrApParameterManagerESW& palette = bridge();

    EXPECT_FALSE(palette.show(false, true));
    EXPECT_FALSE(palette.restore(true));
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_FALSE(palette.isListControlDeleted());
    EXPECT_EQ(palette.setPredefinedExpressions(ZrArray<ZrString>()), Zrk::statusInvalidInput);
    EXPECT_EQ(host.calls(), (Calls{"show(false,true)", "restore(true)", "IsVisible()",
                                   "isListControlDeleted()", "setPredefinedExpressions([])"}));
}

// The bridge has a single host slot: setting a second host replaces the first, and a call goes to
// the current one only. Pointers to the bridge obtained earlier follow the change, as there is one
// instance.
TEST(PaletteBridge, OneBridgeReachesTheHostInstalledLast) {
    ScopedPaletteHost detachAtEnd;
    RecordingPaletteHost first;
    RecordingPaletteHost second;
    ZrApParameterManagerESW* palette = ZrApParameterManagerESW::instance();
    EXPECT_EQ(ZrApParameterManagerESW::instance(), palette);

    palette->setHost(&first);
    ZrApParameterManagerESW::instance()->refresh(true);
    palette->setHost(&second);
    ZrApParameterManagerESW::instance()->refresh(false);
    palette->markInvalidCell();

    EXPECT_EQ(first.calls(), (Calls{"refresh(true)"}));
    EXPECT_EQ(second.calls(), (Calls{"refresh(false)", "markInvalidCell()"}));
}

// The bridge does not own its host. Detaching must bring back the defaults without destroying the
// object, which stays the caller's to delete.
TEST(PaletteBridge, DetachingTheHostRestoresDefaultsAndKeepsTheHost) {
    ScopedPaletteHost detachAtEnd;
    class WatchedHost : public RecordingPaletteHost {
    public:
        // Keeps a reference to the caller's flag, so the flag has to outlive the host for the
        // destructor to write to it.
        explicit WatchedHost(bool& destroyed) : mDestroyed(destroyed) {}
        ~WatchedHost() override { mDestroyed = true; }

    private:
        bool& mDestroyed;
    };
    bool destroyed = false;
    // Allocated on the heap so that the test controls when it is destroyed and can see whether
    // detaching did so too early.
    auto* host = new WatchedHost(destroyed);
    // A non-null filter, so the null read after detaching can only come from the bridge's default
    // and not from this host.
    host->currentFilter = reservedFilterValue(1);
    ZrApParameterManagerESW& palette = bridge();

    palette.setHost(host);
    EXPECT_TRUE(palette.IsVisible());
    palette.setHost(nullptr);

    EXPECT_FALSE(palette.IsVisible());
    EXPECT_FALSE(palette.show(true, true));
    EXPECT_EQ(palette.updateParameterDataInUI(nullptr), Zrk::statusNotImplemented);
    EXPECT_EQ(palette.getCurrentFilter(), nullptr);
    EXPECT_FALSE(destroyed);
    // Only the call made while attached is recorded; the four made after detaching never reached
    // the host.
    EXPECT_EQ(host->calls(), (Calls{"IsVisible()"}));
    delete host;
    // Confirms that the flag does react to destruction, which gives the earlier false its meaning.
    EXPECT_TRUE(destroyed);
}

// Adding the same sink twice counts once, so a single removal is enough to drop it.
TEST(PaletteBridge, HoldsEventSinksAsASet) {
    ZrApParameterManagerESW& palette = bridge();
    Sink first;
    Sink second;

    palette.addEvent(&first);
    palette.addEvent(&first);
    palette.addEvent(&second);
    EXPECT_TRUE(palette.holdsEvent(&first));
    EXPECT_TRUE(palette.holdsEvent(&second));

    palette.removeEvent(&first);
    EXPECT_FALSE(palette.holdsEvent(&first));
    EXPECT_TRUE(palette.holdsEvent(&second));
    palette.removeEvent(&first); // no longer held: nothing happens
    EXPECT_TRUE(palette.holdsEvent(&second));

    // Null is held and removed like any other address, with no special case.
    palette.addEvent(nullptr);
    EXPECT_TRUE(palette.holdsEvent(nullptr));
    palette.removeEvent(nullptr);
    // The sinks are locals while the bridge lives on, so both must be out before the test returns.
    palette.removeEvent(&second);
    EXPECT_FALSE(palette.holdsEvent(nullptr));
    EXPECT_FALSE(palette.holdsEvent(&second));
}

// initialize: the palette module is asked for, loaded when absent, and only then
// is the host read, so a host installed by the module's own start-up hears it.
struct InitializeCase {
    const char* what;
    bool moduleLoaded;
    bool hostBefore;       // a host is installed before initialize
    bool loadInstallsHost; // the module's start-up installs the host
    bool loadSucceeds;
    // Calls of the loader and the host together, in the order they happen.
    Calls expected;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of the case type. It makes a failing case show its description.
void PrintTo(const InitializeCase& c, std::ostream* out) {
    *out << c.what;
}

class PaletteBridgeInitialize : public testing::TestWithParam<InitializeCase> {};

TEST_P(PaletteBridgeInitialize, LoadsThePaletteModuleBeforeReadingTheHost) {
    const InitializeCase& c = GetParam();
    ScopedPaletteHost detachAtEnd;
    // Loader and host write to this one log, which is what makes their relative order checkable.
    Calls log;
    RecordingPaletteHost host(log);
    host.label(someManager(), "manager");
    ScriptedModuleLoader loader(log);
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> runtime(loader);
    if (c.moduleLoaded)
        loader.loaded.insert(L"ZrParameter.zmx");
    loader.loadSucceeds = c.loadSucceeds;
    // Runs inside the initialize call below, during loadModule. The host is thus absent when
    // initialize starts, and is reached only if the bridge looks for it after loading.
    if (c.loadInstallsHost)
        loader.onLoad = [&](const std::wstring&) { bridge().setHost(&host); };
    if (c.hostBefore)
        bridge().setHost(&host);

    bridge().initialize(someManager());

    EXPECT_EQ(log, c.expected) << c.what;
}

const Calls kAsk = {"isModuleLoaded(ZrParameter.zmx)"};
// Includes both flags of the request, so changing either one fails each case that loads.
const std::string kLoad = "loadModule(ZrParameter.zmx,false,true)";

// The load result does not decide whether the host is called. With a host set beforehand and a
// failing load, the log still ends in initialize(manager); with no host, it stops after the load
// request.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteBridgeInitialize,
    testing::Values(
        InitializeCase{
            "loaded, host installed", true, true, false, true, {kAsk[0], "initialize(manager)"}},
        InitializeCase{"loaded, no host", true, false, false, true, {kAsk[0]}},
        InitializeCase{"host installed while loading",
                       false,
                       false,
                       true,
                       true,
                       {kAsk[0], kLoad, "initialize(manager)"}},
        InitializeCase{"loaded without a host", false, false, false, true, {kAsk[0], kLoad}},
        InitializeCase{"load fails, host installed before",
                       false,
                       true,
                       false,
                       false,
                       {kAsk[0], kLoad, "initialize(manager)"}},
        InitializeCase{"load fails, no host", false, false, false, false, {kAsk[0], kLoad}}));

// A failed load is not remembered: the second call asks and loads again, giving six entries in
// all. The first call already reaches the host, because the loader runs onLoad even when it
// reports failure. The null manager is handed on unchanged.
TEST(PaletteBridge, InitializeLoadsOncePerCallWhileTheModuleStaysAbsent) {
    ScopedPaletteHost detachAtEnd;
    Calls log;
    RecordingPaletteHost host(log);
    ScriptedModuleLoader loader(log);
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> runtime(loader);
    loader.loadSucceeds = false;
    loader.onLoad = [&](const std::wstring&) { bridge().setHost(&host); };

    bridge().initialize(nullptr);
    bridge().initialize(nullptr);

    EXPECT_EQ(log, (Calls{kAsk[0], kLoad, "initialize(null)", kAsk[0], kLoad, "initialize(null)"}));
}

} // namespace
