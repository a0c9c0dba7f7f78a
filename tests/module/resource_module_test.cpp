// The built-in host's resource modules: finding them and reading their strings.
//
// The fixture modules are built from text sources the way the shipped one is
// (a resource-only DLL on Windows, the string table elsewhere), so the same
// cases check the reader of either kind and the build step that makes the DLL.
// The build refuses malformed sources (tests/tools/zrstrings); the run time's
// reading of them is tested with tables written here.
#include <zrparameter/host/ZrDefaultRuntimeServices.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrWindowsTypes.h>
#include <zrparameter/testing/ScriptedModuleHost.h>
#include <zrparameter/testing/TemporaryFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Where the build puts the fixture modules: Format.dll, and override/ZrParameterRes.dll.
// Made absolute, since module folders must be: a cross build under Wine names
// them from the root of the current drive.
const fs::path kFixtures = fs::absolute(ZrOs::pathFromUtf8(ZR_TEST_RESOURCE_DIR));

class ResourceModuleTest : public ::testing::Test {
protected:
    HMODULE open(const wchar_t* name) {
        return host.loadLibrary(name, nullptr, ZrWin::kLoadAsImageResource);
    }
    HMODULE open(const fs::path& file) { return open(ZrOs::pathToWide(file).c_str()); }
    // The text of `id`, or "<none>" when loadString refuses (and leaves the text alone).
    std::string text(HMODULE module, unsigned int id) {
        ZrString loaded(L"<none>");
        const bool found = host.loadString(module, id, loaded);
        EXPECT_EQ(found, loaded.compare(L"<none>") != 0) << id;
        return loaded.toUtf8();
    }

    ZrHost::DefaultRuntimeServices host;
};

