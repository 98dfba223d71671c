#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// A player's terminal closing (SIGHUP), Ctrl-C (SIGINT) and a system shutting down (SIGTERM) end the game as
// its close button does: the profile is saved on the way out and the run ends with 0, on every backend.
TEST(QuitSignalE2ETest, EveryQuitSignalSavesAndEndsOnEveryBackend) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const std::string game = (BinaryDir() / "app" / "orvanta" / "orvanta").string();
    for (const std::string backend : {"null", "offscreen", "window"}) {
        for (const char* signal : {"TERM", "INT", "HUP"}) {
            const std::string what = backend + " SIG" + signal;
            OrvantaRun run("signal-" + backend + "-" + signal);
            const std::filesystem::path log = run.Dir() / "game-stderr.txt";
            // Job control on, so the game started in the background keeps SIGINT as a terminal gives it.
            const std::string command =
                "set -m; " + Quote(game) + " --backend " + backend + " --data-dir " +
                Quote(run.DataDir().string()) + " >/dev/null 2>" + Quote(log.string()) +
                " & pid=$!; for i in $(seq 150); do grep -q 'Analytics status' " + Quote(log.string()) +
                " 2>/dev/null && break; sleep 0.2; done; kill -" + signal + " $pid; wait $pid; echo $?";
            std::vector<std::string> shell{"bash", "-c", command};
            // A window needs a display: without a desktop the whole run gets a virtual one.
            if (backend == "window" && !HasDesktop()) {
                shell.insert(shell.begin(), {"xvfb-run", "-a"});
            }
            const ProcessResult result = RunProcess(shell, run.Dir() / "bash-stderr.txt");
            EXPECT_EQ(result.out, "0\n") << what << ": the game ends by itself, not by the signal";
            std::ifstream in(log);
            const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(err.find("Saving the profile on quit"), std::string::npos) << what << "\n" << err;
            EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "orvanta_save_1")) << what;
        }
    }
}

} // namespace
} // namespace ov::e2e
