// zrhost's start-up and plug-in loading: where modules are looked for, what a
// script may load, and names that are refused before anything is opened.
#include "Options.h"
#include "PluginModules.h"
#include "Startup.h"

#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/testing/TemporaryFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A module that only counts its messages, built for the module loader's tests.
const fs::path kTestModule = ZrOs::pathFromUtf8(ZRHOST_TEST_MODULE);

Options parse(const std::vector<std::string>& arguments) {
    std::string error;
    const auto options = parseOptions(arguments, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(Options());
}

// Only the user's own typing, or a script the user trusts, loads a path.
TEST(HostOptions, OnlyTheUserOrATrustedScriptLoadsPaths) {
    struct Case {
        std::vector<std::string> arguments;
        bool typed;
        bool loadsPaths;
    } cases[] = {
        {{"zrhost", "script.zrs"}, false, false},
        {{"zrhost", "-"}, false, false},
        {{"zrhost"}, true, true},
        {{"zrhost", "--trust-script", "script.zrs"}, false, true},
        {{"zrhost", "script.zrs", "--trust-script"}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.arguments).sessionLoadsPaths(c.typed), c.loadsPaths)
            << c.arguments.back();
}

// Without its own folder the program has no default module folder at all, so
// that nothing is looked for relative to the folder it runs in.
TEST(HostStartup, ModuleFoldersAreAbsoluteOrNone) {
    ZrTest::TemporaryFolder scratch;
    const fs::path own = scratch.path() / "bin";
    const Options plain = parse({"zrhost"});
    EXPECT_EQ(moduleFolders(plain, std::nullopt), fs::path::string_type());
    EXPECT_EQ(moduleFolders(parse({"zrhost", "--gui"}), std::nullopt), fs::path::string_type());

    const auto folders = ZrOs::splitPathList(moduleFolders(plain, own));
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], own);
    for (const fs::path& folder : folders)
        EXPECT_TRUE(folder.is_absolute()) << folder;

    // Folders the user names are taken from where the program starts, once.
    const fs::path previous = fs::current_path();
    fs::current_path(scratch.path());
    const auto named = ZrOs::splitPathList(
        moduleFolders(parse({"zrhost", "--module-path", "mods"}), std::nullopt));
    fs::current_path(previous);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], fs::absolute(scratch.path() / "mods"));
}

TEST(HostStartup, RelativeEnvironmentFoldersAreNamedAsIgnored) {
    ZrTest::TemporaryFolder scratch;
    ZrOs::NativeString list = scratch.path().native();
    list += ZrOs::kPathListSeparator;
    list += fs::path("mods").native();
    list += ZrOs::kPathListSeparator;
    list += fs::path(".").native();
    ZrTest::ScopedEnvironment path("ZR_MODULE_PATH", list);
    const std::vector<std::string> warnings = ignoredEnvironmentFolders();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"mods\", which is not absolute"), std::string::npos);
    EXPECT_NE(warnings[1].find("\".\", which is not absolute"), std::string::npos);
}

class PluginLoading : public ::testing::Test {
protected:
    PluginLoading() {
        fs::copy_file(kTestModule, scratch.path() / "Plain.zmx");
        fs::copy_file(kTestModule, scratch.path() / "Named.zmx");
        ZrHost::setModuleSearchPath(scratch.path().native());
    }
    ~PluginLoading() override { ZrHost::setModuleSearchPath({}); }

    std::string refusal(const std::string& file, ZrHost::NamesWithFolders paths) {
        std::string why;
        EXPECT_FALSE(modules.load(file, paths, why)) << file;
        return why;
    }

    ZrTest::TemporaryFolder scratch;
    ZrTest::ScopedEnvironment noEnvironmentPath{"ZR_MODULE_PATH", {}};
    PluginModules modules;
};

// A script names plug-ins by file name from the module folders; a path, however
// spelled, only when the caller takes paths.
TEST_F(PluginLoading, AScriptLoadsNoPathUnlessTrusted) {
    using ZrHost::NamesWithFolders;
    const std::string refused = "a script loads plug-ins only by file name from the module "
                                "folders (--trust-script lets it name a path)";
    const std::string absolute = ZrOs::pathToUtf8(scratch.path() / "Named.zmx");
    const fs::path previous = fs::current_path();
    fs::current_path(scratch.path());
    for (const std::string& path :
         {std::string("./Named.zmx"),
          std::string("../") + ZrOs::pathToUtf8(scratch.path().filename()) + "/Named.zmx",
          absolute})
        EXPECT_EQ(refusal(path, NamesWithFolders::refused), refused) << path;
    fs::current_path(previous);

#if defined(_WIN32)
    EXPECT_EQ(refusal(".\\Named.zmx", NamesWithFolders::refused), refused);
#endif
    fs::current_path(previous);

    std::string why;
    EXPECT_TRUE(modules.load("Plain.zmx", NamesWithFolders::refused, why)) << why;
    EXPECT_TRUE(modules.load(absolute, NamesWithFolders::taken, why)) << why;
}

#if !defined(_WIN32)
// A link in the drawing folder to a module elsewhere is a path like any other, and
// its plain name is looked for in the module folders only.
TEST_F(PluginLoading, ALinkInTheDrawingFolderIsNotLoaded) {
    const fs::path drawing = scratch.makeFolder("drawing");
    fs::create_symlink(scratch.path() / "Named.zmx", drawing / "Linked.zmx");
    const fs::path previous = fs::current_path();
    fs::current_path(drawing);
    EXPECT_NE(refusal("./Linked.zmx", ZrHost::NamesWithFolders::refused).find("--trust-script"),
              std::string::npos);
    EXPECT_EQ(refusal("Linked.zmx", ZrHost::NamesWithFolders::refused),
              "not found in the module folders");
    fs::current_path(previous);
}
#endif

// A NUL would open the shorter name and report the whole one.
TEST_F(PluginLoading, NamesWithControlCharactersAreRefused) {
    using namespace std::string_literals;
    for (const std::string& name :
         {"Plain.zmx\0.other"s, "Plain.zmx\n"s, "\x1b[2JPlain.zmx"s, "Plain\x7f.zmx"s})
        EXPECT_EQ(refusal(name, ZrHost::NamesWithFolders::taken),
                  "its name holds a control character");
    std::string why;
    EXPECT_TRUE(modules.load("Plain.zmx", ZrHost::NamesWithFolders::refused, why)) << why;
}

} // namespace
