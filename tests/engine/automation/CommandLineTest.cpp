/*
 * Runs the engine's command line inside the test process, with its output and error text caught in
 * string streams. The tests build arguments, sometimes a script file, and hooks that add scenes,
 * commands or state fields, then check the exit code and the text. Code 2 stands for bad input
 * found before the first frame, 1 for a failure in start-up or in a script command, and 0 for a
 * run that ended as asked. Streams and hooks keep their content between runs of one test, so loops
 * clear or replace them.
 */
#include "engine/automation/CommandLine.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace engine {
namespace {

class CommandLineTest : public ::testing::Test {
protected:
    // The folder carries the name of the running test, so different tests do not share files. It
    // is removed first in case an earlier run ended before its destructor could clean up.
    CommandLineTest() {
        folder =
            std::filesystem::temp_directory_path() /
            ("orvanta-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // This switch is static and outlives the fixture, so the destructor has to turn it back on
        // for other tests in the process.
        EngineLog::SetStderrEnabled(false);
    }
    ~CommandLineTest() override {
        // The log file lies in the data folder, which is this folder in many tests, so it is let
        // go before the folder is deleted.
        EngineLog::DetachFile();
        EngineLog::SetStderrEnabled(true);
        std::filesystem::remove_all(folder);
    }

    // The argv pointers refer to the strings in args, which is held by value and lives until the
    // call returns. The program name goes first, as in a real argv. Output is appended to out and
    // err, so a test that checks a second run's text alone must reset them.
    int Run(std::vector<std::string> args) {
        std::vector<const char*> argv{"orvanta"};
        for (const auto& arg : args) {
            argv.push_back(arg.c_str());
        }
        return CommandLine::Run(static_cast<int>(argv.size()), argv.data(), hooks, out, err);
    }
    // The file name is fixed, so a second call replaces the script of the first. The temporary
    // stream closes within its statement, before the path is handed to a run.
    std::string Script(const std::string& text) {
        const auto path = folder / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    // Parsing throws on a line that is not JSON, so stray text in the output fails the test. It
    // covers everything written since out was last cleared.
    std::vector<nlohmann::json> OutputLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream stream(out.str());
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder;
    CommandLine::Hooks hooks;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CommandLineTest, BadFlagsExitWithTwoAndOneMessageStyle) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The frame limit is the limit on seconds at 60 frames a second: 31536000 seconds, or 365
    // days, times 60 is 1892160000.
    const std::string frames = "orvanta: --frames: expected a whole number from 1 to 1892160000, got ";
    const std::string seconds =
        "orvanta: --seconds: expected a number of seconds above 0 and at most 31536000, got ";
    const std::string size = "orvanta: --size: expected WIDTHxHEIGHT, each from 64 to 8192 pixels, got ";
    const std::string seed = "orvanta: --seed: expected a whole number from 0 to 18446744073709551615, got ";
    // Several values sit just past an edge: 9223372036854775808 is one more than a signed 64-bit
    // number holds, 18446744073709551616 one more than an unsigned one, and 63 and 8193 lie one
    // pixel outside the size range. The size needs a small x and exactly two numbers. In the last
    // case a value of 5000 digits is quoted by its first 40 and its length.
    const std::vector<Case> cases = {
        {{"--bogus"}, "orvanta: The following argument was not expected: --bogus"},
        {{"--", "--frames", "5"}, "orvanta: The following arguments were not expected: -- --frames 5"},
        {{"one", "two", "three"}, "orvanta: The following arguments were not expected: one two three"},
        {{"--backend", "vulkan"},
         "orvanta: --backend: expected one of window, offscreen, null, got \"vulkan\""},
        {{"--frames", "-3"}, frames + "\"-3\""},
        {{"--frames", "abc"}, frames + "\"abc\""},
        {{"--frames", "0"}, frames + "\"0\""},
        {{"--frames", "2.5"}, frames + "\"2.5\""},
        {{"--frames", "9223372036854775808"}, frames + "\"9223372036854775808\""},
        {{"--seconds", "1e999"}, seconds + "\"1e999\""},
        {{"--seconds", "nan"}, seconds + "\"nan\""},
        {{"--seconds", "inf"}, seconds + "\"inf\""},
        {{"--seconds", "-1"}, seconds + "\"-1\""},
        {{"--seed", "-1"}, seed + "\"-1\""},
        {{"--seed", "18446744073709551616"}, seed + "\"18446744073709551616\""},
        {{"--seed", "many"}, seed + "\"many\""},
        {{"--data-dir", ""}, "orvanta: --data-dir: expected a path, got \"\""},
        {{"--script", ""}, "orvanta: --script: expected a path, got \"\""},
        {{"--size", "360"}, size + "\"360\""},
        {{"--size", "360x"}, size + "\"360x\""},
        {{"--size", "x640"}, size + "\"x640\""},
        {{"--size", "360X640"}, size + "\"360X640\""},
        {{"--size", "-360x640"}, size + "\"-360x640\""},
        {{"--size", "360x640x2"}, size + "\"360x640x2\""},
        {{"--size", "63x640"}, size + "\"63x640\""},
        {{"--size", "360x8193"}, size + "\"360x8193\""},
        {{"--dpi", "0"}, "orvanta: --dpi: expected a whole number from 40 to 1000, got \"0\""},
        {{"--dpi", "2.5"}, "orvanta: --dpi: expected a whole number from 40 to 1000, got \"2.5\""},
        {{"--frames", std::string(5000, '7')},
         frames + "\"" + std::string(40, '7') + "...\" (5000 characters)"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(c.args), 2) << c.args[0];
        // The whole text is compared, so a second message or a missing help hint fails as well.
        EXPECT_EQ(err.str(), c.message + "\nRun orvanta --help for more information.\n") << c.args[0];
    }
    err.str("");
    EXPECT_EQ(Run({"--seconds"}), 2);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the wording open.
    EXPECT_EQ(err.str().rfind("orvanta: --seconds: ", 0), 0u) << err.str();
}

TEST_F(CommandLineTest, FlagsAtTheirBoundsAreAccepted) {
    int exitCode = -1;
    const char* argv[] = {"orvanta",   "--seed",  "18446744073709551615", "--frames", "1892160000",
                          "--seconds", "31536000"};
    // Parse is called directly because a real run with these limits would go on for a year of game
    // time.
    auto options = CommandLine::Parse(static_cast<int>(std::size(argv)), argv, out, err, exitCode);
    ASSERT_TRUE(options) << err.str();
    EXPECT_EQ(options->seed, 18446744073709551615u);
    EXPECT_EQ(options->frames, 1892160000);
    EXPECT_EQ(options->seconds, 31536000.0);
}

TEST_F(CommandLineTest, HelpListsTheFlagsAndExitsWithZero) {
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* flag :
         {"--backend", "--data-dir", "--assets-dir", "--seed", "--frames", "--seconds", "--script"}) {
        EXPECT_NE(out.str().find(flag), std::string::npos) << flag;
    }
}

TEST_F(CommandLineTest, TheGamesOwnFlagsJoinTheParserAndItsHelp) {
    std::optional<int> level;
    // The parser writes into the local variable through the captured reference, so the variable
    // must live as long as the hook is used.
    hooks.options = [&](CLI::App& app) { app.add_option("--start-level", level, "a level to start in"); };
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("--start-level"), std::string::npos);
    // The option is bound to an int, so text that is no number is refused by the parser and counts
    // as bad input like a wrong built-in flag.
    EXPECT_EQ(Run({"--start-level", "BLUE0"}), 2);
    EXPECT_NE(err.str().find("--start-level"), std::string::npos) << err.str();
    EXPECT_EQ(
        Run({"--backend", "null", "--data-dir", folder.string(), "--frames", "1", "--start-level", "101"}),
        0);
    EXPECT_EQ(level, 101);
}

