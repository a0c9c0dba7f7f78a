// The built-in host's module loader: where it looks, what it refuses, what it starts.
//
// The fixture modules are copied into scratch folders under names of their
// own, since a module stays loaded until the process ends.
#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/testing/TemporaryFolder.h>

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where the build puts ZrTestModule.zmx and ZrTestNoEntry.zmx.
const fs::path kModules = ZrOs::pathFromUtf8(ZR_LOADER_TEST_MODULE_DIR);

using Counter = int (*)();
using HandleQuery = void* (*)();

class ModuleLoaderTest : public ::testing::Test {
protected:
    ModuleLoaderTest() { ZrHost::setModuleSearchPath({}); }
    ~ModuleLoaderTest() override { ZrHost::setModuleSearchPath({}); }

    // Copies a fixture module into `folder` as `name` and answers the name.
    std::wstring place(const char* fixture, const fs::path& folder, const std::wstring& name) {
        fs::copy_file(kModules / fixture, folder / ZrOs::pathFromWide(name.c_str()));
        return name;
    }
    static int loadMessages(const std::wstring& name) {
        auto count = reinterpret_cast<Counter>(ZrOs::findOwnSymbol(
            ZrHost::loadedModuleHandle(name.c_str()), "zrTestModuleLoadMessages"));
        return count ? count() : -1;
    }

    ZrTest::TemporaryFolder scratch;
    ZrTest::ScopedEnvironment noEnvironmentPath{"ZR_MODULE_PATH", {}};
};

TEST_F(ModuleLoaderTest, AModuleIsStartedOnceWithItsHandle) {
    const std::wstring name = place("ZrTestModule.zmx", scratch.path(), L"Once.zmx");
    ZrHost::setModuleSearchPath(scratch.path().native());
    EXPECT_FALSE(ZrHost::isModuleLoadedByName(name.c_str()));

    ASSERT_TRUE(ZrHost::loadModuleByName(name.c_str()));
    void* handle = ZrHost::loadedModuleHandle(name.c_str());
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(ZrHost::isModuleLoadedByName(name.c_str()));
    EXPECT_EQ(loadMessages(name), 1);
    auto given =
        reinterpret_cast<HandleQuery>(ZrOs::findOwnSymbol(handle, "zrTestModuleApplicationHandle"));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given(), handle);

    // Already loaded: true, and the module hears nothing more, even once the
    // file is gone from the search path.
    ZrHost::setModuleSearchPath({});
    EXPECT_TRUE(ZrHost::loadModuleByName(name.c_str()));
    EXPECT_EQ(ZrHost::loadedModuleHandle(name.c_str()), handle);
    EXPECT_EQ(loadMessages(name), 1);
}

TEST_F(ModuleLoaderTest, AModuleThatRefusesToStartIsNotLoadedAndTriedAgainLater) {
    const std::wstring name = place("ZrTestModule.zmx", scratch.path(), L"Refusing.zmx");
    ZrHost::setModuleSearchPath(scratch.path().native());
    {
        ZrTest::ScopedEnvironment refuses{"ZR_TEST_MODULE_REFUSES", ZrOs::NativeString(1, '1')};
        EXPECT_FALSE(ZrHost::loadModuleByName(name.c_str()));
        EXPECT_FALSE(ZrHost::isModuleLoadedByName(name.c_str()));
    }
    EXPECT_TRUE(ZrHost::loadModuleByName(name.c_str()));
    EXPECT_EQ(loadMessages(name), 1);
}