TEST_F(ResourceModuleTest, TheShippedModuleIsFoundBesideTheLibrary) {
    ZrTest::ScopedEnvironment noPath("ZR_MODULE_PATH", {});
    const HMODULE module = open(L"ZrParameterRes.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(open(L"ZrParameterRes.dll"), module); // opened once

    EXPECT_EQ(text(module, 1), "PARAMETERS has been renamed.");
    EXPECT_EQ(text(module, 100), "Parameters Manager");
    EXPECT_NE(text(module, 303).find(":\nother"), std::string::npos);
    EXPECT_EQ(text(module, 99999), "<none>");
    EXPECT_EQ(text(module, 65536 + 1), "<none>"); // not id 1 read modulo 2^16
    EXPECT_EQ(text(nullptr, 1), "<none>");
}

// Any folder on ZR_MODULE_PATH may add a resource module but never replace the
// framework's own strings beside the library.
TEST_F(ResourceModuleTest, TheLibraryFolderComesFirstAndMissingModulesGiveNull) {
    ZrTest::TemporaryFolder scratch;
    const fs::path override = kFixtures / "override";
    fs::copy_file(override / "ZrParameterRes.dll", scratch.path() / "Extra.dll");
    ZrOs::NativeString list = fs::path("/no/such/folder").native();
    list += ZrOs::kPathListSeparator;
    list += ZrOs::kPathListSeparator;
    list += override.native();
    list += ZrOs::kPathListSeparator;
    list += scratch.path().native();
    ZrTest::ScopedEnvironment path("ZR_MODULE_PATH", list);

    EXPECT_EQ(text(open(L"ZrParameterRes.dll"), 1), "PARAMETERS has been renamed.");
    const HMODULE extra = open(L"Extra.dll");
    EXPECT_EQ(text(extra, 1), "Overridden");
    EXPECT_EQ(text(extra, 100), "<none>");
    EXPECT_EQ(open(L"NoSuchModule.dll"), nullptr);
    EXPECT_EQ(open(L""), nullptr);
    EXPECT_EQ(open(static_cast<const wchar_t*>(nullptr)), nullptr);
    EXPECT_EQ(open(override / "absent.dll"), nullptr);
}

#if defined(_WIN32)
// Mapped as an image resource, the module stays out of the loader's list: a
// later load of the same name by anyone gets a module of its own, not one
// whose code never ran.
TEST_F(ResourceModuleTest, TheResourceModuleIsNotAModuleOfTheProcess) {
    ZrTest::ScopedEnvironment noPath("ZR_MODULE_PATH", {});
    ASSERT_NE(open(L"ZrParameterRes.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"ZrParameterRes.dll"), nullptr);
}
#endif

// Paths stay wide on Windows: a folder that the ANSI code page cannot name is
// found through ZR_MODULE_PATH and as a path.
TEST_F(ResourceModuleTest, ModulesInFoldersWithNonAsciiNamesAreFound) {
    ZrTest::TemporaryFolder scratch;
    const fs::path folder =
        scratch.makeFolder(ZrOs::pathFromWide(L"J\u00fcrgen \u041c\u0438\u0440 \u4e16\u754c"));
    fs::copy_file(kFixtures / "override" / "ZrParameterRes.dll", folder / "Override.dll");
    fs::copy_file(kFixtures / "Format.dll", folder / "Format.dll");

    ZrTest::ScopedEnvironment path("ZR_MODULE_PATH", folder.native());
    EXPECT_EQ(text(open(L"Override.dll"), 1), "Overridden");
    EXPECT_EQ(text(open(folder / "Format.dll"), 1), "plain text");
}

TEST_F(ResourceModuleTest, TheStringTableFormat) {
    const HMODULE module = open(kFixtures / "Format.dll");
    ASSERT_NE(module, nullptr);

    struct Case {
        unsigned int id;
        const char* expected;
    } cases[] = {
        {1, "plain text"},
        {2, "line\nbreak and\ttab and \\ and \\q"},
        {3, "windows line end"},
        {4, "L\xC3\xA4nge \xE2\x80\x93 angle \xF0\x9F\x98\x80"},
        {6, "second"},
        {65535, "largest"},
        {65536, "<none>"},
        {12, "leading zeros"},
        {13, "semicolon; [brackets] and \"quotes\""},
        {14, "trailing backslash \\"},
        {15, "after a trailing backslash"},
        {11, "no final line end"},
        {0, "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(module, c.id), c.expected) << c.id;
}

#if !defined(_WIN32)
// Elsewhere the module is the text itself, so what a hand-edited file may hold
// reaches the reader, which the build would have refused: malformed lines are
// skipped and leave the lines around them alone.
TEST_F(ResourceModuleTest, MalformedLinesOfATextTableAreSkipped) {
    ZrTest::TemporaryFolder folder;
    folder.write("Malformed.dll", "1\tkept\n"
                                  "2\n"
                                  "3 no tab\n"
                                  "x4\tbad id\n"
                                  "5x\tbad id\n"
                                  "-6\tbad id\n"
                                  " 7\tleading blank\n"
                                  "65536\ttoo large\n"
                                  "8\t\n"
                                  "9\t\r\n"
                                  "10\tkept too");
    const HMODULE module = open(folder.path() / "Malformed.dll");
    ASSERT_NE(module, nullptr);

    EXPECT_EQ(text(module, 1), "kept");
    EXPECT_EQ(text(module, 10), "kept too");
    // Each malformed line leaves no entry; 0 neither, as 65536 is not read modulo 2^16.
    for (const unsigned int id : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 0u})
        EXPECT_EQ(text(module, id), "<none>") << id;
}

// Ill-formed UTF-8 becomes U+FFFD, never another character.
TEST_F(ResourceModuleTest, IllFormedUtf8InATextTableBecomesReplacementCharacters) {
    ZrTest::TemporaryFolder folder;
    folder.write("IllFormed.dll", "1\tA\xC0\xAF"
                                  "B overlong\n"
                                  "2\t\xED\xA0\x80 encoded surrogate\n");
    const HMODULE module = open(folder.path() / "IllFormed.dll");
    EXPECT_EQ(text(module, 1), "A\xEF\xBF\xBD\xEF\xBF\xBD"
                               "B overlong");
    EXPECT_EQ(text(module, 2).rfind("\xEF\xBF\xBD", 0), 0u);
}

// Whatever a file holds, the host reads at most a bounded amount of it: a file
// over the limit is refused unread, a text longer than a string resource is no
// entry, and the entries around it stay.
TEST_F(ResourceModuleTest, OversizedTablesAndTextsAreRefused) {
    constexpr std::size_t kLimit = 16 * 1024 * 1024;
    ZrTest::TemporaryFolder folder;
    const std::string entry = "1\tfits\n";
    folder.write("AtLimit.dll", entry + std::string(kLimit - entry.size(), '#'));
    folder.write("OverLimit.dll", entry + std::string(kLimit - entry.size() + 1, '#'));
    folder.write("LongText.dll", "1\tbefore\n2\t" + std::string(65536, 'x') + "\n3\t" +
                                     std::string(65535, 'y') + "\n4\tafter\n");
    EXPECT_EQ(text(open(folder.path() / "AtLimit.dll"), 1), "fits");
    EXPECT_EQ(open(folder.path() / "OverLimit.dll"), nullptr);
    const HMODULE module = open(folder.path() / "LongText.dll");
    EXPECT_EQ(text(module, 1), "before");
    EXPECT_EQ(text(module, 2), "<none>");
    EXPECT_EQ(text(module, 3).size(), 65535u);
    EXPECT_EQ(text(module, 4), "after");
}
#endif

} // namespace
