/*
 * Starts the game binary with the display variables removed or pointing nowhere, and checks the
 * exit code, the message and that no save appeared. A last run in the same bare environment, with
 * the offscreen backend, must succeed.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// A game that cannot open its window says so and ends with 1, instead of running on where nobody sees it;
// the offscreen backend is the way to run without a window.
TEST(WindowBackendE2ETest, AWindowThatCannotOpenEndsTheRunWithItsReason) {
    const std::string game = (BinaryDir() / "app" / "orvanta" / "orvanta").string();
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        std::vector<std::string> flags;
    };
    // The environment entries are arguments for env: "-u NAME" removes a variable and "NAME=value"
    // sets one.
    const std::vector<Case> cases = {
        {"no display, the default backend", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {}},
        {"no display, --backend window", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {"--backend", "window"}},
        {"a display nobody serves", {"-u", "WAYLAND_DISPLAY", "DISPLAY=:4711"}, {"--backend", "window"}},
    };
    for (const Case& c : cases) {
        OrvantaRun run("no-display");
        std::vector<std::string> args{"env"};
        args.insert(args.end(), c.environment.begin(), c.environment.end());
        // The order matters: env takes its own options first, then the program, and passes the
        // rest on. The frame limit ends the run with another code if a window does open.
        args.insert(args.end(), {game, "--data-dir", run.DataDir().string(), "--frames", "3"});
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ProcessResult result = RunProcess(args, run.Dir() / "err.txt");
        EXPECT_EQ(result.exitCode, 1) << c.what << "\n" << result.err;
        // The text stops at the bracket because the reason inside it can differ between the cases.
        EXPECT_NE(result.err.find("orvanta: No display available ("), std::string::npos)
            << c.what << result.err;
        EXPECT_NE(result.err.find("use --backend offscreen"), std::string::npos) << c.what;
        EXPECT_FALSE(std::filesystem::exists(run.DataDir() / "orvanta_save_1")) << c.what << ": nothing ran";
    }
    OrvantaRun offscreen("no-display-offscreen");
    // Both display variables are removed as in the first case, so the backend makes the
    // difference.
    const ProcessResult result =
        RunProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", game, "--backend", "offscreen",
                    "--data-dir", offscreen.DataDir().string(), "--frames", "3"},
                   offscreen.Dir() / "err.txt");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

} // namespace
} // namespace ov::e2e
