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

} // namespace ov::e2e