TEST_F(CommandLineTest, ParsedOptionsCarryEveryFlag) {
    int exitCode = -1;
    const char* argv[] = {"orvanta",      "--backend", "null",   "--data-dir", "d",
                          "--assets-dir", "a",         "--seed", "42",         "--frames",
                          "10",           "--seconds", "2.5",    "--script",   "s.txt"};
    auto options = CommandLine::Parse(static_cast<int>(std::size(argv)), argv, out, err, exitCode);
    ASSERT_TRUE(options);
    // The code starts at -1, so a 0 here shows that a successful parse sets it too.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(options->backend, "null");
    EXPECT_TRUE(options->backendChosen);
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->assetsDir, "a");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->frames, 10);
    EXPECT_EQ(options->seconds, 2.5);
    EXPECT_EQ(options->scriptPath, "s.txt");
}

// Other screens are tried on the null backend without a recording: the game's layout reads this screen.
TEST_F(CommandLineTest, SizeAndDpiGiveTheScreenTheGameSees) {
    struct Case {
        std::vector<std::string> flags;
        int width;
        int height;
        float dpi;
    };
    // Each flag changes only its own part: "--dpi 480" alone keeps 540 by 960, and "--size" alone
    // keeps 160 dpi.
    const std::vector<Case> cases = {
        {{}, 540, 960, 160.0f},
        {{"--size", "1080x2400"}, 1080, 2400, 160.0f},
        {{"--size", "1280x720", "--dpi", "320"}, 1280, 720, 320.0f},
        {{"--dpi", "480"}, 540, 960, 480.0f},
    };
    for (const Case& c : cases) {
        ScreenInfo seen;
        // The screen is read in the compose hook, before the first frame, so the flags must
        // already be applied when the game sets itself up. The hook is replaced on each pass and
        // writes to that pass's variable.
        hooks.compose = [&seen](Engine& engine, ScriptRunner&, const LaunchOptions&) {
            seen = engine.GetSystem<RenderSystem>()->Screen();
        };
        std::vector<std::string> args{"--backend", "null", "--data-dir", folder.string(), "--frames", "1"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        ASSERT_EQ(Run(args), 0) << err.str();
        EXPECT_EQ(seen.pixelWidth, c.width) << testing::PrintToString(c.flags);
        EXPECT_EQ(seen.pixelHeight, c.height) << testing::PrintToString(c.flags);
        EXPECT_EQ(seen.dpi, c.dpi) << testing::PrintToString(c.flags);
    }
    const auto session = (folder / "session.json").string();
    // The session file is never created. The message must name --size, so the refusal is about the
    // pair of flags and not about the missing file.
    EXPECT_EQ(Run({"--replay", session, "--size", "360x640"}), 2);
    EXPECT_NE(err.str().find("--size"), std::string::npos) << err.str();
}

TEST_F(CommandLineTest, ScriptRunsWaitFramesStateAndQuitAsJsonLines) {
    std::uint64_t seeded = 0;
    hooks.seed = [&](std::uint64_t seed) { seeded = seed; };
    hooks.compose = [](Engine& engine, ScriptRunner& runner, const LaunchOptions&) {
        engine.scenes().RegisterScene(BuildIndex::GARDEN, "garden",
                                      [](Engine& e) { e.CreateObject("Garden"); });
        engine.scenes().LoadSceneAsync(BuildIndex::GARDEN);
        // The name given here becomes a field of the "state" line, with the returned value as its
        // content; it is read below as "objects".
        runner.RegisterStateProvider("objects", [](Engine& e) { return e.AllObjects().size(); });
    };
    // At 60 frames a second "wait 0.5" ends on frame 30 and "frames 3" on 33; "state" and "quit"
    // use no frames. The comment prints nothing and the command after "quit" never runs, which
    // leaves four lines.
    const auto script = Script("# a short visit\nwait 0.5\nframes 3\nstate\nquit\nframes 100\n");

    EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--seed", "9", "--script", script}),
              0);

    EXPECT_EQ(seeded, 9u);
    const auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 4u) << out.str();
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"cmd":"wait","seconds":0.5,"frame":30})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"cmd":"frames","count":3,"frame":33})"));
    EXPECT_EQ(lines[2]["cmd"], "state");
    EXPECT_EQ(lines[2]["frame"], 33);
    EXPECT_EQ(lines[2]["scene"], BuildIndex::GARDEN);
    // The count of one is the garden object, so the scene asked for in the compose hook was loaded
    // by the time of the "state" command.
    EXPECT_EQ(lines[2]["objects"], 1);
    EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"cmd":"quit","frame":33})"));
    EXPECT_TRUE(std::filesystem::exists(folder / "orvanta.log"));
}

