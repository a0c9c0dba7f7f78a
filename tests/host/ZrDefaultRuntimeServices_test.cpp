// The built-in host's runtime services: the abort, whose message reaches the
// error stream before the process stops, and a plug-in's own resource module.
#include <zrparameter/host/ZrDefaultRuntimeServices.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrHostApi.h>
#include <zrparameter/platform/ZrResource.h>
#include <zrparameter/testing/TemporaryFolder.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DefaultRuntimeDeathTest, AbortWritesTheMessageAndStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(zrrx_abort(L"Stopped in L\u00e4nge."), "Stopped in L\xC3\xA4nge\\.");
}

} // namespace

namespace {

namespace fs = std::filesystem;

using Anchor = const void* (*)();

// A plug-in's resource module is found beside the plug-in's own file, which
// neither ZR_MODULE_PATH nor the library's folder names.
TEST(PluginResources, AreLookedForBesideThePlugIn) {
    ZrTest::ScopedEnvironment noEnvironmentPath{"ZR_MODULE_PATH", {}};
    ZrTest::TemporaryFolder plugin;
    fs::copy_file(ZrOs::pathFromUtf8(ZR_LOADER_TEST_MODULE_DIR) / "ZrTestModule.zmx",
                  plugin.path() / "ResourcePlugin.zmx");
    std::string error;
    void* library = ZrOs::openLibrary(plugin.path() / "ResourcePlugin.zmx", error);
    ASSERT_NE(library, nullptr) << error;
    auto anchor = reinterpret_cast<Anchor>(ZrOs::findOwnSymbol(library, "zrTestModuleAnchor"));
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(ZrHost::loadPluginResourceModule(anchor(), L"PluginRes.dll"), nullptr);

    fs::copy_file(ZrOs::pathFromUtf8(ZR_TEST_RESOURCE_DIR) / "Format.dll",
                  plugin.path() / "PluginRes.dll");
    const ZrRxResourceInstance strings(
        ZrHost::loadPluginResourceModule(anchor(), L"PluginRes.dll"));
    ASSERT_FALSE(strings.isNull());
    ZrString text;
    ASSERT_TRUE(text.loadString(strings, 1));
    EXPECT_EQ(text.toUtf8(), "plain text");
    // Only a plain file name is looked for.
    EXPECT_EQ(ZrHost::loadPluginResourceModule(anchor(), L"../PluginRes.dll"), nullptr);
    ZrOs::closeLibrary(library);
}

} // namespace
