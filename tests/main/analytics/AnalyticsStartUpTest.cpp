/*
 * Follows analytics from the game's start-up to the lines in its event file. The fixture boots the
 * application on an engine whose clock moves by hand, with a data folder of its own, and reads
 * results from the log, the service and the file. The platform's check finishes some time after
 * start-up, so the tests distinguish events sent before it, after it, and when the file cannot be
 * opened. A last test drives the local platform directly, without an engine, to fix the format of
 * a line.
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
#include <string>
#include <vector>

#include <unistd.h>

namespace ov::main {
namespace {

namespace fs = std::filesystem;

// Returns the lines without their line ends. A file that cannot be opened gives an empty list, so
// a missing event file reads as one with no events.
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
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // the tests within one process. The folder is still cleared first, since an earlier
        // process with the same id may have left one behind.
        dataDir = fs::temp_directory_path() /
                  ("orvanta-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        // Engine time reads this field, so it stands still until RunFrame moves it.
        engine.time().SetClock([this] { return clockMicros; });
        engine.application().SetDataPath(dataDir.string());
    }
    ~AnalyticsStartUpTest() override {
        // The overload with an error code is used so that a failed clean-up does not throw out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    // Kept out of the constructor so that a test can first prepare the data folder or begin
    // capturing the log. The controller is null until this has run, so Analytics() must not be
    // called earlier.
    void Start() {
        GameContent content = GameBootstrap::LoadContent(engine);
        GameBootstrap::RegisterScenes(engine);
        controller = &GameBootstrap::CreateApplication(engine, std::move(content));
    }
    void RunFrame() {
        // The clock moves before the frame runs, so the frame sees a step of about a sixtieth of a
        // second.
        clockMicros += 16667;
        engine.RunOneFrame();
    }
    // Gives null when the registered service is of another type, which is why the first test
    // asserts the result before using it.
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
    // The capture has to exist before Start, or the start-up lines counted below would be missed.
    const engine::LogCapture log;
    Start();
    const auto service = Analytics();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(log.Count("Start initializing analytics..."), 1u);
    EXPECT_EQ(log.Count("Analytics status: "), 0u) << "the check completes later";
    EXPECT_FALSE(service->IsAnalyticsAvailable());
    const std::any title = std::string("Sugar");
    // Sent while the check is still pending. This event is dropped, not queued: the same event
    // sent again after the next frame leaves one line in the file, where a queue would leave two.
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
    // The automation's report has to agree with the file: it lists the event that was sent and
    // leaves out the dropped one.
    EXPECT_EQ(AnalyticsAutomation::Describe(controller->AppLocator().get()),
              nlohmann::ordered_json::parse(R"({"available":true,"events":[{"name":"purchase",)"
                                            R"("parameters":[{"name":"success","value":"Sugar"}]}]})"));
}

TEST_F(AnalyticsStartUpTest, AnEventFileThatCannotBeOpenedLeavesAnalyticsOffAndTheGameGoesOn) {
    // A folder in its place cannot be opened for appending, whoever runs the test.
    fs::create_directories(EventFile());
    const engine::LogCapture log;
    Start();
    // Stops at the garden, or after 120 frames (about two seconds of game time) so that a start-up
    // which gets stuck fails the check below instead of looping for ever.
    for (int frame = 0; frame < 120 && engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN;
         ++frame) {
        RunFrame();
    }
    EXPECT_EQ(engine.scenes().ActiveSceneIndex(), engine::BuildIndex::GARDEN);
    EXPECT_FALSE(Analytics()->IsAnalyticsAvailable());
    // A file that cannot be opened is reported as missing permission, once, together with one
    // warning that gives the reason.
    EXPECT_EQ(log.Count("Analytics status: UnavailablePermission"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING, "cannot open"), 1u);
    // Callers need not ask first whether analytics is available: an event sent while it is off is
    // ignored and not recorded.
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
    // Each pass creates a platform and destroys it again, like one run of the game. The second
    // must add to the file that the first left behind.
    for (const char* title : {"Sugar", "Lemon"}) {
        LocalAnalyticsPlatform platform(folder, "1.4", [ticks] { return ticks; });
        ASSERT_EQ(platform.CheckDependencies(), AnalyticsStatus::Available);
        // The second parameter has no value. It is written as null and not left out, as the
        // expected line shows.
        platform.LogEvent({"purchase", {{"success", std::string(title)}, {"count", std::nullopt}}});
    }
    const std::vector<std::string> lines = LinesOf(folder / LocalAnalyticsPlatform::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u) << "a new run appends";
    // The whole line is compared as text, so the order of the keys and the time stamp in whole
    // seconds belong to the format.
    EXPECT_EQ(lines[0], R"({"time":"2026-12-24T11:40:00Z","name":"purchase","parameters":)"
                        R"([{"name":"success","value":"Sugar"},{"name":"count","value":null}]})");
    EXPECT_NE(lines[1].find(R"("value":"Lemon")"), std::string::npos);
    fs::remove_all(folder);
}

} // namespace
} // namespace ov::main
