/*
 * Declares the owner of the live player profile, whose simple getters answer from members and
 * whose setters end in a save. The consents and the gold delay exist both in the profile and as
 * members here, and a rebuild takes them from the members. Storage, serializer and factory are
 * held for the whole life of the object, while the locator is held weakly and asked again when a
 * rebuild needs more services.
 */
#pragma once

#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/save/ISerializeService.h"
#include "businesslogic/service/IStorageService.h"
#include "common/locator/ILocator.h"
#include "data/factory/IPlayerProfileFactory.h"

#include <memory>

namespace ov::businesslogic {

class PlayerProfileService : public IPlayerProfileService {
public:
    // Looks up ISerializeService and IStorageService at once, then loads the profile (or the default).
    PlayerProfileService(const std::shared_ptr<common::ILocator>& locator,
                         std::shared_ptr<data::IPlayerProfileFactory> factory);

    std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const override { return _profile; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return _adsTrackingConsent; }
    void SetAdsTrackingConsent(data::AdsTrackingConsentType value) override;
    bool PrivacyPolicyConsent() const override { return _privacyPolicyConsent; }
    void SetPrivacyPolicyConsent(bool value) override;
    bool IsTutorialPassed(data::ITutorialEntity& tutorialData) const override;
    void SaveProfile() override;
    // Gold, garden, storage and recipes from the live services; consents, steps, switches and the
    // rewarded-gold delay carried over.
    void UpdateProfileWithCurrentData() override;
    std::vector<std::shared_ptr<IngredientAmount>> GetStorageData() const override;
    std::shared_ptr<data::IGardenEntity> GetGardenData() const override;
    const std::vector<data::SerializableBushMetaData>& GetUnknownBushes() const override {
        return _unknownBushes;
    }
    // A fixed value; the profile is not consulted.
    std::string GetPlayerProfileLocale() const override { return "en"; }
    void ToggleSound() override;
    void ToggleMusic() override;
    void UpdateAndSave() override;
    void UpdateTutorialSteps(int stepID) override;
    void SaveRewardedGoldDelay(std::int64_t delayTicks) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Throws std::logic_error once the locator is gone, whereas GetLocator then returns null.
    std::shared_ptr<common::ILocator> Locator() const;

    // Weak, so that a locator that owns this service and the service itself do not keep each other
    // alive.
    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<IStorageService> _storageService;
    std::shared_ptr<ISerializeService> _serializeService;
    std::shared_ptr<data::IPlayerProfileFactory> _factory;
    // Replaced as a whole by a rebuild, so code that keeps the pointer should fetch it again after
    // a change.
    std::shared_ptr<data::IPlayerProfileEntity> _profile;
    // For this and the next two fields the member wins over the profile: a value changed only in
    // _profile would be overwritten by the next UpdateAndSave.
    data::AdsTrackingConsentType _adsTrackingConsent = data::AdsTrackingConsentType::UNDECLARED;
    bool _privacyPolicyConsent = false;
    std::int64_t _rewardedGoldDelay = 0;
    // GetUnknownBushes hands out a reference to this vector, which is valid only while the service
    // lives.
    std::vector<data::SerializableBushMetaData> _unknownBushes;
};

} // namespace ov::businesslogic
