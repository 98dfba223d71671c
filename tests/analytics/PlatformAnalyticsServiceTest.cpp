/*
 * Checks that the analytics service passes events to its platform only after it was declared
 * available, and how it turns parameters into texts. Tests send through the service and read what
 * reached the recording platform. The service starts unavailable, so a test that expects events
 * calls SetAnalyticsAvailable(true) first.
 */
#include "analytics/PlatformAnalyticsService.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::analytics {
namespace {

class RecordingPlatform final : public IAnalyticsPlatform {
public:
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }

    std::vector<AnalyticsEvent> events;
};

class PlatformAnalyticsServiceTest : public ::testing::Test {
protected:
    // Declared before service, whose initializer uses it; members are built in declaration order.
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    PlatformAnalyticsService service{nullptr, platform};
};

TEST_F(PlatformAnalyticsServiceTest, APurchaseBeforeThePlatformIsReadyIsDroppedAndLoggedOnceAfter) {
    const std::any title = std::string("Sugar pack");
    service.SendEvent("purchase", "success", title);
    EXPECT_TRUE(platform->events.empty());
    EXPECT_TRUE(service.SentEvents().empty());

    service.SetAnalyticsAvailable(true);
    service.SendEvent("purchase", "success", title);
    // Exactly one event after two sends: a queue flushed on becoming available would give two. The
    // assertion stops the test before events[0] is read from an empty list.
    ASSERT_EQ(platform->events.size(), 1u) << "the dropped event is not queued";
    EXPECT_EQ(platform->events[0].name, "purchase");
    ASSERT_EQ(platform->events[0].parameters.size(), 1u);
    EXPECT_EQ(platform->events[0].parameters[0].first, "success");
    EXPECT_EQ(platform->events[0].parameters[0].second, "Sugar pack");
    EXPECT_EQ(service.SentEvents().size(), 1u);
}

TEST_F(PlatformAnalyticsServiceTest, TextsArriveAsTextsAndEverythingElseAsAnAbsentValue) {
    service.SetAnalyticsAvailable(true);
    // An int is not a text, so the parameter is kept but its value is absent.
    service.SendEvent("purchase", std::any(3));
    service.SendEvent("level",
                      {{"bush", std::any(std::string("Blueberry bush"))}, {"berries", std::any(12)}});
    // The type is spelled out because a bare {} could also mean an empty std::any.
    service.SendEvent("level", PlatformAnalyticsService::Parameters{});

    ASSERT_EQ(platform->events.size(), 3u);
    ASSERT_EQ(platform->events[0].parameters.size(), 1u);
    EXPECT_EQ(platform->events[0].parameters[0].first, "value") << "the one-parameter form names it value";
    EXPECT_EQ(platform->events[0].parameters[0].second, std::nullopt);
    // The parameters come in the order written, not sorted, and an absent value prints as a dash.
    EXPECT_EQ(platform->events[1].ToText(), "level bush=Blueberry bush berries=-") << "in the map's order";
    EXPECT_TRUE(platform->events[2].parameters.empty());
}

TEST_F(PlatformAnalyticsServiceTest, EveryFormIsDroppedWhileThePlatformIsNotReady) {
    service.SendEvent("purchase", std::any(std::string("Sugar")));
    service.SendEvent("level", {{"bush", std::any(std::string("Blueberry bush"))}});
    EXPECT_TRUE(platform->events.empty());
}

} // namespace
} // namespace ov::analytics