TEST_F(CommandLineTest, SameScriptGivesTheSameOutputTwice) {
    const auto script = Script("wait 2\nstate\nwait 0.25\nstate\n");
    std::string first;
    for (int run = 0; run < 2; ++run) {
        out.str("");
        EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 0);
        if (run == 0) {
            first = out.str();
        }
    }
    EXPECT_EQ(out.str(), first);
    // Two equal outputs could both be wrong, so the last frame is checked as well: 2 seconds are
    // 120 frames and 0.25 seconds 15 more, 135 together.
    EXPECT_NE(first.find(R"("frame":135)"), std::string::npos) << first;
}

TEST_F(CommandLineTest, ScriptOfOnlyCommentsEndsTheRunAtOnce) {
    // No frame or second limit is given, so the script running out of commands is what ends this
    // run.
    const auto script = Script("# nothing to do\n\n");
    EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 0);
    EXPECT_TRUE(out.str().empty());
}

TEST_F(CommandLineTest, BadScriptStopsBeforeTheFirstFrame) {
    struct Case {
        std::string script;
        std::string message;
    };
    // The first case has a valid command before the wrong one. Its output must still be empty, so
    // the whole script is checked before any of it runs.
    const std::vector<Case> cases = {
        {"wait 1\ndance\n", "script.txt:2: unknown command 'dance'"},
        {"wait soon\n", "script.txt:1: wait: SECONDS must be a number"},
        {"frames 2 3\n", "usage: frames N"},
        {"quit now\n", "quit takes 0 argument(s)"},
    };
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        const auto script = Script(c.script);
        EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 2)
            << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty()) << c.script;
    }
}

