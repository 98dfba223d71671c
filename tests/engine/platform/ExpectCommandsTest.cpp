/*
 * Runs script text through a ScriptRunner inside a real Engine and checks what the expect and
 * wait-until commands print and decide. The fixture feeds the runner known state, advances a fake
 * clock by one frame at a time and parses the output as one JSON object per line. The output
 * stream gathers everything printed since it was last cleared, so a test that runs several scripts
 * empties it between runs. Other tests cover load errors, strict runs, the JUnit report, a live
 * line source and the lifetime of commands.
 */
#include "engine/platform/ExpectCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A runner with a "game" field of known values and a "counter" that grows by one each frame.
class ExpectCommandsTest : public ::testing::Test {
protected:
    // The commands are registered before any script is loaded, since Load itself rejects lines it
    // cannot accept. The clock lambda reads the member on each call, so adding to clock is enough
    // to move the engine's time.
    ExpectCommandsTest() {
        engine.time().SetClock([this] { return clock; });
        // The engine owns the runner; the member is only a pointer to it and is valid as long as
        // the engine is.
        runner = &engine.AddSystem(std::make_unique<ScriptRunner>(out));
        RegisterExpectCommands(*runner);
        // Fixed values of several kinds (integer, fraction, string, array, null, boolean), so that
        // the path and comparison cases have something of each to meet.
        runner->RegisterStateProvider("game", [](Engine&) {
            return Json::parse(R"({"gold":40,"ratio":0.5,"level":{"collected":2,"phase":"picking"},)"
                               R"("windows":[{"name":"Shop","entries":[]}],"card":null,"open":true})");
        });
        // A bare number instead of an object, so its path is just "counter".
        runner->RegisterStateProvider("counter", [](Engine& e) { return e.time().FrameCount(); });
        // The switch is static and outlives the test, which is why the destructor turns it on
        // again.
        EngineLog::SetStderrEnabled(false);
    }
    ~ExpectCommandsTest() override { EngineLog::SetStderrEnabled(true); }

    // The name "test" comes back in reported positions: the second line of the text is "test:2".
    std::vector<Json> RunScript(const std::string& text, int maxFrames = 100) {
        std::istringstream script(text);
        runner->Load(script, "test");
        return RunLoaded(maxFrames);
    }

