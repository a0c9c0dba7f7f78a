// The host's load and unload messages: linker registration, resource module, manager.
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/module/ZrModuleEntry.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrResource.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>
#include <zrparameter/testing/ScriptedModuleHost.h>

#include <gmock/gmock.h>

#include <zrparameter/host/os/ZrOs.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Registration = ZrRxDynamicLinker::Registration;

namespace {

// Turns the linker's records into text in the order they are held, with the handle in decimal:
// 0x77 after an unlock reads "unlockApplication(119)". Anything that is not an unlock is printed
// as registerAppMDIAware, so a new kind of registration needs its own branch here.
std::vector<std::string> describe(const ZrRxDynamicLinker& linker) {
    std::vector<std::string> lines;
    for (const ZrRxDynamicLinker::Record& record : linker.registrations())
        lines.push_back(
            (record.registration == Registration::unlockApplication ? "unlockApplication("
                                                                    : "registerAppMDIAware(") +
            std::to_string(reinterpret_cast<std::uintptr_t>(record.applicationHandle)) + ")");
    return lines;
}

// Makes a recognisable handle out of a number, which describe() converts back.
void* application(std::uintptr_t value) {
    return reinterpret_cast<void*>(value);
}

// Keeps the module-wide resource handle as the test found it.
class ModuleEntryTest : public ::testing::Test {
protected:
    // The scripted host is already installed when this body runs, since mScopedHost is a member.
    // The linker is not entered in the registry here; a test that wants registrations puts it
    // there itself.
    ModuleEntryTest() { host.registry = &registry; }
    // The body runs before the members are destroyed, so the manager goes away while the scripted
    // host is still installed. The next test then starts without a manager.
    ~ModuleEntryTest() override {
        ZrParameterManager::destroy();
        ZrTest::setResourceModule(mSavedResourceModule);
    }

    ZrRxDictionary registry;
    ZrRxDynamicLinker linker;
    ZrTest::ScriptedModuleHost host;

private:
    // Read during member initialisation, before a test can change the handle. mScopedHost must
    // stay declared after host: it is then destroyed first, and the installation ends before the
    // host it refers to.
    HMODULE mSavedResourceModule = ZrModuleState::resourceModule();
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> mScopedHost{host};
};

// A linker that hands the registry over to another linker at the first registration.
class HandingOverLinker : public ZrRxDynamicLinker {
public:
    HandingOverLinker(ZrRxDictionary& registry, ZrRxObject& next)
        : mRegistry(registry), mNext(next) {}
    // Swaps the registry entry in the middle of a load, then records the call in this linker
    // through the base class. Whoever looks the linker up again finds mNext.
    bool unlockApplication(void* applicationHandle) override {
        mRegistry.atPut(L"DynamicLinker", &mNext);
        return ZrRxDynamicLinker::unlockApplication(applicationHandle);
    }

private:
    ZrRxDictionary& mRegistry;
    ZrRxObject& mNext;
};

// No exception may cross the C entry point: a linker that throws is answered with an error.
TEST_F(ModuleEntryTest, AMessageThatThrowsAnswersAnErrorInstead) {
    struct ThrowingLinker : ZrRxDynamicLinker {
        bool unlockApplication(void*) override { throw std::runtime_error("linker failed"); }
    } throwing;
    registry.atPut(L"DynamicLinker", &throwing);

    EXPECT_EQ(zrrxEntryPoint(ZrRx::kInitAppMsg, application(0x77)), ZrRx::kRetError);
}

// Were the linker looked up once and kept, both records would land in `first`. One record in each
// linker shows a separate look-up before each registration.
TEST_F(ModuleEntryTest, LoadRegistersTwiceEachAfterItsOwnLookUpAndOpensTheResources) {
    HandingOverLinker first(registry, linker);
    registry.atPut(L"DynamicLinker", &first);
    host.libraryAnswer = ZrTest::fakeModule(0x5000);

    EXPECT_EQ(zrrxEntryPoint(ZrRx::kInitAppMsg, application(0x77)), ZrRx::kRetOK);

    EXPECT_THAT(describe(first), ElementsAre("unlockApplication(119)"));
    EXPECT_THAT(describe(linker), ElementsAre("registerAppMDIAware(119)"));
    EXPECT_THAT(host.calls, ElementsAre("loadLibrary(ZrParameterRes.dll,null,34)"));
    EXPECT_EQ(ZrModuleState::resourceModule(), ZrTest::fakeModule(0x5000));
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr); // load creates nothing else
}

TEST_F(ModuleEntryTest, WithoutALinkerTheRegistrationsAreSkipped) {
    // A dictionary is also a ZrRxObject, so it can stand in the registry as an entry of the wrong
    // class.
    ZrRxDictionary notALinker;
    struct Case {
        const char* what;
        ZrRxDictionary* registry;
        ZrRxObject* entry;
    } cases[] = {
        {"no registry", nullptr, nullptr},
        {"no entry", &registry, nullptr},
        {"another class", &registry, &notALinker},
    };
    host.libraryAnswer = ZrTest::fakeModule(0x5000);
    for (const Case& c : cases) {
        host.registry = c.registry;
        // A null entry stands for a missing linker. In the first case this registry is filled too,
        // but the host hands out none.
        registry.atPut(L"DynamicLinker", c.entry);
        // Cleared in each round, so the handle checked below must come from this round's load and
        // not from the one before.
        ZrTest::setResourceModule(nullptr);

        EXPECT_EQ(zrrxEntryPoint(ZrRx::kInitAppMsg, application(1)), ZrRx::kRetOK) << c.what;
        EXPECT_EQ(ZrModuleState::resourceModule(), ZrTest::fakeModule(0x5000)) << c.what;
    }
    EXPECT_THAT(describe(linker), IsEmpty());
}