TEST_F(ModuleLoaderTest, AFileWithoutAnEntryPointOfItsOwnIsOpenedButNotStarted) {
    ZrRxDynamicLinker* linker =
        static_cast<ZrRxDynamicLinker*>(ZrHost::runtime().systemRegistry()->at(L"DynamicLinker"));
    ASSERT_NE(linker, nullptr);
    linker->clearRegistrations();
    const std::wstring name = place("ZrTestNoEntry.zmx", scratch.path(), L"NoEntry.zmx");
    ZrHost::setModuleSearchPath(scratch.path().native());

    EXPECT_TRUE(ZrHost::loadModuleByName(name.c_str()));
    void* handle = ZrHost::loadedModuleHandle(name.c_str());
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(ZrOs::findOwnSymbol(handle, "zrTestNoEntryLength"), nullptr);
    EXPECT_EQ(ZrOs::findOwnSymbol(handle, "zrrxEntryPoint"), nullptr);
    // The framework library's entry point would have registered with the linker.
    EXPECT_TRUE(linker->registrations().empty());
}

// Only a plain file name is looked for; here each of them would reach a copy
// of the module one folder up, or on another path, if it were taken as a path.
TEST_F(ModuleLoaderTest, NamesThatAreNotPlainFileNamesAreRefused) {
    const fs::path inner = scratch.makeFolder("inner");
    const std::wstring name = place("ZrTestModule.zmx", scratch.path(), L"Escape.zmx");
    ZrHost::setModuleSearchPath(inner.native());
    const std::wstring absolute = ZrOs::pathToWide(scratch.path() / "Escape.zmx");

    const std::wstring refused[] = {
        L"",
        L".",
        L"..",
        L"../Escape.zmx",
        L"..\\Escape.zmx",
        L"inner/../../Escape.zmx",
        L"C:Escape.zmx",
        L"C:\\Escape.zmx",
        L"\\\\server\\share\\Escape.zmx",
        absolute,
    };
    for (const std::wstring& candidate : refused) {
        EXPECT_FALSE(ZrHost::isPlainFileName(candidate.c_str()))
            << ZrString(candidate.c_str()).toUtf8();
        EXPECT_FALSE(ZrHost::loadModuleByName(candidate.c_str()))
            << ZrString(candidate.c_str()).toUtf8();
        EXPECT_FALSE(ZrHost::isModuleLoadedByName(candidate.c_str()));
    }
    EXPECT_FALSE(ZrHost::loadModuleByName(nullptr));
    EXPECT_FALSE(ZrHost::isPlainFileName(nullptr));
    EXPECT_TRUE(ZrHost::isPlainFileName(L"Escape.zmx"));
    EXPECT_TRUE(ZrHost::isPlainFileName(L"..Escape.zmx"));
    EXPECT_EQ(loadMessages(name), -1); // never loaded
}

TEST_F(ModuleLoaderTest, WhatIsNotALoadableFileIsNotLoaded) {
    scratch.makeFolder("Folder.zmx");
    scratch.write("Text.zmx", "not a library\n");
    ZrHost::setModuleSearchPath(scratch.path().native());

    for (const wchar_t* name : {L"Folder.zmx", L"Text.zmx", L"Absent.zmx"}) {
        EXPECT_FALSE(ZrHost::loadModuleByName(name)) << ZrString(name).toUtf8();
        EXPECT_FALSE(ZrHost::isModuleLoadedByName(name));
    }
}

