/*
 * Tests the screenshot script command from end to end by calling CommandLine::Run with arguments,
 * as the program would be started. Each case writes a two-line script, runs it on the chosen
 * backend and compares the exit code, the JSON result and the presence of the PNG on disk.
 */
#include "engine/automation/CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

struct ShotCase {
    const char* name;
    const char* backend;
    // A std::string because the path is put together at run time, while the other texts are
    // literals that live for the whole program.
    std::string file;
    int exitCode;
    // Expected in the command's error field; empty for a written screenshot.
    const char* error;
};

// Readable parameter in test names and failure messages.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenshotCommandTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ScreenshotCommandTest, WritesThePngOrFailsTheRun) {
    const ShotCase& shot = GetParam();
    const auto dir = std::filesystem::path(ORVANTA_BINARY_DIR) / "gl-tests";
    std::filesystem::create_directories(dir);
    const std::string script = (dir / (std::string(shot.name) + ".script")).string();
    // The temporary stream is closed at the end of this statement, so the script is completely on
    // disk before the run reads it.
    std::ofstream(script) << "frames 1\nscreenshot " << shot.file << "\n";
    // Removes a picture left by an earlier run, so that finding the file afterwards proves this
    // run wrote it. A file that is not there is no error.
    std::filesystem::remove(shot.file);

    const std::string dataDir = (dir / "data").string();
    // Holds bare pointers into dataDir and script, so both strings must stay alive and unchanged
    // until Run returns.
    std::vector<const char*> argv{"orvanta",       "--backend", shot.backend,  "--data-dir",
                                  dataDir.c_str(), "--script",  script.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = CommandLine::Run(static_cast<int>(argv.size()), argv.data(), {}, out, err);
    EXPECT_EQ(exitCode, shot.exitCode) << err.str();

    std::istringstream lines(out.str());
    std::string line;
    // Skips the first output line, which comes before the screenshot's result; the second is the
    // one checked.
    std::getline(lines, line);
    ASSERT_TRUE(std::getline(lines, line)) << out.str();
    const auto result = nlohmann::json::parse(line);
    EXPECT_EQ(result.at("cmd"), "screenshot");
    if (*shot.error == '\0') {
        EXPECT_EQ(result.at("file"), shot.file);
        EXPECT_EQ(result.at("width"), 540);
        EXPECT_EQ(result.at("height"), 960);
        EXPECT_TRUE(std::filesystem::exists(shot.file));
    } else {
        // Looks for a part of the message only, so the rest of its wording may change.
        EXPECT_NE(result.at("error").get<std::string>().find(shot.error), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(shot.file));
    }
}

// Only joins the path and creates nothing, which the missing_folder case depends on.
std::string InBuild(const std::string& relative) {
    return (std::filesystem::path(ORVANTA_BINARY_DIR) / relative).string();
}

// The test creates gl-tests but not gl-tests/missing, so the last case has a working context and
// fails only on writing. The null case fails earlier, for want of a backend that can draw.
INSTANTIATE_TEST_SUITE_P(
    Backends, ScreenshotCommandTest,
    ::testing::Values(ShotCase{"offscreen", "offscreen", InBuild("gl-tests/shot.png"), 0, ""},
                      ShotCase{"null", "null", InBuild("gl-tests/null.png"), 1,
                               "needs the window or offscreen"},
                      ShotCase{"missing_folder", "offscreen", InBuild("gl-tests/missing/shot.png"), 1,
                               "could not be written"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace engine