// libraryAnswer is left unset here, so the load yields no module. The old handle must still be
// overwritten with null, the registrations still happen, and the message still answers kRetOK.
TEST_F(ModuleEntryTest, AMissingResourceModuleLeavesTheHandleNull) {
    registry.atPut(L"DynamicLinker", &linker);
    ZrTest::setResourceModule(ZrTest::fakeModule(0x6000)); // from an earlier load

    EXPECT_EQ(zrrxEntryPoint(ZrRx::kInitAppMsg, application(2)), ZrRx::kRetOK);

    EXPECT_EQ(ZrModuleState::resourceModule(), nullptr);
    EXPECT_THAT(describe(linker), ElementsAre("unlockApplication(2)", "registerAppMDIAware(2)"));
    ZrString text(L"unchanged");
    EXPECT_FALSE(text.loadString(ZrRxResourceInstance(ZrModuleState::resourceModule()), 1));
}

// The first unload finds no manager and must cope with that. For the second, the document switch
// serves as a mark: a manager created afterwards reports false, so the old state went with the old
// object.
TEST_F(ModuleEntryTest, UnloadDeletesTheManagerIfThereIsOne) {
    EXPECT_EQ(zrrxEntryPoint(ZrRx::kUnloadAppMsg, application(3)), ZrRx::kRetOK);
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);

    ZrParameterManager& used = ZrParameterManager::getInstance();
    used.setDocumentSwitch(true);
    EXPECT_EQ(zrrxEntryPoint(ZrRx::kUnloadAppMsg, application(3)), ZrRx::kRetOK);
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    // This creates a manager once more; the fixture's destructor removes it.
    EXPECT_FALSE(ZrParameterManager::getInstance().IsDocumentSwitched());
    EXPECT_THAT(host.calls, IsEmpty());
    EXPECT_THAT(describe(linker), IsEmpty());
}

// The manager is compared by address, so deleting and recreating it would not go unnoticed as a
// mere null check would allow. The preset handle likewise shows that no resource load took place.
TEST_F(ModuleEntryTest, OtherMessagesChangeNothing) {
    registry.atPut(L"DynamicLinker", &linker);
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    ZrTest::setResourceModule(ZrTest::fakeModule(0x6000));
    for (int message : {0, 3, 4, -1, 1000})
        EXPECT_EQ(zrrxEntryPoint(message, application(4)), ZrRx::kRetOK) << message;
    EXPECT_EQ(ZrParameterManager::mpParamManager, &manager);
    EXPECT_EQ(ZrModuleState::resourceModule(), ZrTest::fakeModule(0x6000));
    EXPECT_THAT(host.calls, IsEmpty());
    EXPECT_THAT(describe(linker), IsEmpty());
}

// Uses no fixture, so the built-in host answers. Its linker and the resource handle outlast this
// test, which is why records are cleared before and after and the handle is saved and put back by
// hand.
TEST(ModuleEntry, TheBuiltInHostRegistersWithItsLinkerAndOpensTheShippedResources) {
    const HMODULE saved = ZrModuleState::resourceModule();
    auto* linker = static_cast<ZrRxDynamicLinker*>(zrrxSysRegistry()->at(L"DynamicLinker"));
    ASSERT_NE(linker, nullptr);
    // The cast above is unchecked; this confirms the class before any linker method is called.
    ASSERT_TRUE(linker->isKindOf(ZrRxDynamicLinker::desc()));
    linker->clearRegistrations();

    EXPECT_EQ(zrrxEntryPoint(ZrRx::kInitAppMsg, application(5)), ZrRx::kRetOK);

    EXPECT_THAT(describe(*linker), ElementsAre("unlockApplication(5)", "registerAppMDIAware(5)"));
    ZrString text;
    EXPECT_TRUE(text.loadString(ZrRxResourceInstance(ZrModuleState::resourceModule()), 1));
    EXPECT_EQ(text, ZrString(L"PARAMETERS has been renamed."));
    linker->clearRegistrations();
    ZrTest::setResourceModule(saved);
}

// Opens the very module that holds the entry point and looks both functions up by name. With C++
// name mangling the plain names would not be found; comparing addresses also rules out a different
// function under the same name.
TEST(ModuleEntry, TheEntryPointsAreExportedWithPlainNames) {
    const auto file = ZrOs::moduleFileOf(reinterpret_cast<const void*>(&zrrxEntryPoint));
    ASSERT_TRUE(file);
    std::string error;
    void* library = ZrOs::openLibrary(*file, error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_EQ(ZrOs::findOwnSymbol(library, "zrrxEntryPoint"),
              reinterpret_cast<void*>(&zrrxEntryPoint));
    EXPECT_EQ(ZrOs::findOwnSymbol(library, "zrrxGetApiVersion"),
              reinterpret_cast<void*>(&zrrxGetApiVersion));
}

} // namespace
