/*
 * Checks the log's two outlets: LogCapture, which collects lines while it exists, and a file,
 * which receives them between AttachFile and DetachFile. The log is reached through static
 * functions, so its state is shared by the tests; each one silences stderr at its start and turns
 * it on again at its end. The file tests clear a temporary folder of fixed name before use, and
 * read the files back only after DetachFile.
 */
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace engine {
namespace {

TEST(EngineLogTest, CaptureSeesLinesOnlyWhileAlive) {
    EngineLog::SetStderrEnabled(false);
    EngineLog::Info("before");
    std::size_t seen = 0;
    {
        LogCapture log;
        EngineLog::Info("gold {}", 5);
        EngineLog::Warning("storage full");
        EngineLog::Error("save failed");
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, "gold 5");
        EXPECT_EQ(lines[1].level, LogLevel::WARNING);
        // The count matches a part of the line, "save" in "save failed", and only at the given
        // level, as the next check shows.
        EXPECT_EQ(log.Count(LogLevel::ERROR, "save"), 1u);
        EXPECT_EQ(log.Count(LogLevel::INFO, "save"), 0u);
        EXPECT_EQ(log.Count("before"), 0u);
        seen = lines.size();
    }
    EngineLog::Info("after");
    EXPECT_EQ(seen, 3u);
    EngineLog::SetStderrEnabled(true);
}

// Copies every byte, white space included. A file that cannot be opened gives an empty string, so
// a search for expected text then fails.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each run starts a fresh orvanta.log; the last two runs stay as orvanta.1.log and orvanta.2.log.
TEST(EngineLogTest, EachRunStartsAFreshLogAndKeepsTheLastTwo) {
    EngineLog::SetStderrEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "orvanta-log-rotation";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto log = folder / "orvanta.log";
    // Four runs are the fewest that push one out: afterwards orvanta.log holds run 4,
    // orvanta.1.log run 3 and orvanta.2.log run 2, while run 1 is gone.
    for (int run = 1; run <= 4; ++run) {
        EngineLog::AttachFile(log.string());
        EngineLog::Info("run {}", run);
        EngineLog::DetachFile();
    }
    EngineLog::SetStderrEnabled(true);

    EXPECT_EQ(ReadAll(log).find("run 3"), std::string::npos);
    EXPECT_NE(ReadAll(log).find("run 4"), std::string::npos);
    EXPECT_NE(ReadAll(folder / "orvanta.1.log").find("run 3"), std::string::npos);
    EXPECT_EQ(ReadAll(folder / "orvanta.1.log").find("run 4"), std::string::npos);
    EXPECT_NE(ReadAll(folder / "orvanta.2.log").find("run 2"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
    }
    // Counting the entries also catches a leftover under some other name.
    EXPECT_EQ(files, 3u);
    std::filesystem::remove_all(folder);
}

// The log follows the save's no-follow rule: nothing planted under its name is written through or waited on.
TEST(EngineLogTest, LinkOrFifoUnderTheLogsNameIsReplacedNeverWrittenThrough) {
    const auto folder = std::filesystem::temp_directory_path() / "orvanta-log-nofollow";
    const auto log = folder / "orvanta.log";
    const auto victim = folder / "victim.txt";
    // Each function plants one obstacle under the log's name. They run later, inside the loop,
    // once the folder has been made anew.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a link to another file", [&] { std::filesystem::create_symlink(victim, log); }},
        {"a dangling link", [&] { std::filesystem::create_symlink(folder / "created.txt", log); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }},
    };
    EngineLog::SetStderrEnabled(false);
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        // Every case needs an empty folder, because neither a link nor a FIFO can be created under
        // a name that is taken.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(victim) << "keep";
        plant();
        // Opening a FIFO for writing normally waits for a reader, and there is none, so a log that
        // opened it as it stands would hang here.
        EngineLog::AttachFile(log.string());
        EngineLog::Info("a line of the run");
        EngineLog::DetachFile();
        EXPECT_EQ(ReadAll(victim), "keep");
        EXPECT_FALSE(std::filesystem::exists(folder / "created.txt"));
        // symlink_status looks at the name itself. Following a link instead would report the
        // regular file behind it and hide that the link is still there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(log)));
        EXPECT_NE(ReadAll(log).find("a line of the run"), std::string::npos);
    }
    EngineLog::SetStderrEnabled(true);
    std::filesystem::remove_all(folder);
}

TEST(EngineLogTest, ARunThatLogsMoreThanTheCapMovesOnToAFreshFile) {
    EngineLog::SetStderrEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "orvanta-log-cap";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto log = folder / "orvanta.log";
    EngineLog::AttachFile(log.string());
    const std::string line(1000, 'x');
    // Four times the cap cannot fit into the three files that are kept, so the oldest content must
    // be dropped along the way.
    for (std::size_t written = 0; written < EngineLog::MAX_FILE_BYTES * 4; written += line.size()) {
        EngineLog::Info(line);
    }
    EngineLog::Info("the last line");
    EngineLog::DetachFile();
    EngineLog::SetStderrEnabled(true);
    for (const char* name : {"orvanta.log", "orvanta.1.log", "orvanta.2.log"}) {
        // Also proves that all three files exist, since file_size throws for a missing one.
        EXPECT_LE(std::filesystem::file_size(folder / name), EngineLog::MAX_FILE_BYTES) << name;
    }
    // The newest line must be in the file with the plain name, however often the log has moved on.
    EXPECT_NE(ReadAll(log).find("the last line"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "orvanta.3.log"));
    std::filesystem::remove_all(folder);
}

TEST(EngineLogTest, LinesFromManyThreadsAreAllKept) {
    EngineLog::SetStderrEnabled(false);
    LogCapture log;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                EngineLog::Info("threaded line");
            }
        });
    }
    // All threads must have finished before the count, which expects 4 threads times 50 lines, 200
    // in all.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(log.Count("threaded line"), 200u);
    EngineLog::SetStderrEnabled(true);
}

} // namespace
} // namespace engine