    std::vector<Json> RunLoaded(int maxFrames = 100) {
        runner->Begin(engine);
        // The frame limit ends a script that would never finish; the lines printed until then are
        // still returned.
        for (int i = 0; i < maxFrames && !runner->Finished(); ++i) {
            // About one sixtieth of a second in microseconds. The clock is not reset between runs
            // of one test.
            clock += 16667;
            engine.RunOneFrame();
        }
        std::vector<Json> lines;
        std::istringstream stream(out.str());
        // Parses the whole stream, earlier runs included. A line that is not valid JSON throws and
        // so fails the test.
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    Engine engine;
    std::int64_t clock = 0;
    std::ostringstream out;
    ScriptRunner* runner = nullptr;
};

TEST_F(ExpectCommandsTest, AnExpectationComparesTheFieldAtItsPath) {
    struct Case {
        const char* line;
        bool holds;
    };
    // The less obvious rules: an index past the end, a member of null and an unknown field read as
    // null; 40 equals 40.0, but true does not equal 1; strings are ordered by their letters, so
    // "picking" < "result" holds; ordering a number against a string does not hold, whichever side
    // the number is on.
    const Case cases[] = {
        {"expect game.gold == 40", true},
        {"expect game.gold == 40.0", true},
        {"expect game.gold >= 40", true},
        {"expect game.gold > 40", false},
        {"expect game.ratio < 1", true},
        {"expect game.level.collected != 2", false},
        {"expect game.level.phase == picking", true},
        {"expect game.level.phase == \"picking\"", true},
        {"expect game.level.phase < result", true},
        {"expect game.windows[0].name == Shop", true},
        {"expect game.windows[1].name == null", true},
        {"expect game.card.playable == null", true},
        {"expect game.open == true", true},
        {"expect game.open == 1", false},
        {"expect game.missing == null", true},
        {"expect nosuchfield == null", true},
        {"expect game.gold < picking", false},
        {"expect game.level.phase > 3", false},
    };
    for (const Case& test : cases) {
        // Without this the second case would see two lines and fail the size check.
        out.str("");
        const auto lines = RunScript(test.line);
        ASSERT_EQ(lines.size(), 1u) << test.line;
        EXPECT_EQ(lines[0].contains("error"), !test.holds) << test.line << " -> " << lines[0].dump();
        // A passing case follows failing ones, so this also checks that a new run starts with the
        // failure cleared.
        EXPECT_EQ(runner->Failed(), !test.holds) << test.line;
    }
}

TEST_F(ExpectCommandsTest, AFailedExpectationPrintsWhereTheValueAndTheExpectation) {
    const auto lines = RunScript("frames 2\nexpect game.level.collected >= 3\nstate\n");
    // Three commands but two lines: the failed expectation ends the run before "state" is reached.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["cmd"], "expect");
    EXPECT_EQ(lines[1]["at"], "test:2");
    EXPECT_EQ(lines[1]["field"], "game.level.collected");
    EXPECT_EQ(lines[1]["op"], ">=");
    EXPECT_EQ(lines[1]["expected"], 3);
    EXPECT_EQ(lines[1]["value"], 2);
    EXPECT_TRUE(runner->Failed());
}

TEST_F(ExpectCommandsTest, BadExpectationsAreRefusedWhenTheScriptIsLoaded) {
    // Covers an unknown operator, empty path parts, a path starting with an index, bad or unclosed
    // indexes, an open quote, a missing value, surplus words, and time-outs that are missing or
    // unacceptable.
    const char* lines[] = {
        "expect game.gold ~ 3",      "expect game..gold == 3",     "expect game.gold. == 3",
        "expect [0] == 3",           "expect game[x] == 3",        "expect game[0 == 3",
        "expect game.gold == \"ab",  "expect game.gold ==",        "wait-until game.gold == 3",
        "wait-until counter > 3 -1", "wait-until counter > 3 1e9", "wait-until counter > 3 soon",
        "expect game[0]x == 3",      "expect game.gold == 3 4",
    };
    for (const char* line : lines) {
        std::istringstream script(line);
        // Thrown by Load, before Begin or any frame, so a bad line stops a script that has not yet
        // done anything.
        EXPECT_THROW(runner->Load(script, "test"), ScriptError) << line;
    }
}

// The time-out runs on the unscaled clock, so a paused game still ends the wait.
TEST_F(ExpectCommandsTest, WaitUntilEndsWhenTheFieldHoldsOrFailsAtItsTimeOut) {
    auto lines = RunScript("wait-until counter >= 30 5\n");
    ASSERT_EQ(lines.size(), 1u);
    // Exactly 30 shows the field is looked at every frame; 30 frames take about 0.5 s, well within
    // the 5 s allowed.
    EXPECT_EQ(lines[0]["value"], 30);
    EXPECT_EQ(lines[0]["frame"], 30);
    EXPECT_FALSE(runner->Failed());

    out.str("");
    engine.time().SetTimeScale(0.0f);
    lines = RunScript("wait-until counter < 0 0.5\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(runner->Failed());
    EXPECT_EQ(lines[0]["at"], "test:1");
    EXPECT_GE(lines[0]["waited"].get<double>(), 0.5);
    // 30 frames of 16667 microseconds make 0.50001 s, the first moment past the limit. The upper
    // bound leaves room for two more frames: 32 make 0.5333 s, 33 already 0.550011 s.
    EXPECT_LT(lines[0]["waited"].get<double>(), 0.55);
}

// A tap command that found nothing goes on, unless the run is strict.
TEST_F(ExpectCommandsTest, AMissedTargetFailsOnlyAStrictRun) {
    runner->RegisterInstantCommand("tap-nothing", 0, [](Engine&, const ScriptArgs&) {
        return ScriptResult{{"result", "no-target"}};
    });
    for (const bool strict : {false, true}) {
        out.str("");
        runner->SetStrict(strict);
        const auto lines = RunScript("tap-nothing\nstate\n");
        // In a strict run the miss becomes an error and "state" never runs, so only one line is
        // printed.
        EXPECT_EQ(lines.size(), strict ? 1u : 2u);
        EXPECT_EQ(lines[0].contains("error"), strict);
        EXPECT_EQ(runner->Failed(), strict);
    }
}

TEST_F(ExpectCommandsTest, TheJunitReportHoldsEveryAssertionPassedFailedOrSkipped) {
    // Asked for before the run, so that the results are there for WriteJunit afterwards.
    runner->KeepReport();
    RunScript("expect game.gold == 40\nwait-until counter >= 3 1\nframes 1\nexpect game.level.phase == <b&>\n"
              "expect game.gold == 40\n");
    // The process id keeps test processes running at the same time from sharing one file.
    const auto path =
        std::filesystem::temp_directory_path() / ("junit-" + std::to_string(::getpid()) + ".xml");
    runner->WriteJunit(path.string(), "qa.script");
    std::ifstream file(path);
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // Five script lines but four tests, because "frames 1" asserts nothing. The fourth line fails,
    // which leaves the fifth skipped.
    EXPECT_NE(xml.find("<testsuite name=\"qa.script\" tests=\"4\" failures=\"1\" errors=\"0\" skipped=\"1\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("name=\"test:1: expect game.gold == 40\" time=\"0.000\"/>"), std::string::npos) << xml;
    // Three frames of 16667 microseconds are 0.050001 s, written with three decimals.
    EXPECT_NE(xml.find("name=\"test:2: wait-until counter &gt;= 3 1\" time=\"0.050\"/>"), std::string::npos)
        << xml;
    // The expected text <b&> contains characters XML reserves, and the quotes around it must be
    // escaped too since they sit in an attribute.
    EXPECT_NE(xml.find("<failure message=\"expected game.level.phase == &quot;&lt;b&amp;&gt;&quot;\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("name=\"test:5: expect game.gold == 40\" time=\"0.000\">\n      <skipped"),
              std::string::npos)
        << xml;
}

// A live source's lines are taken one at a time as the run needs them; a bad one is answered and the run
// goes on, and the run ends when the source does.
TEST_F(ExpectCommandsTest, ALiveSourceIsReadLineByLineAndABadLineIsAnswered) {
    // Shared ownership lets the copy of the lambda held by the runner and this test use the same
    // queue. An empty queue returns nullopt, which ends the source.
    auto pending = std::make_shared<std::deque<std::string>>(
        std::deque<std::string>{"frames 2", "jump 3", "", std::string(5000, 'x'), "expect counter == 2"});
    std::vector<std::string> sent;
    runner->SetLineSource(
        [pending]() -> std::optional<std::string> {
            if (pending->empty()) {
                return std::nullopt;
            }
            std::string line = pending->front();
            pending->pop_front();
            return line;
        },
        "control");
    runner->AddOutputSink([&sent](const std::string& line) { sent.push_back(line); });
    const auto lines = RunLoaded();
    // Five lines give four answers: the blank one prints nothing but is still counted, so the long
    // line is reported as control:4.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["cmd"], "frames");
    EXPECT_EQ(lines[1]["error"], "control:2: unknown command 'jump'");
    EXPECT_EQ(lines[2]["error"].get<std::string>().rfind("control:4: the line is longer than 4096", 0), 0u);
    // The counter is still 2 here, so the rejected lines between took no frames.
    EXPECT_EQ(lines[3]["cmd"], "expect");
    EXPECT_FALSE(runner->Failed());
    EXPECT_TRUE(runner->Finished());
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(Json::parse(sent[3]), lines[3]);
}

// A long script does not keep what it has run: each command is freed once it has reported.
TEST_F(ExpectCommandsTest, ACommandIsFreedOnceItHasReported) {
    auto alive = std::make_shared<int>(0);
    struct Counted : IScriptCommand {
        explicit Counted(std::shared_ptr<int> count) : _count(std::move(count)) { ++*_count; }
        ~Counted() override { --*_count; }
        // Returning a result straight from Begin finishes the command. The count includes the
        // command itself, which is still alive while it reports.
        std::optional<ScriptResult> Begin(Engine&) override { return ScriptResult{{"alive", *_count}}; }
        std::optional<ScriptResult> Step(Engine& e) override { return Begin(e); }
        std::shared_ptr<int> _count;
    };
    runner->RegisterCommand("counted",
                            [alive](const ScriptArgs&) { return std::make_unique<Counted>(alive); });
    const auto lines = RunScript("counted\nframes 1\ncounted\nframes 1\ncounted\n");
    ASSERT_EQ(lines.size(), 5u);
    // All three commands exist when the first one reports, so they are built ahead of the run;
    // from then on each has gone before the next reports: 3, 2, 1.
    EXPECT_EQ(lines[0]["alive"], 3);
    EXPECT_EQ(lines[2]["alive"], 2);
    EXPECT_EQ(lines[4]["alive"], 1);
    EXPECT_EQ(*alive, 0);
}

} // namespace
} // namespace engine
