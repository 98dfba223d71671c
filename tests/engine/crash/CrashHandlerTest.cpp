/*
 * Crashes child processes on purpose and examines what CrashHandler leaves on disk. Each test gets
 * a folder holding a save; a forked child installs the handler for it and dies, while the parent
 * waits, decodes the wait status and reads the report back. The handler is installed only after
 * the fork, so the test process keeps its own signal handling. Tests that crash more than once
 * must clear old reports first, because they expect exactly one.
 */
#include "engine/crash/CrashHandler.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Named so the report's stack can be searched for them; kept out of line so they are frames of their own.
__attribute__((noinline)) void CrashByNullWrite() {
    // The volatile target obliges the compiler to emit the store, which it could otherwise drop as
    // undefined behaviour.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

__attribute__((noinline)) void CrashByUncaughtException() {
    throw std::runtime_error("the deliberate failure");
}

__attribute__((noinline)) void CrashByAbort() {
    std::abort();
}

namespace {

namespace fs = std::filesystem;

// Under the address sanitizer its own handler keeps SIGSEGV and reports it itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZER_KEEPS_SEGV = true;
#else
constexpr bool SANITIZER_KEEPS_SEGV = false;
#endif

// A file that cannot be opened reads as an empty string, so a lost save shows up as a failed
// comparison.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The framework catches what a test throws; here an exception must reach std::terminate, as one escaping a
// frame of the game does, and the child must never go on into the other tests.
[[noreturn]] void RunOutsideTheTestFramework(const std::function<void()>& crash) noexcept {
    // If the call returns after all, the child exits with 0, WIFSIGNALED is false in the parent
    // and the missing crash is noticed.
    crash();
    ::_exit(0);
}

class CrashHandlerTest : public ::testing::Test {
protected:
    CrashHandlerTest() {
        static std::atomic<int> counter{0};
        // The process number keeps test processes running at once apart, and the counter keeps
        // fixtures within one process apart: process 4711 uses names ending in 4711-0, then
        // 4711-1.
        folder = fs::temp_directory_path() /
                 ("orvanta-crash-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process numbers come round again, and reports left under an old one would spoil the
        // counts.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "orvanta_save_1", std::ios::binary) << SAVE;
    }
    // Runs in the parent only: a child ends by a signal or by _exit, neither of which runs
    // destructors, so the report is still there to be read.
    ~CrashHandlerTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Runs the crash in a child process with the handler installed; returns how the child ended.
    int CrashInChild(const std::function<void()>& crash) const {
        const pid_t child = ::fork();
        if (child == 0) {
            CrashHandler::Install(folder.string(), "Orvanta 1.4.0 crash report");
            RunOutsideTheTestFramework(crash);
        }
        // Waiting until the child is dead means its report is finished before it is read. The
        // status is raw: check WIFSIGNALED before using WTERMSIG.
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    std::vector<fs::path> Reports() const {
        std::vector<fs::path> reports;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(CrashHandler::REPORT_PREFIX, 0) == 0) {
                reports.push_back(entry.path());
            }
        }
        return reports;
    }

    static constexpr const char* SAVE = "the player's save, byte for byte";
    fs::path folder;
};

TEST_F(CrashHandlerTest, AFatalCrashLeavesOneSymbolisedReportAndTheSaveUnchanged) {
    struct Case {
        const char* name;
        std::function<void()> crash;
        int signal;
        std::vector<std::string> reportHolds;
    };
    const std::vector<Case> cases = {
        {"null write", CrashByNullWrite, SIGSEGV, {"signal SIGSEGV", "at 0x0", "engine::CrashByNullWrite()"}},
        {"uncaught exception",
         CrashByUncaughtException,
         SIGABRT,
         {"std::terminate: uncaught exception std::runtime_error: the deliberate failure",
          "engine::CrashByUncaughtException()"}},
        {"abort", CrashByAbort, SIGABRT, {"signal SIGABRT", "engine::CrashByAbort()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (SANITIZER_KEEPS_SEGV && c.signal == SIGSEGV) {
            continue;
        }
        // The cases share the fixture's folder, so an earlier report would break the count of one
        // below.
        for (const fs::path& old : Reports()) {
            fs::remove(old);
        }
        const int status = CrashInChild(c.crash);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the process still dies of its crash";
        EXPECT_EQ(WTERMSIG(status), c.signal);

        const std::vector<fs::path> reports = Reports();
        // An uncaught exception passes through std::terminate and then SIGABRT, two points at
        // which a report could be written. The fatal assertion also protects the indexing of
        // reports[0].
        ASSERT_EQ(reports.size(), 1u) << "one report per crash, even when terminate ends in an abort";
        EXPECT_EQ(reports[0].extension(), CrashHandler::REPORT_SUFFIX);
        const std::string report = ReadAll(reports[0]);
        EXPECT_EQ(report.rfind("Orvanta 1.4.0 crash report\n", 0), 0u) << report;
        EXPECT_NE(report.find("\nstack:\n  #0 0x"), std::string::npos) << report;
        EXPECT_NE(report.find("\nstack, demangled:\n  #0 0x"), std::string::npos) << report;
        for (const std::string& text : c.reportHolds) {
            EXPECT_NE(report.find(text), std::string::npos) << "missing '" << text << "' in\n" << report;
        }
        EXPECT_EQ(ReadAll(folder / "orvanta_save_1"), SAVE);
        // The two entries are the save and the report; a leftover temporary file would make three.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
            << "the report is the only new file";
    }
}

// A kill from outside fills si_addr with the sender's process number; the report names the sender instead
// of an address it never touched, while the game's own abort still reads as its own.
TEST_F(CrashHandlerTest, ASignalSentByAnotherProcessNamesItsSenderAndNoAddress) {
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
        SCOPED_TRACE(signal);
        if (SANITIZER_KEEPS_SEGV && signal != SIGABRT) {
            continue;
        }
        for (const fs::path& old : Reports()) {
            fs::remove(old);
        }
        // The pipe orders the two processes: a signal sent before Install had run would kill the
        // child by its default action and leave no report.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            CrashHandler::Install(folder.string(), "Orvanta crash report");
            const char installed = 1;
            // The parent waits on the pipe; a child that cannot tell it fails the read there.
            if (::write(ready[1], &installed, 1) != 1) {
                ::_exit(1);
            }
            for (;;) {
                ::pause();
            }
        }
        char installed = 0;
        ASSERT_EQ(::read(ready[0], &installed, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        const std::vector<fs::path> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        const std::string report = ReadAll(reports[0]);
        // This runs in the parent, so getpid gives the sender of the signal. The closing newline
        // pins the whole number: 12 does not match a report that says 123.
        EXPECT_NE(report.find(" sent by process " + std::to_string(::getpid()) + "\n"), std::string::npos)
            << report;
        EXPECT_EQ(report.find(" at 0x"), std::string::npos) << report;
    }
    // The last round left its report, which would otherwise be counted with the next one.
    for (const fs::path& old : Reports()) {
        fs::remove(old);
    }
    CrashInChild(CrashByAbort);
    const std::vector<fs::path> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The newline right after the closing bracket shows that no sender was added to the reason.
    EXPECT_NE(ReadAll(reports[0]).find("reason: signal SIGABRT (aborted)\n"), std::string::npos)
        << "an abort of the game's own is no signal from outside";
}

TEST_F(CrashHandlerTest, TheCrashingFrameComesFirstAfterTheSignal) {
    if (SANITIZER_KEEPS_SEGV) {
        GTEST_SKIP() << "the address sanitizer reports SIGSEGV itself";
    }
    CrashInChild(CrashByNullWrite);
    const std::vector<fs::path> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = ReadAll(reports[0]);
    const std::size_t first = report.find("  #0 ");
    ASSERT_NE(first, std::string::npos);
    const std::string firstFrame = report.substr(first, report.find('\n', first) - first);
    // The bare name is searched for because it appears in a mangled symbol as well as in a
    // demangled one.
    EXPECT_NE(firstFrame.find("CrashByNullWrite"), std::string::npos)
        << "the handler's own frames are left out: " << firstFrame;
}

TEST_F(CrashHandlerTest, AnUnwritableFolderWritesNoReportAndStillEndsTheProcessByItsSignal) {
    if (SANITIZER_KEEPS_SEGV) {
        GTEST_SKIP() << "the address sanitizer reports SIGSEGV itself";
    }
    // This folder is never created, so the handler has nowhere to write. The test forks by itself
    // because CrashInChild installs the handler for the fixture's folder, which exists.
    const fs::path missing = folder / "missing";
    const pid_t child = ::fork();
    if (child == 0) {
        CrashHandler::Install(missing.string(), "Orvanta crash report");
        RunOutsideTheTestFramework(CrashByNullWrite);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(ReadAll(folder / "orvanta_save_1"), SAVE);
}

} // namespace
} // namespace engine
