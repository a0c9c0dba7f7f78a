// A plug-in on Windows includes <windows.h> and the framework's headers together;
// the framework then uses the system's own handle types and load flag.
#if defined(_WIN32)
#include <windows.h>
#endif

#include <zrparameter/ZrParameters.h>
#include <zrparameter/host/os/ZrOs.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

#if defined(_WIN32)
TEST(WindowsHeaders, TheShippedResourceModuleOpensAndReadsWithTheSystemsCalls) {
    static_assert(std::is_same_v<decltype(ZrModuleState::resourceModule()), HMODULE>);
    static_assert(ZrWin::kLoadAsImageResource ==
                  (LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE));

    const auto library =
        ZrOs::moduleFileOf(reinterpret_cast<const void*>(&ZrParameterManager::getInstance));
    ASSERT_TRUE(library);
    const std::wstring file = (library->parent_path() / L"ZrParameterRes.dll").wstring();
    const HMODULE module = ::LoadLibraryExW(file.c_str(), nullptr, ZrWin::kLoadAsImageResource);
    ASSERT_NE(module, nullptr);

    wchar_t buffer[64] = {};
    ASSERT_GT(::LoadStringW(module, 1, buffer, 64), 0);
    EXPECT_STREQ(buffer, L"PARAMETERS has been renamed.");
    ZrString text;
    EXPECT_TRUE(text.loadString(ZrRxResourceInstance(module), 100));
    EXPECT_EQ(text, ZrString(L"Parameters Manager"));
}
#endif

} // namespace
