/*
 * Tests how a loaded profile is made usable: Mend returns a corrected copy together with one line
 * of text per change. Ingredients with a negative count are dropped, while bushes that repeat an
 * EntityID stay and get a new one. The last test checks the rule for picking a free identity on
 * its own, and the mender's new numbers follow that rule.
 */
#include "businesslogic/save/SaveProfileMender.h"

#include "businesslogic/service/BushIdentity.h"
#include "data/profile/ProfileJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace ov::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Varies the two lists that can be mended; the other fields are fixed values that must come
// through unchanged.
data::PlayerProfileEntity ProfileWith(std::vector<data::SerializableIngredientData> ingredients,
                                      std::vector<data::SerializableBushMetaData> bushes) {
    return data::PlayerProfileEntity(5, 40, std::move(ingredients), std::move(bushes), {251}, 1, true,
                                     std::make_shared<std::vector<int>>(std::vector<int>{0}), true, false, 7);
}

nlohmann::ordered_json AsJson(const data::PlayerProfileEntity& profile) {
    return nlohmann::ordered_json(static_cast<const data::IPlayerProfileEntity&>(profile));
}

TEST(SaveProfileMenderTest, SoundProfileIsKeptAsItIs) {
    // A count of 0 and a gap between identities 0 and 4 are both valid, so neither may be touched.
    const auto profile = ProfileWith({{201, 3}, {202, 0}}, {{0, 101, 0, 0}, {4, 102, 1, 9}});
    const MendedProfile mended = SaveProfileMender::Mend(profile);
    EXPECT_THAT(mended.Changes, IsEmpty());
    EXPECT_EQ(AsJson(mended.Profile), AsJson(profile));
}

TEST(SaveProfileMenderTest, RepeatedBushIdentitiesBecomeNewOnesAndEveryBushStays) {
    // The first bush with an identity keeps it. With the highest at 3 and five bushes, the next
    // identity is the larger of 4 and 5, so the repeats get 5, 6 and 7 in list order.
    const auto profile =
        ProfileWith({}, {{0, 101, 0, 5}, {0, 102, 1, 6}, {3, 103, 2, 7}, {0, 104, 3, 8}, {3, 105, 4, 9}});
    const MendedProfile mended = SaveProfileMender::Mend(profile);
    EXPECT_THAT(mended.Profile.BushesMetaData(), ElementsAre(data::SerializableBushMetaData{0, 101, 0, 5},
                                                             data::SerializableBushMetaData{5, 102, 1, 6},
                                                             data::SerializableBushMetaData{3, 103, 2, 7},
                                                             data::SerializableBushMetaData{6, 104, 3, 8},
                                                             data::SerializableBushMetaData{7, 105, 4, 9}));
    // Three of the five bushes changed, so three lines are expected; the first one names the bush
    // type, its position and the new identity.
    ASSERT_EQ(mended.Changes.size(), 3u);
    EXPECT_EQ(mended.Changes[0], "two bushes have EntityID 0; the bush 102 at position 1 now has EntityID 5");
    // Everything else of the profile is carried over.
    EXPECT_EQ(mended.Profile.GoldData(), 40);
    EXPECT_EQ(mended.Profile.RewardedGoldDelay(), 7);
    EXPECT_EQ(mended.Profile.Recipes(), std::vector<int>{251});
}

TEST(SaveProfileMenderTest, NegativeCountsAreDropped) {
    // The first and last entries go and the middle one stays, so removal must not skip or shift
    // its neighbours.
    const auto profile = ProfileWith({{201, -2147483647}, {202, 4}, {203, -1}}, {});
    const MendedProfile mended = SaveProfileMender::Mend(profile);
    EXPECT_THAT(mended.Profile.IngredientsData(), ElementsAre(data::SerializableIngredientData{202, 4}));
    ASSERT_EQ(mended.Changes.size(), 2u);
    EXPECT_THAT(mended.Changes[0], HasSubstr("ingredient 201 has the negative count -2147483647"));
    EXPECT_THAT(mended.Changes[1], HasSubstr("ingredient 203"));
}

// The result is the larger of the highest identity plus one and the number of entries. {9, 2}
// gives 10 from the highest; {0, 0, 0} gives 3 from the count, where the highest alone would give
// 1.
TEST(BushIdentityTest, NextIsPastTheHighestAndAtLeastTheCount) {
    EXPECT_EQ(BushIdentity::Next({}), 0);
    EXPECT_EQ(BushIdentity::Next({0, 1, 2}), 3);
    EXPECT_EQ(BushIdentity::Next({9, 2}), 10);
    EXPECT_EQ(BushIdentity::Next({0, 0, 0}), 3);
    // Past the int range it takes the lowest free identity.
    EXPECT_EQ(BushIdentity::Next({0, std::numeric_limits<int>::max(), 2}), 1);
}

} // namespace
} // namespace ov::businesslogic
