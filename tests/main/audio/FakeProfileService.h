/*
 * Replaces the profile service where only the sound and music switches matter. Both switches live
 * in one shared profile entity, so a toggle's change is seen by whoever got the entity from
 * PlayerProfile and by a test that reads the field. A toggle flips its switch first and then calls
 * SaveProfile, which raises a counter and writes nothing. The other overrides answer with plain
 * defaults or do nothing.
 */
#pragma once

#include "businesslogic/profile/IPlayerProfileService.h"
#include "data/profile/PlayerProfileEntity.h"

#include <memory>
#include <vector>

namespace ov::main::test {

// Keeps the switches in a profile and counts the saves the toggles make.
class FakeProfileService : public businesslogic::IPlayerProfileService {
public:
    // Sets the switches on the entity itself, not through the toggles, so the save count still
    // starts at 0.
    FakeProfileService(bool soundOn, bool musicOn) {
        profile->SetSoundOn(soundOn);
        profile->SetMusicOn(musicOn);
    }
    std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const override { return profile; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return {}; }
    void SetAdsTrackingConsent(data::AdsTrackingConsentType) override {}
    bool PrivacyPolicyConsent() const override { return false; }
    void SetPrivacyPolicyConsent(bool) override {}
    bool IsTutorialPassed(data::ITutorialEntity&) const override { return true; }
    void SaveProfile() override { ++saves; }
    void UpdateProfileWithCurrentData() override {}
    std::vector<std::shared_ptr<IngredientAmount>> GetStorageData() const override { return {}; }
    std::shared_ptr<data::IGardenEntity> GetGardenData() const override { return nullptr; }
    // Returns a reference, so the list has to be a member that lives as long as the fake.
    const std::vector<data::SerializableBushMetaData>& GetUnknownBushes() const override { return unknown; }
    std::string GetPlayerProfileLocale() const override { return "en"; }
    void ToggleSound() override {
        profile->SetSoundOn(!profile->SoundOn());
        SaveProfile();
    }
    void ToggleMusic() override {
        profile->SetMusicOn(!profile->MusicOn());
        SaveProfile();
    }
    void UpdateAndSave() override {}
    void UpdateTutorialSteps(int) override {}
    void SaveRewardedGoldDelay(std::int64_t) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::shared_ptr<data::PlayerProfileEntity> profile = std::make_shared<data::PlayerProfileEntity>();
    std::vector<data::SerializableBushMetaData> unknown;
    int saves = 0;
};

} // namespace ov::main::test
