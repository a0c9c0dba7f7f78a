// TemporaryFolder.cpp - scratch folders and environment variables for tests.
#include <zrparameter/testing/TemporaryFolder.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ZrTest {

namespace {

// Sets, or with nullopt removes, an environment variable of this process.
void setEnvironment(const char* name, const std::optional<ZrOs::NativeString>& value) {
#if defined(_WIN32)
    // An empty value removes a variable on Windows.
    _wputenv_s(ZrOs::pathToWide(ZrOs::pathFromUtf8(name)).c_str(), value ? value->c_str() : L"");
#else
    // The last argument of 1 makes setenv replace an existing value. Here an empty value leaves
    // the variable set but empty, and only nullopt removes it.
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("zrtest-" + std::to_string(random()));
        // Returns false when the folder already exists, so a folder made by someone else is never
        // adopted and later deleted; another random name is tried instead.
        if (fs::create_directory(candidate)) {
            mPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a file system failure there instead of throwing out
    // of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TemporaryFolder::makeFolder(const fs::path& name) const {
    fs::create_directories(mPath / name);
    return mPath / name;
}

void TemporaryFolder::write(const fs::path& name, const std::string& content) const {
    // Binary mode keeps line ends as given. The stream is a temporary, so the file is closed when
    // the statement ends.
    std::ofstream(mPath / name, std::ios::binary) << content;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const ZrOs::NativeString& value)
    : mName(name), mSaved(ZrOs::environmentVariable(name)) {
    setEnvironment(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    // A variable that was not set before is removed again. Nested scopes for one name must end in
    // reverse order to restore the first value.
    setEnvironment(mName.c_str(), mSaved);
}

} // namespace ZrTest
