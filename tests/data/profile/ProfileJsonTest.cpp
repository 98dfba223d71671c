/*
 * Pins the JSON form of the player profile in both directions. FullProfile and FULL_JSON describe
 * the same profile, once as an object and once as text, and the writing and round-trip tests
 * compare one with the other. Further tests cover tolerant reading, where keys may be missing,
 * unknown or out of order, and strict reading, where a value of the wrong type or range is refused
 * with a message naming its key.
 */
#include "data/profile/ProfileJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::data {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// A delay above 2^31 and a negative consent: both must survive exactly.
PlayerProfileEntity FullProfile() {
    // Gold is the largest 32-bit value, the steps 3, 1, 2 are unsorted, and music is off while
    // sound is on, so a narrowed number, a sorted list or a swap of those two flags would show.
    return PlayerProfileEntity(-1739587184, 2'147'483'647, {{201, 3}, {2048, 0}},
                               {{0, 101, -1, 0}, {1, 1030, 4, 638'000'000'000'000'000LL}}, {251, 252}, -1,
                               true, std::make_shared<std::vector<int>>(std::vector<int>{3, 1, 2}), false,
                               true, 5'000'000'000LL);
}

// The adjacent literals join into one text without line breaks. It must change together with
// FullProfile, and it is compared character by character, so key order and spacing count.
const std::string FULL_JSON =
    R"({"_entityID":-1739587184,"_goldData":2147483647,"_ingredientsData":[{"ID":201,"Count":3},{"ID":2048,"Count":0}],)"
    R"("_bushesMetaData":[{"EntityID":0,"BushID":101,"Position":-1,"RestoringTime":0},)"
    R"({"EntityID":1,"BushID":1030,"Position":4,"RestoringTime":638000000000000000}],"_recipes":[251,252],)"
    R"("_adsTrackingConsent":-1,"_tutorialPassedSteps":[3,1,2],"_musicOn":false,"_soundOn":true,)"
    R"("_privacyPolicyConsent":true,"_rewardedGoldDelay":5000000000})";

void ExpectSameProfile(const IPlayerProfileEntity& actual, const IPlayerProfileEntity& expected) {
    EXPECT_EQ(actual.EntityID(), expected.EntityID());
    EXPECT_EQ(actual.GoldData(), expected.GoldData());
    EXPECT_EQ(actual.IngredientsData(), expected.IngredientsData());
    EXPECT_EQ(actual.BushesMetaData(), expected.BushesMetaData());
    EXPECT_EQ(actual.Recipes(), expected.Recipes());
    EXPECT_EQ(actual.AdsTrackingConsent(), expected.AdsTrackingConsent());
    // Compares the contents, since two profiles made separately hold different list objects. Both
    // pointers must be non-null.
    EXPECT_EQ(*actual.TutorialPassedSteps(), *expected.TutorialPassedSteps());
    EXPECT_EQ(actual.MusicOn(), expected.MusicOn());
    EXPECT_EQ(actual.SoundOn(), expected.SoundOn());
    EXPECT_EQ(actual.PrivacyPolicyConsent(), expected.PrivacyPolicyConsent());
    EXPECT_EQ(actual.RewardedGoldDelay(), expected.RewardedGoldDelay());
}

TEST(ProfileJsonTest, WritesEveryKeyInFieldOrderWithoutWhiteSpace) {
    // The cast selects the conversion written for the interface. Json is the ordered variant,
    // which keeps keys in the order they were written; the plain nlohmann::json would sort them by
    // name.
    const Json json = static_cast<const IPlayerProfileEntity&>(FullProfile());
    EXPECT_EQ(json.dump(), FULL_JSON);
}

TEST(ProfileJsonTest, EmptyListsAreWrittenAsEmptyArrays) {
    const Json json = static_cast<const IPlayerProfileEntity&>(PlayerProfileEntity());
    EXPECT_EQ(json.dump(),
              R"({"_entityID":0,"_goldData":0,"_ingredientsData":[],"_bushesMetaData":[],)"
              R"("_recipes":[],"_adsTrackingConsent":0,"_tutorialPassedSteps":[],"_musicOn":false,)"
              R"("_soundOn":false,"_privacyPolicyConsent":false,"_rewardedGoldDelay":0})");
}

TEST(ProfileJsonTest, ReadingBackGivesEveryFieldUnchanged) {
    const PlayerProfileEntity read = Json::parse(FULL_JSON).get<PlayerProfileEntity>();
    ExpectSameProfile(read, FullProfile());
    // Writing the result again also catches a field that is read correctly but lost on the way
    // out.
    EXPECT_EQ(Json(static_cast<const IPlayerProfileEntity&>(read)).dump(), FULL_JSON);
}

// The keys stand in another order than the writer's, and the same tolerance holds inside the list
// entries, where "Extra" is ignored.
TEST(ProfileJsonTest, KeysAreMatchedByNameUnknownOnesIgnoredMissingOnesDefault) {
    const PlayerProfileEntity read =
        Json::parse(R"({"_future":{"x":1},"_soundOn":true,"_goldData":40,)"
                    R"("_ingredientsData":[{"Count":2,"ID":201,"Extra":"x"},{"ID":202}]})")
            .get<PlayerProfileEntity>();
    EXPECT_EQ(read.GoldData(), 40);
    EXPECT_TRUE(read.SoundOn());
    EXPECT_FALSE(read.MusicOn());
    // The second entry has no Count, so it is kept with 0 instead of being dropped or refused.
    EXPECT_EQ(read.IngredientsData(), (std::vector<SerializableIngredientData>{{201, 2}, {202, 0}}));
    EXPECT_TRUE(read.BushesMetaData().empty());
    EXPECT_EQ(read.EntityID(), 0);
    ASSERT_NE(read.TutorialPassedSteps(), nullptr);
    EXPECT_TRUE(read.TutorialPassedSteps()->empty());
}

struct WrongValueCase {
    std::string name;
    std::string json;
    // Text that must occur in the error message, which may hold more than this.
    std::string key;
};

// Readable parameter in test names and failure messages.
void PrintTo(const WrongValueCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileJsonWrongValueTest : public ::testing::TestWithParam<WrongValueCase> {};

TEST_P(ProfileJsonWrongValueTest, ValueThatDoesNotFitIsRejectedNamingItsKey) {
    try {
        // The texts are well-formed JSON, so the refusal must come from the conversion. An
        // exception of the library's own type is not an invalid_argument and would fail the test,
        // so the reader has to check types itself.
        Json::parse(GetParam().json).get<PlayerProfileEntity>();
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().key));
    }
}

// The number cases sit just past a limit: 2147483648 and -2147483649 are one outside the 32-bit
// range, and 9223372036854775808 is one above the signed 64-bit maximum. RestoringTime has a
// tighter range than its type: 0 is accepted, -1 is not, and the refused upper value would still
// fit in 64 bits. List entries are named by an index from zero, so the bad second step is reported
// as _tutorialPassedSteps[1].
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileJsonWrongValueTest,
    ::testing::Values(
        WrongValueCase{"NotAnObject", "[1,2]", "profile"},
        WrongValueCase{"GoldAsText", R"({"_goldData":"12"})", "_goldData"},
        WrongValueCase{"GoldAsFraction", R"({"_goldData":1.5})", "_goldData"},
        WrongValueCase{"GoldBeyondInt32", R"({"_goldData":2147483648})", "_goldData"},
        WrongValueCase{"GoldBelowInt32", R"({"_goldData":-2147483649})", "_goldData"},
        WrongValueCase{"DelayBeyondInt64", R"({"_rewardedGoldDelay":9223372036854775808})",
                       "_rewardedGoldDelay"},
        WrongValueCase{"BoolAsNumber", R"({"_musicOn":1})", "_musicOn"},
        WrongValueCase{"NullBool", R"({"_privacyPolicyConsent":null})", "_privacyPolicyConsent"},
        WrongValueCase{"RecipesNotAList", R"({"_recipes":251})", "_recipes"},
        WrongValueCase{"StepNotInteger", R"({"_tutorialPassedSteps":[1,"2"]})", "_tutorialPassedSteps[1]"},
        WrongValueCase{"IngredientNotObject", R"({"_ingredientsData":[[201,3]]})", "_ingredientsData[0]"},
        WrongValueCase{"IngredientCountText", R"({"_ingredientsData":[{"ID":201,"Count":"3"}]})", "Count"},
        WrongValueCase{"RestoringTimeNegative",
                       R"({"_bushesMetaData":[{"EntityID":0,"BushID":101,"RestoringTime":-1}]})",
                       "RestoringTime"},
        WrongValueCase{"RestoringTimeBeyondDates",
                       R"({"_bushesMetaData":[{"RestoringTime":3155378976000000000}]})", "RestoringTime"}),
    [](const ::testing::TestParamInfo<WrongValueCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace ov::data
