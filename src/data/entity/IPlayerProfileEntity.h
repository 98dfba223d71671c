#pragma once

#include "data/entity/IEntity.h"
#include "data/structure/SerializableBushMetaData.h"
#include "data/structure/SerializableIngredientData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ov::data {

// The player's whole persistent state in record form.
class IPlayerProfileEntity : public virtual IEntity {
public:
    virtual const std::vector<SerializableIngredientData>& IngredientsData() const = 0;
    virtual const std::vector<SerializableBushMetaData>& BushesMetaData() const = 0;
    virtual const std::vector<int>& Recipes() const = 0;
    virtual int GoldData() const = 0;
    // An AdsTrackingConsentType number: -1 negative, 0 undeclared, 1 positive.
    virtual int AdsTrackingConsent() const = 0;
    virtual bool PrivacyPolicyConsent() const = 0;
    // The live list shared with whoever built the profile: appending a step changes the profile.
    virtual std::shared_ptr<std::vector<int>> TutorialPassedSteps() const = 0;
    virtual void SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> tutorialPassedSteps) = 0;
    virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool musicOn) = 0;
    virtual bool SoundOn() const = 0;
    virtual void SetSoundOn(bool soundOn) = 0;
    // Ticks of the moment from which rewarded gold can be earned again; 0 means at once.
    virtual std::int64_t RewardedGoldDelay() const = 0;
};

} // namespace ov::data
