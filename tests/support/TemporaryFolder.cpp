// TemporaryFolder.cpp - scratch folders and environment variables for tests.
#include "support/TemporaryFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ZrTest {

TemporaryFolder::TemporaryFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("zrtest-" + std::to_string(random()));
        // True only when the folder is new, so an existing one is never adopted, and later
        // deleted; a name already taken leads to another try.
        if (fs::create_directory(candidate)) {
            mPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TemporaryFolder::makeFolder(const fs::path& name) const {
    fs::create_directories(mPath / name);
    return mPath / name;
}

void TemporaryFolder::write(const fs::path& name, const std::string& content) const {
    // The unnamed stream closes at the end of this statement, so the content is written before the
    // caller goes on.
    std::ofstream(mPath / name, std::ios::binary) << content;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const ZrOs::NativeString& value)
    : mName(name), mSaved(ZrOs::environmentVariable(name)) {
    // The initialisers have already saved the old value, which the destructor puts back.
    ZrOs::setEnvironmentVariable(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    ZrOs::setEnvironmentVariable(mName.c_str(), mSaved);
}

} // namespace ZrTest
