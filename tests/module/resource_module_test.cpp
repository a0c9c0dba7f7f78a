// The built-in host's resource modules: finding them and reading their strings.
#include "support/ScriptedModuleHost.h"
#include <zrparameter/host/ZrDefaultRuntimeServices.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets ZR_MODULE_PATH for a scope and puts back what was there.
class ScopedModulePath {
public:
    explicit ScopedModulePath(const std::string& value) {
        if (const char* old = std::getenv("ZR_MODULE_PATH"))
            mSaved = old;
        setenv("ZR_MODULE_PATH", value.c_str(), 1);
    }
    ~ScopedModulePath() {
        if (mSaved)
            setenv("ZR_MODULE_PATH", mSaved->c_str(), 1);
        else
            unsetenv("ZR_MODULE_PATH");
    }
    ScopedModulePath(const ScopedModulePath&) = delete;
    ScopedModulePath& operator=(const ScopedModulePath&) = delete;

private:
    std::optional<std::string> mSaved;
};

// A folder of its own under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "zrres-XXXXXX").string();
        mPath = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return mPath; }
    void write(const char* name, const std::string& content) const {
        std::ofstream(mPath / name, std::ios::binary) << content;
    }

private:
    fs::path mPath;
};

class ResourceModuleTest : public ::testing::Test {
protected:
    HMODULE open(const wchar_t* name) {
        return host.loadLibrary(name, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    }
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
    ScopedModulePath noPath("");
    const HMODULE module = open(L"ZrParameterRes.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(open(L"ZrParameterRes.dll"), module); // opened once

    EXPECT_EQ(text(module, 1), "PARAMETERS has been renamed.");
    EXPECT_EQ(text(module, 100), "Parameters Manager");
    EXPECT_NE(text(module, 303).find(":\nother"), std::string::npos);
    EXPECT_EQ(text(module, 99999), "<none>");
    EXPECT_EQ(text(nullptr, 1), "<none>");
    EXPECT_EQ(text(ZrTest::fakeModule(0x10), 1), "<none>"); // not a module handle
}

TEST_F(ResourceModuleTest, TheSearchPathComesFirstAndMissingModulesGiveNull) {
    TemporaryFolder folder;
    folder.write("ZrParameterRes.dll", "1\tOverridden\n");
    ScopedModulePath path("/no/such/folder::" + folder.path().string());

    const HMODULE module = open(L"ZrParameterRes.dll");
    EXPECT_EQ(text(module, 1), "Overridden");
    EXPECT_EQ(text(module, 100), "<none>");
    EXPECT_EQ(open(L"NoSuchModule.dll"), nullptr);
    EXPECT_EQ(open(L""), nullptr);
    EXPECT_EQ(open(nullptr), nullptr);
    EXPECT_EQ(open((folder.path() / "absent.dll").wstring().c_str()), nullptr);
}

TEST_F(ResourceModuleTest, TheStringTableFormat) {
    TemporaryFolder folder;
    folder.write("Format.dll", "# a comment\n"
                               "\n"
                               "   # an indented comment\n"
                               "1\tplain text\n"
                               "2\tline\\nbreak and\\ttab and \\\\ and \\q\n"
                               "3\twindows line end\r\n"
                               "4\tL\xC3\xA4nge \xE2\x80\x93 angle\n"
                               "5\t\n"
                               "6\tfirst\n"
                               "6\tsecond\n"
                               "7 no tab\n"
                               "x8\tbad id\n"
                               "9x\tbad id\n"
                               "-10\tbad id\n"
                               "4294967296\ttoo large\n"
                               "4294967295\tlargest\n"
                               "12\tA\xC0\xAF"
                               "B overlong\n"
                               "11\tno final line end");
    const HMODULE module = open((folder.path() / "Format.dll").wstring().c_str());
    ASSERT_NE(module, nullptr);

    struct Case {
        unsigned int id;
        const char* expected;
    } cases[] = {
        {1, "plain text"},
        {2, "line\nbreak and\ttab and \\ and \\q"},
        {3, "windows line end"},
        {4, "L\xC3\xA4nge \xE2\x80\x93 angle"},
        {5, ""},
        {6, "second"},
        {7, "<none>"},
        {8, "<none>"},
        {9, "<none>"},
        {10, "<none>"},
        {4294967295u, "largest"},
        {12, "A\xEF\xBF\xBD\xEF\xBF\xBD"
             "B overlong"},
        {11, "no final line end"},
        {0, "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(module, c.id), c.expected) << c.id;
}

} // namespace
