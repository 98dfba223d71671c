#include "e2e/ReplaySupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// A session played in a window at the machine's own pace (every frame a little longer or shorter), with
// taps, berries picked, a drag and a shift of the wall clock, is recorded; its replay in a fresh data folder
// on the null backend ends in the same state line and leaves the same profile.
TEST(SessionReplayE2ETest, ARecordedWindowSessionReplaysToTheSameStateAndSave) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OrvantaRun run("record");
    run.StartAsReturningPlayer();
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    const ProcessResult recorded =
        run.Run("wait 1.5\nshift-clock 3600\ntap-bush 0\nwait 0.5\ntap-object PlayButton\nwait 4\n"
                "tap-berry READY\nwait 0.3\ntap-berry READY\nwait 0.3\ndrag 270 500 90 520 0.3\nwait 1\n"
                "tap-berry READY\nwait 1\nstate\n",
                {"--record", session.string()}, "window");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const Json recordedState = LastLine(recorded.out);
    ASSERT_EQ(recordedState.value("cmd", ""), "state");
    EXPECT_EQ(recordedState.at("scene"), 2);

    std::ifstream file(session);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const Json start = Json::parse(line);
    EXPECT_EQ(start.at("orvanta-session"), 1);
    EXPECT_TRUE(start.at("files").contains("orvanta_save_1"));
    std::set<std::int64_t> steps;
    std::set<std::string> inputs;
    bool shifted = false;
    while (std::getline(file, line)) {
        const Json frame = Json::parse(line);
        steps.insert(frame.at("dt").get<std::int64_t>());
        for (const Json& event : frame.value("input", Json::array())) {
            inputs.insert(event.at("type").get<std::string>());
        }
        shifted = shifted || frame.contains("utcShift");
    }
    EXPECT_GT(steps.size(), 10u) << "a window's frames vary in length";
    // A real window adds the pointer's own moves (it enters the window) to the script's fingers.
    for (const char* type : {"finger-down", "finger-move", "finger-up"}) {
        EXPECT_EQ(inputs.count(type), 1u) << type;
    }
    EXPECT_TRUE(shifted);

    ExpectReplayReachesTheRecordedStateAndSave(run, session, recordedState);
}

// A replay never writes over a player's data, and a file that is not a session is named with the reason.
TEST(SessionReplayE2ETest, AReplayRefusesAFolderWithDataAndAFileThatIsNoSession) {
    OrvantaRun run("refuse");
    run.StartAsReturningPlayer();
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    ASSERT_EQ(run.Run("wait 0.2\n", {"--record", session.string()}).exitCode, 0);
    // Read after the recording run, which may have changed the save itself, so that a later
    // difference can only come from the replay.
    const Json before = run.DecodeSave();

    const ProcessResult intoData = RunProcess(
        {Orvanta(), "--backend", "null", "--replay", session.string(), "--data-dir", run.DataDir().string()},
        run.Dir() / "err1.txt");
    EXPECT_EQ(intoData.exitCode, 2);
    EXPECT_NE(intoData.err.find("needs a fresh data folder"), std::string::npos) << intoData.err;
    EXPECT_EQ(run.DecodeSave(), before);

    std::ofstream(run.Dir() / "notes.txt") << "not a session\n";
    const ProcessResult notSession =
        RunProcess({Orvanta(), "--backend", "null", "--replay", (run.Dir() / "notes.txt").string()},
                   run.Dir() / "err2.txt");
    EXPECT_EQ(notSession.exitCode, 2);
    EXPECT_NE(notSession.err.find("notes.txt:1: damaged"), std::string::npos) << notSession.err;
}

// A replay without --data-dir runs in a temporary folder: it names the folder and removes it at the end,
// unless --keep-data keeps it with the replayed save inside.
TEST(SessionReplayE2ETest, AReplaysTemporaryFolderIsRemovedUnlessKept) {
    OrvantaRun run("temporary");
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    ASSERT_EQ(run.Run("wait 0.2\n", {"--record", session.string()}).exitCode, 0);
    const std::filesystem::path temp = run.Dir() / "tmp";
    std::filesystem::create_directories(temp);
    const auto folders = [&temp] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp)) {
            found.push_back(entry.path());
        }
        return found;
    };
    struct Case {
        const char* what;
        std::vector<std::string> flags;
        std::string message;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"by default", {}, "removed now", false},
        {"with --keep-data", {"--keep-data"}, "is kept", true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {
            "env", "TMPDIR=" + temp.string(), Orvanta(), "--backend", "null", "--replay", session.string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ProcessResult replayed = RunProcess(args, run.Dir() / "replay-stderr.txt");
        ASSERT_EQ(replayed.exitCode, 0) << c.what << ": " << replayed.err;
        const std::vector<std::filesystem::path> left = folders();
        ASSERT_EQ(left.size(), c.kept ? 1u : 0u) << c.what;
        const std::string named = (temp / "orvanta-replay-").string();
        EXPECT_NE(replayed.err.find(named), std::string::npos) << c.what << ": " << replayed.err;
        EXPECT_NE(replayed.err.find(c.message), std::string::npos) << c.what << ": " << replayed.err;
        if (c.kept) {
            EXPECT_NE(replayed.err.find(left.front().string()), std::string::npos) << replayed.err;
            EXPECT_TRUE(std::filesystem::exists(left.front() / "orvanta_save_1"));
        }
    }
    const ProcessResult alone =
        RunProcess({Orvanta(), "--backend", "null", "--keep-data"}, run.Dir() / "alone-stderr.txt");
    EXPECT_EQ(alone.exitCode, 2) << "--keep-data belongs to a replay";
}

} // namespace
} // namespace ov::e2e