// Limits on scripts keep a wrong file or a typo from overflowing a counter or growing the run without end.
TEST_F(CommandLineTest, ScriptsBeyondTheirLimitsAreRefusedNamingTheLimit) {
    struct Case {
        std::string name;
        std::string script;
        std::string message;
    };
    const std::string longToken(10'000, 'x');
    // The limits are 7 times 86400, or 604800 seconds, and that times 60, or 36288000 frames. The
    // long token has 4001 characters and stays below the line limit of 4096 with "wait " before
    // it, so the number check is what refuses it. The large script holds only empty lines, one
    // byte too many, so nothing but its size can be wrong.
    const std::vector<Case> cases = {
        {"long wait", "wait 1e13\n",
         "script.txt:1: wait: SECONDS must be from 0 to 604800 (7 days of game time)"},
        {"endless frames", "frames 9223372036854775807\n",
         "script.txt:1: frames: N must be from 0 to 36288000 (7 days at 60 frames a second)"},
        {"far tap", "tap 1e300 -1e300\n", "script.txt:1: tap: X must be from -100000 to 100000"},
        {"long drag", "drag 0 0 10 10 1e9\n", "drag: SECONDS must be from 0 to 604800"},
        {"long line", "state\nwait " + longToken + "\n",
         "script.txt:2: the line is longer than 4096 characters"},
        {"long token", "wait " + std::string(4000, '9') + "x\n",
         "SECONDS must be a number, not '" + std::string(40, '9') + "...' (4001 characters)"},
        {"long command", std::string(3000, 'q') + "\n", "(3000 characters)"},
        {"large script", std::string(MAX_SCRIPT_BYTES + 1, '\n'),
         "script.txt: the script is larger than 1048576 bytes (1 MB)"},
    };
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        const auto script = Script(c.script);
        EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 2) << c.name;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str().substr(0, 300);
        // The input may be over a megabyte, but the message has to stay short, which is why long
        // tokens are cut.
        EXPECT_LT(err.str().size(), 400u) << c.name;
        EXPECT_TRUE(out.str().empty()) << c.name;
    }
}

// Each is refused before a byte is read: a FIFO would block the start, a device would never end.
TEST_F(CommandLineTest, ScriptOrSessionThatIsNoRegularFileIsABadInput) {
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder.string(), "it is a folder"},
        {"/dev/zero", "/dev/zero: it is not a regular file"},
        {fifo, fifo + ": it is not a regular file"},
    };
    for (const auto& [path, message] : cases) {
        // A script and a recorded session have to pass the same check, so each path is tried with
        // both flags.
        for (const char* flag : {"--script", "--replay"}) {
            err.str("");
            EXPECT_EQ(Run({"--backend", "null", "--data-dir", (folder / "run").string(), flag, path}), 2)
                << flag << " " << path;
            EXPECT_NE(err.str().find(message), std::string::npos) << flag << " " << path << ": " << err.str();
        }
    }
}

TEST_F(CommandLineTest, MissingScriptFileIsABadInput) {
    EXPECT_EQ(
        Run({"--backend", "null", "--data-dir", folder.string(), "--script", (folder / "none").string()}), 2);
    EXPECT_NE(err.str().find("cannot read script"), std::string::npos);
}

