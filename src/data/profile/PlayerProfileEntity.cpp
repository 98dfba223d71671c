/*
 * Builds the profile record and puts an empty list of passed tutorial steps wherever none is
 * given. Both constructors and the setter do this, so code that reads the list need not handle a
 * null from them.
 */
#include "data/profile/PlayerProfileEntity.h"

#include <utility>

namespace ov::data {

PlayerProfileEntity::PlayerProfileEntity() : _tutorialPassedSteps(std::make_shared<std::vector<int>>()) {}

// The condition on tutorialPassedSteps is evaluated before the move, so testing and moving it in
// one expression is well defined.
PlayerProfileEntity::PlayerProfileEntity(int entityId, int goldData,
                                         std::vector<SerializableIngredientData> ingredients,
                                         std::vector<SerializableBushMetaData> bushes,
                                         std::vector<int> recipes, int adsTrackingConsent,
                                         bool privacyPolicyConsent,
                                         std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn,
                                         bool soundOn, std::int64_t rewardedGoldDelay)
    : _entityID(entityId), _goldData(goldData), _ingredientsData(std::move(ingredients)),
      _bushesMetaData(std::move(bushes)), _recipes(std::move(recipes)),
      _adsTrackingConsent(adsTrackingConsent),
      _tutorialPassedSteps(tutorialPassedSteps ? std::move(tutorialPassedSteps)
                                               : std::make_shared<std::vector<int>>()),
      _musicOn(musicOn), _soundOn(soundOn), _privacyPolicyConsent(privacyPolicyConsent),
      _rewardedGoldDelay(rewardedGoldDelay) {}

// Swaps the pointer, not the contents: whoever fetched the old list earlier keeps it, but its
// changes no longer reach this profile.
void PlayerProfileEntity::SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> tutorialPassedSteps) {
    _tutorialPassedSteps =
        tutorialPassedSteps ? std::move(tutorialPassedSteps) : std::make_shared<std::vector<int>>();
}

} // namespace ov::data
