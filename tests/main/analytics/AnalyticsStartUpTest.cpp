/*
 * Checks how analytics comes up with the game and what ends up in its event file. The fixture
 * boots the application on an engine whose clock moves only when a test runs a frame, so the state
 * before and after the delayed availability check can be told apart. The platform tests skip the
 * engine and use a LocalAnalyticsPlatform on a folder of their own: CheckDependencies reports
 * whether the event file can be used, and LogEvent then appends one JSON line per event. Results
 * are read back from disk while the writer may still be alive, so they also depend on events being
 * flushed at once.
 */
#include "analytics/PlatformAnalyticsService.h"
#include "businesslogic/analytics/IAnalyticsService.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "main/analytics/AnalyticsAutomation.h"
#include "main/analytics/LocalAnalyticsPlatform.h"
#include "main/app/AppController.h"
#include "main/app/GameBootstrap.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ov::main {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty list, the same as an empty file, so
// callers check the number of lines before they index.
std::vector<std::string> LinesOf(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The game's start-up on an engine without a backend, in a fresh data folder.
class AnalyticsStartUpTest : public ::testing::Test {
protected:
    AnalyticsStartUpTest() {
        // The process id keeps parallel test processes apart, and the counter keeps fixtures
        // within one process apart, since gtest builds a new fixture for each test.
        static std::atomic<int> counter{0};
        dataDir = fs::temp_directory_path() /
                  ("orvanta-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        // Engine time comes from clockMicros alone, so it stands still between calls of RunFrame
        // and the tests do not depend on the machine's speed.
        engine.time().SetClock([this] { return clockMicros; });
        engine.application().SetDataPath(dataDir.string());
    }
    ~AnalyticsStartUpTest() override {
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    void Start() {
        GameContent content = GameBootstrap::LoadContent(engine);
        GameBootstrap::RegisterScenes(engine);
        controller = &GameBootstrap::CreateApplication(engine, std::move(content));
    }
    void RunFrame() {
        // One sixtieth of a second, rounded to whole microseconds: 60 frames add up to 1,000,020.
        clockMicros += 16667;
        engine.RunOneFrame();
    }
    // Needs Start first, as controller is null until then. The cast to the concrete class gives
    // access to SentEvents and comes back null if another implementation is registered.
    std::shared_ptr<analytics::PlatformAnalyticsService> Analytics() const {
        return std::dynamic_pointer_cast<analytics::PlatformAnalyticsService>(
            controller->AppLocator()->Get<businesslogic::IAnalyticsService>());
    }
    fs::path EventFile() const { return dataDir / LocalAnalyticsPlatform::FILE_NAME; }

    engine::Engine engine;
    std::int64_t clockMicros = 0;
    fs::path dataDir;
    AppController* controller = nullptr;
};

TEST_F(AnalyticsStartUpTest, EventsBeforeThePlatformIsReadyAreDroppedAndLaterOnesAppendedOnce) {
    // Created before Start so that the messages logged during start-up are counted too.
    const engine::LogCapture log;
    Start();
    const auto service = Analytics();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(log.Count("Start initializing analytics..."), 1u);
    EXPECT_EQ(log.Count("Analytics status: "), 0u) << "the check completes later";
    EXPECT_FALSE(service->IsAnalyticsAvailable());
    const std::any title = std::string("Sugar");
    // Sent while the check is still pending. The single line expected in the file further down
    // proves that this event is dropped, not queued.
    service->SendEvent("purchase", "success", title);

    RunFrame();
    EXPECT_TRUE(service->IsAnalyticsAvailable());
    EXPECT_EQ(log.Count("Analytics status: Available"), 1u);
    service->SendEvent("purchase", "success", title);
    EXPECT_EQ(log.Count("Analytics event: purchase success=Sugar"), 1u);

    const std::vector<std::string> lines = LinesOf(EventFile());
    ASSERT_EQ(lines.size(), 1u);
    const auto line = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(line.at("name"), "purchase");
    EXPECT_EQ(line.at("parameters"),
              nlohmann::ordered_json::parse(R"([{"name":"success","value":"Sugar"}])"));
    EXPECT_EQ(AnalyticsAutomation::Describe(controller->AppLocator().get()),
              nlohmann::ordered_json::parse(R"({"available":true,"events":[{"name":"purchase",)"
                                            R"("parameters":[{"name":"success","value":"Sugar"}]}]})"));
}

TEST_F(AnalyticsStartUpTest, AnEventFileThatCannotBeOpenedLeavesAnalyticsOffAndTheGameGoesOn) {
    // A folder in its place cannot be opened for appending, whoever runs the test.
    fs::create_directories(EventFile());
    const engine::LogCapture log;
    Start();
    // At most 120 frames, about two seconds of game time, so a start-up that hangs fails the check
    // below instead of looping forever.
    for (int frame = 0; frame < 120 && engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN;
         ++frame) {
        RunFrame();
    }
    EXPECT_EQ(engine.scenes().ActiveSceneIndex(), engine::BuildIndex::GARDEN);
    EXPECT_FALSE(Analytics()->IsAnalyticsAvailable());
    EXPECT_EQ(log.Count("Analytics status: UnavailablePermission"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING, "cannot open"), 1u);
    Analytics()->SendEvent("purchase", "success", std::any(std::string("Sugar")));
    EXPECT_TRUE(Analytics()->SentEvents().empty());
    EXPECT_EQ(AnalyticsAutomation::Describe(controller->AppLocator().get()).at("available"), false);
}

TEST(LocalAnalyticsPlatformTest, AppendsOneStampedLinePerEventAcrossRuns) {
    const fs::path folder =
        fs::temp_directory_path() / ("orvanta-analytics-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // 2026-12-24 11:40:00 UTC.
    const std::int64_t ticks = 639'337'092'000'000'000;
    for (const char* title : {"Sugar", "Lemon"}) {
        // Each pass builds a new platform and destroys it at the end of the pass, which stands for
        // a separate run of the game on the same folder.
        LocalAnalyticsPlatform platform(folder, "1.4", [ticks] { return ticks; });
        ASSERT_EQ(platform.CheckDependencies(), AnalyticsStatus::Available);
        // The parameter without a value must stay in the line as a JSON null rather than be left
        // out.
        platform.LogEvent({"purchase", {{"success", std::string(title)}, {"count", std::nullopt}}});
    }
    const std::vector<std::string> lines = LinesOf(folder / LocalAnalyticsPlatform::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u) << "a new run appends";
    // Compared as text, which also fixes the key order and the time format. The ticks are 100 ns
    // units from the start of year 1: 739,973 whole days lead to 2026-12-24, and the remaining
    // 42,000 seconds are 11:40:00.
    EXPECT_EQ(lines[0], R"({"time":"2026-12-24T11:40:00Z","name":"purchase","parameters":)"
                        R"([{"name":"success","value":"Sugar"},{"name":"count","value":null}]})");
    EXPECT_NE(lines[1].find(R"("value":"Lemon")"), std::string::npos);
    fs::remove_all(folder);
}

// The save's no-follow rule: events never go through a link into another file, and a FIFO under the name
// does not stop the start.
TEST(LocalAnalyticsPlatformTest, ALinkOrFifoUnderTheEventFilesNameLeavesAnalyticsOff) {
    const fs::path folder =
        fs::temp_directory_path() / ("orvanta-analytics-nofollow-" + std::to_string(::getpid()));
    const fs::path events = folder / LocalAnalyticsPlatform::FILE_NAME;
    const fs::path victim = folder / "victim.txt";
    // The dangling link matters because opening it for appending would create its target. The FIFO
    // matters because a plain blocking open for writing waits until a reader turns up, which would
    // hang the start.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a link to another file", [&] { fs::create_symlink(victim, events); }},
        {"a dangling link", [&] { fs::create_symlink(folder / "created.txt", events); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(events.c_str(), 0644), 0); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        // remove_all deletes a link itself and not its target, so each case starts from an empty
        // folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the platform looks at the folder.
        std::ofstream(victim) << "keep\n";
        plant();
        LocalAnalyticsPlatform platform(folder, "1.4", [] { return std::int64_t{0}; });
        EXPECT_EQ(platform.CheckDependencies(), AnalyticsStatus::UnavailablePermission);
        // Logging after a failed check must do nothing; the checks below would catch a write that
        // went through either link.
        platform.LogEvent({"purchase", {{"success", std::string("Sugar")}}});
        EXPECT_EQ(LinesOf(victim), std::vector<std::string>{"keep"});
        EXPECT_FALSE(fs::exists(folder / "created.txt"));
    }
    fs::remove_all(folder);
}

TEST(LocalAnalyticsPlatformTest, TheEventFileKeepsItsNewestEventsBelowItsCap) {
    const fs::path folder =
        fs::temp_directory_path() / ("orvanta-analytics-cap-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path events = folder / LocalAnalyticsPlatform::FILE_NAME;
    // An earlier run left a file far above the cap: it is cut down when it opens.
    {
        // The enclosing block closes the stream, so the full size is on disk before the platform
        // opens the file.
        std::ofstream earlier(events);
        const std::string line(99, 'e');
        // Each line is 99 characters and a newline, so size grows by 100 per pass, matching the
        // bytes written.
        for (std::size_t size = 0; size < LocalAnalyticsPlatform::MAX_FILE_BYTES * 3;
             size += line.size() + 1) {
            earlier << line << '\n';
        }
    }
    LocalAnalyticsPlatform platform(folder, "1.4", [] { return std::int64_t{0}; });
    ASSERT_EQ(platform.CheckDependencies(), AnalyticsStatus::Available);
    EXPECT_LE(fs::file_size(events), LocalAnalyticsPlatform::KEPT_BYTES);
    const std::string title(200, 'x');
    // The titles alone come to more than 4,000,000 bytes. The size is checked after every event,
    // so trimming has to happen within LogEvent and not at some later point.
    for (int event = 0; event < 20000; ++event) {
        platform.LogEvent({"purchase", {{"success", title + std::to_string(event)}}});
        ASSERT_LE(fs::file_size(events), LocalAnalyticsPlatform::MAX_FILE_BYTES);
    }
    const std::vector<std::string> lines = LinesOf(events);
    ASSERT_FALSE(lines.empty());
    // A cut in the middle of a line would leave another first character, and so would a leftover
    // line of the earlier run, which consists of 'e' only.
    EXPECT_EQ(lines.front().front(), '{') << "only whole lines stay";
    EXPECT_NE(lines.back().find(title + "19999"), std::string::npos) << "the newest event stays";
    // The lower bound catches trimming that throws away far more than it needs to.
    EXPECT_GE(fs::file_size(events), LocalAnalyticsPlatform::KEPT_BYTES / 2);
    fs::remove_all(folder);
}

} // namespace
} // namespace ov::main
