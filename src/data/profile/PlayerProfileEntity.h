/*
 * Holds a player's saved state in memory behind the IPlayerProfileEntity interface. Only the
 * tutorial steps and the music and sound switches have setters; other values change by assigning a
 * whole new profile, as the JSON reader does. The sequence getters return references into the
 * record, while the tutorial list is handed out as a shared pointer.
 */
#pragma once

#include "data/entity/IPlayerProfileEntity.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ov::data {

// The profile record. The field order is the key order of the save file.
class PlayerProfileEntity : public IPlayerProfileEntity {
public:
    // Every field at its default (0, false, empty lists): what a missing save-file key leaves.
    PlayerProfileEntity();
    // Copies the three sequences, but keeps the caller's tutorialPassedSteps list itself.
    PlayerProfileEntity(int entityId, int goldData, std::vector<SerializableIngredientData> ingredients,
                        std::vector<SerializableBushMetaData> bushes, std::vector<int> recipes,
                        int adsTrackingConsent, bool privacyPolicyConsent,
                        std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn, bool soundOn,
                        std::int64_t rewardedGoldDelay);

    int EntityID() const override { return _entityID; }
    // The reference holds only while this profile lives and is not assigned to; copy the list to
    // keep it longer.
    const std::vector<SerializableIngredientData>& IngredientsData() const override {
        return _ingredientsData;
    }
    const std::vector<SerializableBushMetaData>& BushesMetaData() const override { return _bushesMetaData; }
    const std::vector<int>& Recipes() const override { return _recipes; }
    int GoldData() const override { return _goldData; }
    int AdsTrackingConsent() const override { return _adsTrackingConsent; }
    bool PrivacyPolicyConsent() const override { return _privacyPolicyConsent; }
    // Hands out the live list: a caller that appends to it changes the profile, and a copied
    // profile shares the same list.
    std::shared_ptr<std::vector<int>> TutorialPassedSteps() const override { return _tutorialPassedSteps; }
    // A null argument is stored as an empty list.
    void SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> tutorialPassedSteps) override;
    bool MusicOn() const override { return _musicOn; }
    void SetMusicOn(bool musicOn) override { _musicOn = musicOn; }
    bool SoundOn() const override { return _soundOn; }
    void SetSoundOn(bool soundOn) override { _soundOn = soundOn; }
    std::int64_t RewardedGoldDelay() const override { return _rewardedGoldDelay; }

private:
    // A new field also needs its own line in to_json and from_json, which name each key by hand.
    int _entityID = 0;
    int _goldData = 0;
    std::vector<SerializableIngredientData> _ingredientsData;
    std::vector<SerializableBushMetaData> _bushesMetaData;
    std::vector<int> _recipes;
    int _adsTrackingConsent = 0;
    // Has no initialiser that creates a list, so each constructor must do it.
    std::shared_ptr<std::vector<int>> _tutorialPassedSteps;
    bool _musicOn = false;
    bool _soundOn = false;
    bool _privacyPolicyConsent = false;
    // Read back as any 64-bit value, unlike a bush's RestoringTime, which must fit a date-time.
    std::int64_t _rewardedGoldDelay = 0;
};

} // namespace ov::data
