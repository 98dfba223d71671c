/*
 * Checks what PlayerProfileEntity shares with its caller and what it copies, how its setters act,
 * and the values of a default profile. The list of tutorial steps is held by shared pointer, so a
 * change made by either side is seen by both.
 */
#include "data/profile/PlayerProfileEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::data {
namespace {

TEST(PlayerProfileEntityTest, KeepsTheCallersTutorialListButCopiesTheSequences) {
    auto steps = std::make_shared<std::vector<int>>(std::vector<int>{1});
    std::vector<SerializableIngredientData> ingredients = {{201, 3}};
    PlayerProfileEntity profile(5, 10, ingredients, {}, {251}, 0, false, steps, true, true, 0);

    // Both lists are changed after construction: the steps grow to {1, 2} inside the profile too,
    // while its ingredients stay at one entry.
    steps->push_back(2);
    ingredients.push_back({202, 1});
    EXPECT_EQ(profile.TutorialPassedSteps(), steps);
    EXPECT_EQ(*profile.TutorialPassedSteps(), (std::vector<int>{1, 2}));
    EXPECT_EQ(profile.IngredientsData().size(), 1u);
}

TEST(PlayerProfileEntityTest, SettersReplaceTheirFields) {
    PlayerProfileEntity profile(1, 0, {}, {}, {}, 0, false, nullptr, true, true, 0);
    ASSERT_NE(profile.TutorialPassedSteps(), nullptr) << "a missing list becomes an empty one";
    profile.SetMusicOn(false);
    profile.SetSoundOn(false);
    auto steps = std::make_shared<std::vector<int>>(std::vector<int>{4, 5});
    // The setter keeps the pointer it is given, so the profile shares this list from now on.
    profile.SetTutorialPassedSteps(steps);
    EXPECT_FALSE(profile.MusicOn());
    EXPECT_FALSE(profile.SoundOn());
    EXPECT_EQ(profile.TutorialPassedSteps(), steps);
}

TEST(PlayerProfileEntityTest, DefaultProfileHasEveryFieldAtItsDefault) {
    const PlayerProfileEntity profile;
    EXPECT_EQ(profile.EntityID(), 0);
    EXPECT_EQ(profile.GoldData(), 0);
    EXPECT_TRUE(profile.IngredientsData().empty());
    EXPECT_TRUE(profile.BushesMetaData().empty());
    EXPECT_TRUE(profile.Recipes().empty());
    EXPECT_EQ(profile.AdsTrackingConsent(), 0);
    // ASSERT, because the next line dereferences the pointer. A default profile has an empty list,
    // not a null one.
    ASSERT_NE(profile.TutorialPassedSteps(), nullptr);
    EXPECT_TRUE(profile.TutorialPassedSteps()->empty());
    EXPECT_FALSE(profile.MusicOn());
    EXPECT_FALSE(profile.SoundOn());
    EXPECT_FALSE(profile.PrivacyPolicyConsent());
    EXPECT_EQ(profile.RewardedGoldDelay(), 0);
}

} // namespace
} // namespace ov::data
