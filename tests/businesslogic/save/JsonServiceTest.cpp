/*
 * Checks JsonService in both directions: text to a profile or plain value through FromJson and
 * Parse, and back through ToJson. The tests share no state, since each makes its own service and
 * works on strings in memory. Every refusal they expect arrives as JsonError, so one catch covers
 * bad syntax, wrong shapes, deep nesting and bytes that are not UTF-8.
 */
#include "businesslogic/save/JsonService.h"

#include "data/profile/ProfileJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

TEST(JsonServiceTest, ProfileRoundTripsThroughTheSameText) {
    const JsonService service;
    // The comparison is on exact text, so this literal must keep the written key order and hold no
    // spaces. 3000000000 does not fit a 32-bit int, so the delay has to stay 64-bit both ways.
    const std::string text =
        R"({"_entityID":9,"_goldData":30,"_ingredientsData":[{"ID":201,"Count":4}],"_bushesMetaData":[],)"
        R"("_recipes":[251],"_adsTrackingConsent":1,"_tutorialPassedSteps":[0],"_musicOn":true,"_soundOn":false,)"
        R"("_privacyPolicyConsent":true,"_rewardedGoldDelay":3000000000})";
    const auto profile = service.FromJson<data::PlayerProfileEntity>(text);
    EXPECT_EQ(service.ToJson<data::IPlayerProfileEntity>(profile), text);
}

class JsonServiceRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonServiceRejectTest, TextThatIsNotAProfileThrowsJsonError) {
    const JsonService service;
    EXPECT_THROW(service.FromJson<data::PlayerProfileEntity>(GetParam()), JsonError);
}

// "null" and "\"profile\"" are valid JSON but no objects, and "many" is a string where gold needs
// a number. The last text hides the bad byte 0xFF under a key the profile does not use.
INSTANTIATE_TEST_SUITE_P(Texts, JsonServiceRejectTest,
                         ::testing::Values("", "{", R"({"_goldData":1} trailing)", "null", R"("profile")",
                                           R"({"_goldData":"many"})", "{\"_x\":\"\xFF\"}"));

TEST(JsonServiceTest, TextNestedDeeperThanTheLimitThrowsJsonError) {
    const JsonService service;
    const std::string deep = R"({"_x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_THROW(service.FromJson<data::PlayerProfileEntity>(deep), JsonError);
    EXPECT_THROW(service.Parse(deep), JsonError);
}

// orvanta-save check and the game's log repeat the error: a crafted file must not fill them.
TEST(JsonServiceTest, ErrorsRepeatOnlyTheStartOfAHugeValue) {
    const JsonService service;
    // A 1 and 400 zeros: too large even for a double. The four texts fail as a number, with an
    // exponent, at a stray x and at a broken literal.
    const std::string digits = "1" + std::string(400, '0');
    for (const std::string& text : {R"({"_goldData":)" + digits + "}", R"({"_goldData":)" + digits + "e400}",
                                    R"({"_goldData":)" + digits + "x}", R"({"_goldData":t)" + digits + "}"}) {
        try {
            service.FromJson<data::PlayerProfileEntity>(text);
            ADD_FAILURE() << "accepted " << text.substr(0, 30);
        } catch (const JsonError& error) {
            EXPECT_LT(std::string(error.what()).size(), 200u) << error.what();
        }
    }
}

TEST(JsonServiceTest, PlainValuesUseTheLibraryMapping) {
    const JsonService service;
    EXPECT_EQ(service.FromJson<std::vector<int>>("[1, 2,\n 3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(service.ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
    EXPECT_THROW(service.FromJson<std::vector<int>>(R"(["a"])"), JsonError);
}

TEST(JsonServiceTest, TextThatIsNotUtf8IsNotWrittenDamaged) {
    const JsonService service;
    EXPECT_THROW(service.ToJson(std::string("\xC3")), JsonError);
}

} // namespace
} // namespace ov::businesslogic
