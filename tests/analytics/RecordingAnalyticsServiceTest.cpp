/*
 * Checks that the recording service follows the same parameter rules as the platform one, but
 * keeps the events itself and needs no availability call.
 */
#include "analytics/RecordingAnalyticsService.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>

namespace ov::analytics {
namespace {

TEST(RecordingAnalyticsServiceTest, TextsArriveAsTextsAndEverythingElseAsAnAbsentValue) {
    RecordingAnalyticsService service;
    // The three-argument form takes the parameter's name from the caller; the next call leaves it
    // out and gets "value".
    service.SendEvent("purchase", "success", std::any(std::string("Sugar")));
    service.SendEvent("purchase", std::any(3));
    service.SendEvent("level",
                      {{"bush", std::any(std::string("Blueberry bush"))}, {"berries", std::any(12)}});

    const auto& events = service.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].ToText(), "purchase success=Sugar");
    ASSERT_EQ(events[1].parameters.size(), 1u);
    EXPECT_EQ(events[1].parameters[0].first, "value") << "the one-parameter form names it value";
    EXPECT_EQ(events[1].parameters[0].second, std::nullopt);
    // The int 12 is not a text, so it prints as a dash, while its name and its place after bush
    // are kept.
    EXPECT_EQ(events[2].ToText(), "level bush=Blueberry bush berries=-");
}

} // namespace
} // namespace ov::analytics
