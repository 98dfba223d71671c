#pragma once

#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

// What the replay tests share: the game's path, the last JSON line a run printed and a save read back.
namespace ov::e2e {

inline std::string Orvanta() {
    return (BinaryDir() / "app" / "orvanta" / "orvanta").string();
}

inline Json LastLine(const std::string& out) {
    std::istringstream lines(out);
    Json last;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') {
            last = Json::parse(line);
        }
    }
    return last;
}

inline Json DecodedSave(const std::filesystem::path& dataDir, const std::filesystem::path& errFile) {
    const ProcessResult decoded =
        RunProcess({(BinaryDir() / "app" / "orvanta-save" / "orvanta-save").string(), "decode",
                    (dataDir / "orvanta_save_1").string()},
                   errFile);
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    return decoded.exitCode == 0 ? Json::parse(decoded.out) : Json();
}

// Replays a session on the null backend into a fresh folder of the run: it must end in the state line the
// recording ended in, with the same save.
inline ProcessResult ExpectReplayReachesTheRecordedStateAndSave(const OrvantaRun& run,
                                                                const std::filesystem::path& session,
                                                                const Json& recordedState) {
    const std::filesystem::path replayDir = run.Dir() / "replay-data";
    ProcessResult replayed = RunProcess(
        {Orvanta(), "--backend", "null", "--replay", session.string(), "--data-dir", replayDir.string()},
        run.Dir() / "replay-stderr.txt");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    if (replayed.exitCode == 0) {
        EXPECT_EQ(LastLine(replayed.out), recordedState);
        EXPECT_EQ(DecodedSave(replayDir, run.Dir() / "decode-replay.txt"), run.DecodeSave());
    }
    return replayed;
}

} // namespace ov::e2e
