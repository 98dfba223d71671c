/*
 * Records short sessions with the game, replays them in a second process and compares the outcome.
 * The first line of a session file is a JSON header with the start conditions (flags, locales,
 * content hash); some tests edit that line in a copy and leave the frames after it as recorded.
 * Each test therefore records first, asserts that the recording succeeded, and only then uses the
 * session. A replay is judged by its exit code, its output, its error text and the files it
 * leaves.
 */
#include "e2e/ReplaySupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// A file that cannot be opened gives an empty list, on which front() is undefined, so callers
// assert the recording's exit code before they take the header from it.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The stream closes when the function returns, so the text is on disk before a replay process
// opens the file.
void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream file(path);
    for (const std::string& line : lines) {
        file << line << "\n";
    }
}

// A level started from the command line with the test network's behaviour set there replays into that
// level, not into the garden behind the privacy notice, and leaves the same profile.
TEST(SessionShapeReplayE2ETest, ASessionStartedInALevelWithAdsSettingsReplaysToTheSameStateAndSave) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("ALSOFT_DRIVERS", "null", 0);
    OrvantaRun run("shape");
    run.StartAsReturningPlayer();
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    const ProcessResult recorded =
        run.Run("wait 10\ntap-berry READY\nwait 0.5\ntap-berry READY\nwait 1\nstate\n",
                {"--seed", "7", "--start-level", "101", "--ads", "fill=1,latency=0.2,fail=0", "--record",
                 session.string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const Json recordedState = LastLine(recorded.out);
    // Were the recording itself not in the level, an equal state after the replay would prove
    // nothing about --start-level.
    ASSERT_EQ(recordedState.at("scene"), 2);

    const Json start = Json::parse(ReadLines(session).front());
    // Of the four flags given above, the header lists two: --seed and --record are not among its
    // flags.
    EXPECT_EQ(start.at("flags"), (Json{{"--start-level", "101"}, {"--ads", "fill=1,latency=0.2,fail=0"}}));
    EXPECT_TRUE(start.at("locales").is_array());
    EXPECT_EQ(start.at("content").get<std::string>().size(), 16u);

    const ProcessResult replayed = ExpectReplayReachesTheRecordedStateAndSave(run, session, recordedState);
    EXPECT_EQ(replayed.err.find("other content"), std::string::npos) << replayed.err;
}

// A file of before the new fields replays as then (the garden, with no flags given); one whose content hash
// differs from this content's replays with a warning.
TEST(SessionShapeReplayE2ETest, AnOlderSessionStillReplaysAndOtherContentIsWarnedOf) {
    OrvantaRun run("older");
    run.StartAsReturningPlayer();
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    const ProcessResult recorded =
        run.Run("wait 1.5\ntap-bush 0\nwait 0.5\nstate\n", {"--record", session.string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const Json recordedState = LastLine(recorded.out);

    struct Case {
        const char* name;
        // Header keys to erase, as if the file had been written before they existed.
        std::vector<const char*> dropped;
        // Replaces the header's content hash; nullptr leaves the header's entry alone.
        const char* content;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"older", {"flags", "locales", "content"}, nullptr, false},
        {"other-content", {}, "0123456789abcdef", true},
    };
    for (const Case& test : cases) {
        // Read afresh for each case, so the keys erased for "older" are back when "other-content"
        // is made.
        std::vector<std::string> lines = ReadLines(session);
        Json start = Json::parse(lines.front());
        for (const char* key : test.dropped) {
            start.erase(key);
        }
        if (test.content != nullptr) {
            start["content"] = test.content;
        }
        lines.front() = start.dump();
        const std::filesystem::path edited = run.Dir() / (std::string(test.name) + ".jsonl");
        WriteLines(edited, lines);
        const ProcessResult replayed =
            RunProcess({Orvanta(), "--backend", "null", "--replay", edited.string()},
                       run.Dir() / (std::string(test.name) + "-stderr.txt"));
        ASSERT_EQ(replayed.exitCode, 0) << test.name << "\n" << replayed.err;
        EXPECT_EQ(LastLine(replayed.out), recordedState) << test.name;
        // Compares two booleans, so a missing warning fails and so does a needless one: without a
        // hash there is nothing to compare and no warning is due.
        EXPECT_EQ(replayed.err.find("recorded on other content") != std::string::npos, test.warned)
            << test.name << "\n"
            << replayed.err;
    }
}

// A session brings the game's own flags only: one of the platform's (a file to write) or a value that
// carries a flag of its own is refused before anything runs.
TEST(SessionShapeReplayE2ETest, ASessionThatBringsAnyOtherFlagIsRefused) {
    OrvantaRun run("flags");
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    ASSERT_EQ(run.Run("wait 0.2\n", {"--start-level", "101", "--record", session.string()}).exitCode, 0);
    const std::filesystem::path written = run.Dir() / "written.xml";
    // Two cases name a flag that is not allowed, one of them after a valid --start-level; the
    // other two hide --junit inside the value of an allowed flag, once joined with "=" and once as
    // a separate word.
    const std::vector<Json> flagsCases = {
        {{"--junit", written.string()}},
        {{"--start-level", "101"}, {"--record", written.string()}},
        {{"--ads", "fill=1 --junit=" + written.string()}},
        {{"--start-level", "101 --junit " + written.string()}},
    };
    for (const Json& flags : flagsCases) {
        std::vector<std::string> lines = ReadLines(session);
        Json start = Json::parse(lines.front());
        start["flags"] = flags;
        lines.front() = start.dump();
        WriteLines(run.Dir() / "edited.jsonl", lines);
        const ProcessResult replayed =
            RunProcess({Orvanta(), "--backend", "null", "--replay", (run.Dir() / "edited.jsonl").string()},
                       run.Dir() / "edited-stderr.txt");
        EXPECT_EQ(replayed.exitCode, 2) << flags.dump() << "\n" << replayed.err;
        EXPECT_TRUE(replayed.err.find("which is not a flag of the game") != std::string::npos ||
                    replayed.err.find("are refused") != std::string::npos)
            << flags.dump() << "\n"
            << replayed.err;
        // The file would exist had a smuggled flag taken effect before the refusal.
        EXPECT_FALSE(std::filesystem::exists(written)) << flags.dump();
    }
}

// The texts' language a new player's run chose from the platform's locales is the replay's too, whatever the
// replaying machine's locale.
TEST(SessionShapeReplayE2ETest, AReplayChoosesTheRecordedLocaleOverTheMachines) {
    OrvantaRun run("locale");
    const std::filesystem::path session = run.Dir() / "session.jsonl";
    // Started directly because the locale variables must be set through env; the data folder holds
    // no save that could bring a language.
    const ProcessResult recorded =
        RunProcess({"env", "LANGUAGE=de", "LANG=de_DE.UTF-8", Orvanta(), "--backend", "null", "--data-dir",
                    run.DataDir().string(), "--frames", "5", "--record", session.string()},
                   run.Dir() / "record-stderr.txt");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // The replay check below means something only if the recording really chose German.
    ASSERT_NE(recorded.err.find("Texts in locale \"de\""), std::string::npos) << recorded.err;

    // Nothing in this environment points to German, so "de" can come only from the session.
    const ProcessResult replayed = RunProcess(
        {"env", "LANGUAGE=", "LANG=C", Orvanta(), "--backend", "null", "--replay", session.string()},
        run.Dir() / "replay-stderr.txt");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("Texts in locale \"de\""), std::string::npos) << replayed.err;
}

} // namespace
} // namespace ov::e2e
