#pragma once

#include "common/locator/IService.h"
#include "data/entity/IGardenEntity.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IPlayerProfileEntity.h"
#include "data/entity/ITutorialEntity.h"
#include "data/enums/AdsTrackingConsentType.h"
#include "data/structure/OVPair.h"
#include "data/structure/SerializableBushMetaData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ov::businesslogic {

// Owns the live profile for the whole run and writes it to the save file on every change.
class IPlayerProfileService : public virtual common::IService {
public:
    using IngredientAmount = data::OVPair<std::shared_ptr<data::IIngredientEntity>, int>;

    virtual std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const = 0;
    virtual data::AdsTrackingConsentType AdsTrackingConsent() const = 0;
    // Rebuilds the profile and saves.
    virtual void SetAdsTrackingConsent(data::AdsTrackingConsentType value) = 0;
    virtual bool PrivacyPolicyConsent() const = 0;
    // Rebuilds the profile and saves.
    virtual void SetPrivacyPolicyConsent(bool value) = 0;
    // At least as many passed steps as the tutorial has.
    virtual bool IsTutorialPassed(data::ITutorialEntity& tutorialData) const = 0;
    // Saves the profile as it is, without a rebuild.
    virtual void SaveProfile() = 0;
    virtual void UpdateProfileWithCurrentData() = 0;
    // The stored ingredients in stored order; an ingredient the content lacks is a null element.
    virtual std::vector<std::shared_ptr<IngredientAmount>> GetStorageData() const = 0;
    // The stored bushes the content knows, as a new garden.
    virtual std::shared_ptr<data::IGardenEntity> GetGardenData() const = 0;
    // Stored bushes of the loaded file whose bush the content lacks.
    virtual const std::vector<data::SerializableBushMetaData>& GetUnknownBushes() const = 0;
    virtual std::string GetPlayerProfileLocale() const = 0;
    virtual void ToggleSound() = 0;
    virtual void ToggleMusic() = 0;
    virtual void UpdateAndSave() = 0;
    // Appends and saves only a step that is not yet passed.
    virtual void UpdateTutorialSteps(int stepID) = 0;
    virtual void SaveRewardedGoldDelay(std::int64_t delayTicks) = 0;
};

} // namespace ov::businesslogic