// The folder list uses the system's separator, so folders with a drive letter
// (C:\...) stay whole; the program's folders come before ZR_MODULE_PATH, and
// folders with non-ASCII names are found.
TEST_F(ModuleLoaderTest, TheSearchPathIsAListOfFoldersInTheSystemsOwnForm) {
    const fs::path first = scratch.makeFolder("first");
    const fs::path second = scratch.makeFolder(ZrOs::pathFromWide(L"J\u00fcrgen \u4e16\u754c"));
    const std::wstring both = place("ZrTestModule.zmx", first, L"InBoth.zmx");
    place("ZrTestModule.zmx", second, both);
    const std::wstring onlySecond = place("ZrTestModule.zmx", second, L"InSecond.zmx");

    ZrOs::NativeString list = fs::path("no-such-folder").native();
    list += ZrOs::kPathListSeparator;
    list += first.native();
    ZrHost::setModuleSearchPath(list);
    ZrTest::ScopedEnvironment environment("ZR_MODULE_PATH", second.native());

    ASSERT_TRUE(ZrHost::loadModuleByName(both.c_str()));
    const auto loaded = ZrOs::moduleFileOf(
        ZrOs::findOwnSymbol(ZrHost::loadedModuleHandle(both.c_str()), "zrTestModuleLoadMessages"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(fs::equivalent(*loaded, first / ZrOs::pathFromWide(both.c_str())));

    ASSERT_TRUE(ZrHost::loadModuleByName(onlySecond.c_str()));
    EXPECT_EQ(loadMessages(onlySecond), 1);
}

// A relative path would be checked against the current folder and then looked
// for along the system's search order, so the library layer takes none.
TEST_F(ModuleLoaderTest, ALibraryIsOpenedByItsFullPathOnly) {
    const fs::path inner = scratch.makeFolder("inner");
    place("ZrTestModule.zmx", inner, L"Relative.zmx");
    struct WorkIn {
        explicit WorkIn(const fs::path& folder) { fs::current_path(folder); }
        ~WorkIn() { fs::current_path(previous); }
        fs::path previous = fs::current_path();
    } workIn(scratch.path());

    for (const fs::path& relative :
         {fs::path("inner") / "Relative.zmx", fs::path(".") / "inner" / "Relative.zmx"}) {
        std::string error;
        EXPECT_EQ(ZrOs::openLibrary(relative, error), nullptr) << relative;
        EXPECT_EQ(error, "a library is opened by its full path only");
    }
    std::string error;
    void* library = ZrOs::openLibrary(inner / "Relative.zmx", error);
    EXPECT_NE(library, nullptr) << error;
    ZrOs::closeLibrary(library);
}

#if defined(_WIN32)
// GetProcAddress follows an export forwarder into the library it names; what it
// finds there is not the module's own entry point.
TEST_F(ModuleLoaderTest, AForwardedEntryPointIsNotTheModulesOwn) {
    const std::wstring name = place("ZrTestForwarder.zmx", scratch.path(), L"Forwarder.zmx");
    std::string error;
    void* library = ZrOs::openLibrary(scratch.path() / name, error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_NE(GetProcAddress(static_cast<HMODULE>(library), "zrrxEntryPoint"), nullptr);
    EXPECT_EQ(ZrOs::findOwnSymbol(library, "zrrxEntryPoint"), nullptr);
    EXPECT_NE(ZrOs::findOwnSymbol(library, "zrTestForwarderMarker"), nullptr);
    ZrOs::closeLibrary(library);
}
#endif

TEST(ModuleLoader, ThePathListSplitsOnTheSystemsSeparatorAndSkipsEmptyEntries) {
    ZrOs::NativeString list;
    for (const char* part : {"", "a", "", "b c", ""}) {
        list += fs::path(part).native();
        list += ZrOs::kPathListSeparator;
    }
    const std::vector<fs::path> folders = ZrOs::splitPathList(list);
    EXPECT_EQ(folders, (std::vector<fs::path>{"a", "b c"}));
    EXPECT_TRUE(ZrOs::splitPathList({}).empty());
#if defined(_WIN32)
    EXPECT_EQ(ZrOs::splitPathList(L"C:\\one;D:\\two"),
              (std::vector<fs::path>{L"C:\\one", L"D:\\two"}));
#endif
}

} // namespace

// One rule finds every module file: plain names in the absolute folders of the
// list, in order; a name with a folder only where the caller takes paths, and
// then as the absolute path that will be opened.
TEST(ModuleFile, OneRuleLocatesEveryModuleFile) {
    ZrTest::TemporaryFolder scratch;
    const fs::path first = scratch.makeFolder("first");
    const fs::path second = scratch.makeFolder("second");
    scratch.write("first/Both.zmx", "x");
    scratch.write("second/Both.zmx", "x");
    scratch.write("second/Second.zmx", "x");
    struct WorkIn {
        explicit WorkIn(const fs::path& folder) { fs::current_path(folder); }
        ~WorkIn() { fs::current_path(previous); }
        fs::path previous = fs::current_path();
    } workIn(scratch.path());
    using ZrHost::NamesWithFolders;
    struct Case {
        const char* what;
        fs::path name;
        std::vector<fs::path> folders;
        NamesWithFolders names;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {"first folder wins",
         "Both.zmx",
         {first, second},
         NamesWithFolders::refused,
         first / "Both.zmx"},
        {"later folder",
         "Second.zmx",
         {first, second},
         NamesWithFolders::refused,
         second / "Second.zmx"},
        {"relative folder skipped",
         "Both.zmx",
         {"first", second},
         NamesWithFolders::taken,
         second / "Both.zmx"},
        {"not found", "Absent.zmx", {first, second}, NamesWithFolders::taken, std::nullopt},
        {"path refused", "first/Both.zmx", {second}, NamesWithFolders::refused, std::nullopt},
        {"relative path made absolute",
         "first/Both.zmx",
         {},
         NamesWithFolders::taken,
         scratch.path() / "first/Both.zmx"},
        {"absolute path",
         second / "Second.zmx",
         {},
         NamesWithFolders::taken,
         second / "Second.zmx"},
        {"folder is no module", "second", {scratch.path()}, NamesWithFolders::taken, std::nullopt},
        {"empty name", "", {first}, NamesWithFolders::taken, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = ZrHost::locateModuleFile(c.name, c.folders, c.names);
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.what;
        if (found) {
            EXPECT_TRUE(found->is_absolute()) << c.what;
            EXPECT_TRUE(fs::equivalent(*found, *c.found)) << c.what;
        }
    }
}

#if !defined(_WIN32)
// Whoever may write to a module file or to a folder that holds it may replace
// its code, so such a file is refused, and the refusal names the place. A link
// is judged by where it leads as well as by where it lies.
TEST(ModuleFile, FilesThatOthersMayReplaceAreRefused) {
    ZrTest::TemporaryFolder scratch;
    const fs::path trusted = scratch.makeFolder("trusted");
    const fs::path open = scratch.makeFolder("open");
    const fs::path own = scratch.makeFolder("own-group");
    const fs::path other = scratch.makeFolder("other-group");
    scratch.write("trusted/Good.zmx", "x");
    scratch.write("trusted/Writable.zmx", "x");
    scratch.write("open/Planted.zmx", "x");
    scratch.write("own-group/Shared.zmx", "x");
    scratch.write("other-group/Shared.zmx", "x");
    fs::permissions(trusted / "Writable.zmx", fs::perms::others_write, fs::perm_options::add);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    fs::permissions(own, fs::perms::group_write, fs::perm_options::add);
    fs::permissions(other, fs::perms::group_write, fs::perm_options::add);
    fs::create_symlink(open / "Planted.zmx", trusted / "Linked.zmx");
    const std::string everyone = " may be written by every user";
    struct Case {
        fs::path name;
        std::vector<fs::path> folders;
        std::string refusal; // empty: found
    };
    std::vector<Case> cases = {
        {"Good.zmx", {trusted}, ""},
        {"Writable.zmx", {trusted}, (trusted / "Writable.zmx").string() + everyone},
        {"Planted.zmx", {open, trusted}, open.string() + everyone},
        {open / "Planted.zmx", {}, open.string() + everyone},
        {"Linked.zmx", {trusted}, open.string() + everyone},
        {"Shared.zmx", {own}, ""}, // the user's own group, as with user-private groups
    };
    // Only root may hand a folder to a group it is not in.
    if (chown(other.c_str(), static_cast<uid_t>(-1), getegid() + 1) == 0)
        cases.push_back(
            {"Shared.zmx", {other}, other.string() + " may be written by a group of other users"});
    for (const Case& c : cases) {
        std::string refusal;
        const auto found =
            ZrHost::locateModuleFile(c.name, c.folders, ZrHost::NamesWithFolders::taken, &refusal);
        EXPECT_EQ(found.has_value(), c.refusal.empty()) << c.name;
        EXPECT_EQ(refusal, c.refusal) << c.name;
    }
}
#endif
