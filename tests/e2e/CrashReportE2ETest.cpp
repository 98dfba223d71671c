#include "OrvantaRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ov::e2e {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The running game is struck by a fatal signal in the garden: it dies of it, leaves a report with its
// stack in the data folder, and the player's save is untouched.
TEST(CrashReportE2ETest, ACrashingGameLeavesAReportAndTheSaveAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a game built with the address sanitizer reports SIGSEGV through the sanitizer";
#endif
    OrvantaRun run("crash");
    run.StartAsReturningPlayer();
    const std::filesystem::path save = run.DataDir() / "orvanta_save_1";
    const std::string saved = ReadAll(save);
    ASSERT_FALSE(saved.empty());
    // The log's file is written in blocks; its lines reach stderr at once.
    const std::filesystem::path log = run.Dir() / "crashing-stderr.txt";
    const std::string game = (BinaryDir() / "app" / "orvanta" / "orvanta").string();
    // The game runs on without a script; once analytics has reported its status the crash reporter is in.
    const std::string crash = Quote(game) + " --backend null --data-dir " + Quote(run.DataDir().string()) +
                              " >/dev/null 2>" + Quote(log.string()) +
                              " & pid=$!; for i in $(seq 150); do grep -q 'Analytics status' " +
                              Quote(log.string()) + " 2>/dev/null && break; sleep 0.2; done; " +
                              "kill -SEGV $pid; wait $pid; echo $?";
    const ProcessResult result = RunProcess({"bash", "-c", crash}, run.Dir() / "crash-stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "139\n") << "the process ends by its signal";

    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(run.DataDir())) {
        if (entry.path().filename().string().rfind("crash-", 0) == 0) {
            reports.push_back(entry.path());
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = ReadAll(reports[0]);
    EXPECT_EQ(report.rfind("Orvanta ", 0), 0u) << report;
    // The shell's kill sent it: the report names the sender, not an address the game never touched.
    EXPECT_NE(report.find("reason: signal SIGSEGV sent by process "), std::string::npos) << report;
    EXPECT_EQ(report.find(" at 0x"), std::string::npos) << report;
    // The signal may land on any of the game's threads; whichever it is, its frames are named.
    EXPECT_NE(report.find("stack, demangled:\n  #0 0x"), std::string::npos) << report;
    EXPECT_NE(report.find(" + 0x"), std::string::npos) << report;
    EXPECT_EQ(ReadAll(save), saved);
}

} // namespace
} // namespace ov::e2e
