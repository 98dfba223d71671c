/*
 * Runs ReadRegularFile with a limit of 8 bytes against one table of things a path can lead to,
 * from a small file to an endless device. Each row builds its entry in a fresh temporary folder,
 * then has the outcome, the bytes and the error text compared with what it expects.
 * RegularFileProblem is asked about the same path afterwards, which holds the two functions to the
 * same verdict and wording.
 */
#include "engine/core/RegularFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace engine {
namespace {

using ov::common::FileReadProblem;

class ReaderFolder {
public:
    ReaderFolder() {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("orvanta-reader-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~ReaderFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the whole test program.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ReaderFolder(const ReaderFolder&) = delete;
    ReaderFolder& operator=(const ReaderFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the reader opens it; an empty string still creates the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

struct ReadCase {
    const char* what;
    // Puts something under the name "file"; the limit is 8 bytes.
    std::function<void(const std::filesystem::path&)> make;
    FileReadProblem problem;
    std::string bytes;
    const char* reason;
};

TEST(RegularFileReader, ReadsRegularFilesWithinTheLimitAndRefusesEverythingElseUnread) {
    const std::vector<ReadCase> cases = {
        {"a small file", [](const auto& path) { Write(path, "abc"); }, FileReadProblem::None, "abc", ""},
        {"an empty file", [](const auto& path) { Write(path, ""); }, FileReadProblem::None, "", ""},
        {"exactly the limit", [](const auto& path) { Write(path, "12345678"); }, FileReadProblem::None,
         "12345678", ""},
        {"one byte over the limit", [](const auto& path) { Write(path, "123456789"); },
         FileReadProblem::TooLarge, "", "larger than 8 bytes"},
        {"no file", [](const auto&) {}, FileReadProblem::Missing, "", "No such file"},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
         FileReadProblem::NotRegular, "", "it is a folder"},
        // Opening a FIFO without a writer would wait for ever; the reader must not.
        {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         FileReadProblem::NotRegular, "", "not a regular file"},
        // Reading it whole would never end.
        {"a link to an endless device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
         FileReadProblem::NotRegular, "", "not a regular file"},
        {"a link to a small file",
         [](const auto& path) {
             Write(path.string() + ".target", "linked");
             std::filesystem::create_symlink(path.string() + ".target", path);
         },
         FileReadProblem::None, "linked", ""},
    };
    for (const ReadCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Every row uses the same entry name, so in a shared folder one row's entry would get in
        // the way of the next.
        const ReaderFolder folder;
        testCase.make(folder / "file");
        const ov::common::FileBytes result = ReadRegularFile(folder / "file", 8);
        EXPECT_EQ(result.Problem, testCase.problem);
        EXPECT_EQ(result.Bytes, testCase.bytes);
        if (testCase.problem == FileReadProblem::None) {
            EXPECT_TRUE(result.Error.empty()) << result.Error;
            EXPECT_EQ(RegularFileProblem(folder / "file"), std::nullopt);
        } else {
            EXPECT_NE(result.Error.find((folder / "file").string()), std::string::npos) << result.Error;
            EXPECT_NE(result.Error.find(testCase.reason), std::string::npos) << result.Error;
        }
        // The row over the limit is left out because RegularFileProblem takes no limit. An empty
        // optional never equals a string, so the comparison also demands that a problem was
        // returned.
        if (testCase.problem == FileReadProblem::NotRegular || testCase.problem == FileReadProblem::Missing) {
            EXPECT_EQ(RegularFileProblem(folder / "file"), result.Error);
        }
    }
}

} // namespace
} // namespace engine
