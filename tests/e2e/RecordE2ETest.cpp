/*
 * Runs the game with different recording targets and checks the exit code, the error text and the
 * save after each. The cases share one data folder in order, so a case that damaged the save would
 * also show in those after it.
 */
#include "e2e/OrvantaRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

using ::testing::HasSubstr;

// A recording onto the player's own files would replace the save with the session; one that cannot be
// written must not end the run as a success.
TEST(RecordE2ETest, RecordingIntoTheDataFolderIsRefusedAndOneThatFailsEndsWithOne) {
    OrvantaRun run("record");
    run.StartAsReturningPlayer();
    ASSERT_EQ(run.Run("wait 0.3\n", {}).exitCode, 0);
    const Json saved = run.DecodeSave();
    std::filesystem::create_directories(run.Dir() / "outside");
    // The link gives the save a second path whose text lies outside the data folder, so comparing
    // path strings alone would not catch it.
    std::filesystem::create_directory_symlink(run.DataDir(), run.Dir() / "outside" / "into-data");
    struct Case {
        const char* what;
        std::filesystem::path record;
        int exitCode;
        std::string message;
    };
    // Code 2 goes with a refused path. /dev/full opens normally but fails writes for lack of
    // space, so that case ends with 1.
    const std::vector<Case> cases = {
        {"onto the save", run.DataDir() / "orvanta_save_1", 2, "lies in the data folder"},
        {"a new file in the data folder", run.DataDir() / "session.jsonl", 2, "lies in the data folder"},
        {"through a link to the data folder", run.Dir() / "outside" / "into-data" / "orvanta_save_1", 2,
         "lies in the data folder"},
        {"a device that takes nothing", "/dev/full", 1,
         "orvanta: the session could not be written to /dev/full; the recording is incomplete\n"},
        {"a file beside the data folder", run.Dir() / "outside" / "session.jsonl", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessResult result = run.Run("wait 0.3\nstate\n", {"--record", c.record.string()});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        // An empty message means stderr must not contain the "orvanta: " prefix at all.
        if (c.message.empty()) {
            EXPECT_THAT(result.err, ::testing::Not(HasSubstr("orvanta: ")));
        } else {
            EXPECT_THAT(result.err, HasSubstr(c.message));
        }
        EXPECT_EQ(run.DecodeSave().at("_goldData"), saved.at("_goldData"));
        EXPECT_FALSE(std::filesystem::exists(run.DataDir() / "session.jsonl"));
    }
}

} // namespace
} // namespace ov::e2e
