/*
 * Keeps one live profile in memory and turns changes into writes through the profile factory. A
 * change takes one of two paths. Consents and the gold delay go into a member first, and
 * UpdateAndSave then builds a whole new profile from the live services. The sound, music and
 * tutorial methods edit the current profile in place and save it directly. The bush and recipe
 * services are looked up on each rebuild, so they must be in the locator by the first rebuild, not
 * at construction.
 */
#include "businesslogic/profile/PlayerProfileService.h"

#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/IRecipeService.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/impl/GardenEntity.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

PlayerProfileService::PlayerProfileService(const std::shared_ptr<common::ILocator>& locator,
                                           std::shared_ptr<data::IPlayerProfileFactory> factory)
    : _locator(locator), _storageService(locator->Get<IStorageService>()),
      _serializeService(locator->Get<ISerializeService>()), _factory(std::move(factory)) {
    if (_factory == nullptr) {
        throw std::invalid_argument("PlayerProfileService: the profile factory is null");
    }
    _profile = _factory->Create();
    if (_profile == nullptr) {
        throw std::runtime_error("PlayerProfileService: the profile factory gave no profile");
    }
    // A rebuild writes these copies back, so they must start from the loaded values; otherwise the
    // first UpdateAndSave would replace the stored consents and delay with the member defaults.
    _adsTrackingConsent = static_cast<data::AdsTrackingConsentType>(_profile->AdsTrackingConsent());
    _privacyPolicyConsent = _profile->PrivacyPolicyConsent();
    _rewardedGoldDelay = _profile->RewardedGoldDelay();
    // Computed once from the loaded profile; later rebuilds replace the profile but leave this
    // list as it is.
    _unknownBushes = _serializeService->UnknownBushes(_profile->BushesMetaData());
}

// Turns an expired weak pointer into an exception, so callers need no null check. The returned
// pointer keeps the locator alive while they use it.
std::shared_ptr<common::ILocator> PlayerProfileService::Locator() const {
    auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("PlayerProfileService: the application locator is gone");
    }
    return locator;
}

void PlayerProfileService::SetAdsTrackingConsent(data::AdsTrackingConsentType value) {
    // The member must be set before the rebuild, which reads the consent from here and not from
    // the old profile.
    _adsTrackingConsent = value;
    UpdateAndSave();
}

void PlayerProfileService::SetPrivacyPolicyConsent(bool value) {
    _privacyPolicyConsent = value;
    UpdateAndSave();
}

bool PlayerProfileService::IsTutorialPassed(data::ITutorialEntity& tutorialData) const {
    // Compares counts, not step ids: with 3 tutorial steps, any 3 stored ids are enough. A missing
    // list counts as 0 passed steps.
    const auto steps = _profile->TutorialPassedSteps();
    const std::size_t passed = steps == nullptr ? 0 : steps->size();
    return passed >= tutorialData.Steps().Count();
}

void PlayerProfileService::SaveProfile() {
    _factory->Save(*_profile);
}

void PlayerProfileService::UpdateProfileWithCurrentData() {
    const auto locator = Locator();
    const auto bushes = locator->Get<IBushService>()->GetGardenBushesMetaData();
    const auto* ingredients = _storageService->GetAvailableIngredients();
    // Takes the place of a null ingredient map, so the factory receives a real, empty map.
    const IStorageService::IngredientMap noIngredients;
    const auto& recipes = locator->Get<IRecipeService>()->GetUnlockedRecipes();
    // The arguments are read from the old profile before the assignment replaces it, which is how
    // the id, steps and switches carry over. A pointer obtained earlier from PlayerProfile() does
    // not follow this assignment.
    _profile = _factory->Create(_profile->EntityID(), _storageService->Gold(), bushes,
                                ingredients == nullptr ? noIngredients : *ingredients, recipes,
                                static_cast<int>(_adsTrackingConsent), _privacyPolicyConsent,
                                _profile->TutorialPassedSteps(), _profile->MusicOn(), _profile->SoundOn(),
                                _rewardedGoldDelay);
}

std::vector<std::shared_ptr<PlayerProfileService::IngredientAmount>>
PlayerProfileService::GetStorageData() const {
    return _serializeService->DeserializeList<IngredientAmount>(_profile->IngredientsData());
}

std::shared_ptr<data::IGardenEntity> PlayerProfileService::GetGardenData() const {
    auto bushes = _serializeService->DeserializeList<data::IBushMetaData>(_profile->BushesMetaData());
    // A garden cannot hold a missing bush: the ones the content lacks stay in the save file only.
    bushes.erase(std::remove(bushes.begin(), bushes.end(), nullptr), bushes.end());
    return std::make_shared<data::GardenEntity>(bushes);
}

void PlayerProfileService::ToggleSound() {
    _profile->SetSoundOn(!_profile->SoundOn());
    SaveProfile();
}

void PlayerProfileService::ToggleMusic() {
    _profile->SetMusicOn(!_profile->MusicOn());
    SaveProfile();
}

void PlayerProfileService::UpdateAndSave() {
    UpdateProfileWithCurrentData();
    SaveProfile();
}

void PlayerProfileService::UpdateTutorialSteps(int stepID) {
    auto steps = _profile->TutorialPassedSteps();
    if (steps == nullptr) {
        steps = std::make_shared<std::vector<int>>();
        _profile->SetTutorialPassedSteps(steps);
    }
    // IsTutorialPassed counts the entries, so a repeated id would pass for one more finished step.
    if (std::find(steps->begin(), steps->end(), stepID) != steps->end()) {
        return;
    }
    steps->push_back(stepID);
    SaveProfile();
}

void PlayerProfileService::SaveRewardedGoldDelay(std::int64_t delayTicks) {
    _rewardedGoldDelay = delayTicks;
    UpdateAndSave();
}

} // namespace ov::businesslogic
