/*
 * Checks where the game keeps its save when the data folder is relative, left to the environment,
 * or impossible to create. Each test starts the real game as a child process with the null backend
 * and a short script, then judges it by its exit code, its output and the files on disk. The
 * working directory, and in one test the environment, are set through env for the child alone, so
 * the test process keeps its own. The OrvantaRun objects serve here only for their folder, below
 * which the paths lie.
 */
#include "OrvantaRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

using ::testing::HasSubstr;

// The game started in `workingDir` with the data folder given as typed.
ProcessResult RunIn(const std::filesystem::path& workingDir, const std::string& dataDir,
                    const std::string& script) {
    const auto scriptPath = workingDir / "run.script";
    // The stream is a temporary that closes at the end of this statement, so the script is on disk
    // before the game starts.
    std::ofstream(scriptPath) << script;
    // With env -C a relative dataDir is resolved against workingDir, not against the directory the
    // tests run from.
    return RunProcess({"env", "-C", workingDir.string(),
                       (BinaryDir() / "app" / "orvanta" / "orvanta").string(), "--backend", "null",
                       "--data-dir", dataDir, "--script", scriptPath.string()},
                      workingDir / "stderr.txt");
}

std::string SaveTool() {
    return (BinaryDir() / "app" / "orvanta-save" / "orvanta-save").string();
}

TEST(DataFolderE2ETest, RelativeDataFolderSavesAndLoadsAgain) {
    OrvantaRun run("relative");
    const ProcessResult first = RunIn(run.Dir(), "rel", "state\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto save = run.Dir() / "rel" / "orvanta_save_1";
    ASSERT_TRUE(std::filesystem::exists(save)) << first.err;
    // A nested rel/rel would mean that the relative folder had been applied twice, once on top of
    // itself.
    EXPECT_FALSE(std::filesystem::exists(run.Dir() / "rel" / "rel"));
    EXPECT_THAT(first.err, ::testing::Not(HasSubstr("Cannot create")));

    // What the next run loads is what lies in that file.
    const auto json = run.Dir() / "profile.json";
    // The gold of 77 ties the second run to this file: it appears in the state line only if the
    // game reads the encoded profile from the same relative folder.
    std::ofstream(json)
        << R"({"_goldData":77,"_bushesMetaData":[{"EntityID":0,"BushID":101,"Position":-1}]})";
    ASSERT_EQ(
        RunProcess({SaveTool(), "encode", json.string(), save.string()}, run.Dir() / "encode.txt").exitCode,
        0);
    const ProcessResult second = RunIn(run.Dir(), "rel", "state\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("\"gold\":77"));
}

// The XDG rule: only an absolute XDG_DATA_HOME counts; else the data lives under HOME as without one, never
// at the root of the file system or below the working directory.
TEST(DataFolderE2ETest, XdgDataHomeCountsOnlyWhenItIsAnAbsolutePath) {
    OrvantaRun run("xdg");
    const std::filesystem::path home = run.Dir() / "home";
    const std::filesystem::path absolute = run.Dir() / "xdg-data";
    struct Case {
        const char* what;
        std::string xdgDataHome;
        std::filesystem::path saveFolder;
    };
    const std::vector<Case> cases = {
        {"empty", "", home / ".local/share/Orvanta/orvanta"},
        {"relative", "rel/data", home / ".local/share/Orvanta/orvanta"},
        {"absolute", absolute.string(), absolute / "Orvanta/orvanta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty and the relative case expect the same folder, so without this clean-up the
        // save of the first would satisfy the second.
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(absolute);
        const std::filesystem::path work = run.Dir() / "work";
        std::filesystem::create_directories(work);
        std::ofstream(work / "run.script") << "state\nquit\n";
        // No --data-dir is passed, which leaves the choice of the folder to HOME and
        // XDG_DATA_HOME.
        const ProcessResult result =
            RunProcess({"env", "-C", work.string(), "HOME=" + home.string(), "XDG_DATA_HOME=" + c.xdgDataHome,
                        (BinaryDir() / "app" / "orvanta" / "orvanta").string(), "--backend", "null",
                        "--script", (work / "run.script").string()},
                       run.Dir() / "stderr.txt");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(std::filesystem::exists(c.saveFolder / "orvanta_save_1")) << result.err;
        EXPECT_FALSE(std::filesystem::exists(work / "rel")) << "the working directory holds no data";
        // The message is due exactly when the save falls back to HOME: for the empty and the
        // relative value, not for the absolute one.
        EXPECT_EQ(result.err.find("is not an absolute path") != std::string::npos,
                  c.saveFolder != absolute / "Orvanta/orvanta");
    }
}

// The run plays on, but its end must not report success: nothing of it was kept.
TEST(DataFolderE2ETest, DataFolderThatCannotBeCreatedLosesNoRunButEndsWithOne) {
    OrvantaRun run("uncreatable");
    // A regular file cannot hold a directory, so creating blocker/data fails whatever the user's
    // permissions.
    std::ofstream(run.Dir() / "blocker") << "a file where the folder would go";
    const ProcessResult result = RunIn(run.Dir(), (run.Dir() / "blocker" / "data").string(), "state\nquit\n");
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr("orvanta: the final save could not be written"));
    EXPECT_THAT(result.out, HasSubstr("\"gold\":"));
    EXPECT_THAT(result.err, HasSubstr("could not be created"));
}

} // namespace
} // namespace ov::e2e
