// TemporaryFolder.h - scratch folders and environment variables for tests, on every system.
//
// TemporaryFolder makes a new, empty folder under the system's temporary folder
// (optionally with a sub-folder of a given name, such as one with non-ASCII
// letters) and removes it with everything in it at the end of its scope.
// ScopedEnvironment sets an environment variable for a scope and puts back what
// was there. Both take paths and values in the system's own encoding.
#pragma once

#include <zrparameter/host/os/ZrOs.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ZrTest {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    // Makes the sub-folder `name` and answers its path.
    std::filesystem::path makeFolder(const std::filesystem::path& name) const;
    // Writes `content` as bytes to the file `name` inside the folder.
    void write(const std::filesystem::path& name, const std::string& content) const;

private:
    std::filesystem::path mPath;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const ZrOs::NativeString& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string mName;
    std::optional<ZrOs::NativeString> mSaved;
};

} // namespace ZrTest
