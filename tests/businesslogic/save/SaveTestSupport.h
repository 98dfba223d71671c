/*
 * Shared helpers for tests of the save file: recorders that keep logged lines in vectors, a
 * locator builder, a folder that lives as long as its object, and file access by raw bytes. A test
 * puts a recorder behind the locator or the log, lets the code under test work in the folder, then
 * compares the lines or the bytes. The recorders only append, so lines add up over the life of the
 * object.
 */
#pragma once

#include "FakeGameSettings.h"
#include "businesslogic/debug/IDebugService.h"
#include "common/locator/ILocator.h"
#include "common/locator/SimpleLocator.h"
#include "common/log/ILogProvider.h"
#include "common/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace ov::businesslogic::testing {

// Records what the file service writes through the debug service.
class RecordingDebugService : public IDebugService {
public:
    void Log(const std::string& message) override { lines.push_back(message); }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::vector<std::string> lines;
};

inline std::shared_ptr<common::SimpleLocator> LocatorWith(std::shared_ptr<IDebugService> debugService) {
    auto locator = std::make_shared<common::SimpleLocator>();
    locator->Add<IDebugService>(std::move(debugService));
    return locator;
}

// Records the warning lines of the Log facade: every failure of the save file is one of them.
class RecordingLogProvider : public common::ILogProvider {
public:
    // A missing message is recorded as an empty string, so the number of lines still equals the
    // number of calls.
    void log(const std::optional<std::string>& message) override { infos.push_back(message.value_or("")); }
    void warning(const std::optional<std::string>& message) override {
        warnings.push_back(message.value_or(""));
    }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
};

// A fresh folder per test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device seed;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        _path = std::filesystem::temp_directory_path() /
                ("orvanta-save-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        // With an error_code a failed removal does not throw filesystem_error; an exception
        // leaving the destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string, just like an empty file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Names parameterised cases after their `name` field.
struct CaseName {
    template <typename T> std::string operator()(const ::testing::TestParamInfo<T>& testCase) const {
        return testCase.param.name;
    }
};

// Files in a folder whose names start with a prefix, sorted.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 can match only at index 0, so this tests the prefix without
        // searching the rest of the name.
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    // Directory iteration has no defined order; sorting lets a test compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace ov::businesslogic::testing