TEST_F(CommandLineTest, FailingCommandIsReportedAndEndsTheRunWithOne) {
    hooks.compose = [](Engine&, ScriptRunner& runner, const LaunchOptions&) {
        // The handler throws on purpose with its arguments in the text, so the test can see that
        // "10" and "20" arrived in order.
        runner.RegisterInstantCommand("tap", 2, [](Engine&, const ScriptArgs& args) -> ScriptResult {
            throw ScriptError("nothing at " + args[0] + "," + args[1]);
        });
    };
    const auto script = Script("frames 1\ntap 10 20\nstate\n");
    // The script itself is well formed and fails only while running, so the code is 1 and not 2.
    EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 1);
    const auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              (nlohmann::json{{"cmd", "tap"}, {"error", "nothing at 10,20"}, {"at", script + ":2"}}));
}

TEST_F(CommandLineTest, FailureNamingBytesThatAreNotUtf8IsStillOneJsonLine) {
    hooks.compose = [](Engine&, ScriptRunner& runner, const LaunchOptions&) {
        runner.RegisterInstantCommand("tap-object", 1, [](Engine&, const ScriptArgs& args) -> ScriptResult {
            throw ScriptError("no active object named '" + args[0] + "'");
        });
    };
    // The literal is split because a hex escape takes in all hex digits that follow, and the B of
    // Button is one. The expected text below is split for the same reason.
    const auto script = Script("tap-object Menu\xff\xfe"
                               "Button\nstate\n");
    EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string(), "--script", script}), 1);
    const auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 1u);
    // The bytes ff and fe cannot occur in UTF-8, and JSON text must be valid UTF-8. Each is
    // replaced by the character U+FFFD, written as ef bf bd, so the failure can still be printed
    // as one line.
    EXPECT_EQ(lines[0].at("error"), "no active object named 'Menu\xef\xbf\xbd\xef\xbf\xbd"
                                    "Button'");
}

TEST_F(CommandLineTest, FrameAndSecondLimitsEndTheRun) {
    struct Case {
        std::vector<std::string> limit;
        std::int64_t frames;
    };
    // Half a second at 60 frames a second is 30 frames, so both kinds of limit can be checked
    // through the frame count.
    for (const Case& c : {Case{{"--frames", "12"}, 12}, Case{{"--seconds", "0.5"}, 30}}) {
        std::int64_t ran = 0;
        hooks.compose = [&ran](Engine& engine, ScriptRunner& runner, const LaunchOptions&) {
            runner.RegisterStateProvider("unused", [](Engine&) { return 0; });
            engine.scenes().RegisterScene(BuildIndex::BOOTSTRAP, "counter", [&ran](Engine& e) {
                // A local class cannot use the variables captured by the lambda around it, so the
                // counter gets its target as a constructor argument. That target outlives the
                // engine, which is gone or finished when Run returns.
                class Counter : public Component {
                public:
                    explicit Counter(std::int64_t& frames) : _frames(frames) {}
                    // The count is taken when the application quits, so it is the final one. If
                    // this were never called, the result would stay 0 and the test would fail.
                    void OnApplicationQuit() override { _frames = gameObject().engine().time().FrameCount(); }

                private:
                    std::int64_t& _frames;
                };
                e.CreateObject("Counter").AddComponent<Counter>(ran);
            });
            engine.scenes().LoadSceneAsync(BuildIndex::BOOTSTRAP);
        };
        std::vector<std::string> args{"--backend", "null", "--data-dir", folder.string()};
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        EXPECT_EQ(Run(args), 0);
        EXPECT_EQ(ran, c.frames) << c.limit[0];
    }
}

TEST_F(CommandLineTest, ComposeFailureEndsStartUpWithOne) {
    // The exception must not leave Run: it becomes exit code 1, and its text is printed after the
    // words "start-up failed". No limit is given, so a start that carried on would have nothing
    // here to end it.
    hooks.compose = [](Engine&, ScriptRunner&, const LaunchOptions&) {
        throw std::runtime_error("no content");
    };
    EXPECT_EQ(Run({"--backend", "null", "--data-dir", folder.string()}), 1);
    EXPECT_NE(err.str().find("start-up failed: no content"), std::string::npos);
}

} // namespace
} // namespace engine
