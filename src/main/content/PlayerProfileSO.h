#pragma once

#include "data/entity/IPlayerProfileEntity.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/BushSO.h"
#include "main/content/IngredientData.h"
#include "main/content/RecipeSO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// The profile a new player starts with. Only the starting gold, ingredients, bush and recipes are
// authored; the profile factory builds the real profile from them and the asset's identity.
class PlayerProfileSO : public BaseEntitySO, public virtual data::IPlayerProfileEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<PlayerProfileSO>& Fields();

    explicit PlayerProfileSO(std::string assetName);

    const std::vector<std::shared_ptr<IngredientData>>& DefaultIngredientsData() const {
        return _ingredientsData;
    }
    std::shared_ptr<BushSO> DefaultBush() const { return _defaultBush; }
    const std::vector<std::shared_ptr<RecipeSO>>& DefaultRecipes() const { return _defaultRecipes; }
    bool IsTutorialPassed() const { return _isTutorialPassed; }
    void SetIsTutorialPassed(bool passed) { _isTutorialPassed = passed; }

    int GoldData() const override { return _goldData; }
    // Not authored: the records are empty, the rest zero or off.
    const std::vector<data::SerializableIngredientData>& IngredientsData() const override;
    const std::vector<data::SerializableBushMetaData>& BushesMetaData() const override;
    const std::vector<int>& Recipes() const override;
    int AdsTrackingConsent() const override { return 0; }
    bool PrivacyPolicyConsent() const override { return false; }
    std::shared_ptr<std::vector<int>> TutorialPassedSteps() const override { return _tutorialPassedSteps; }
    void SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> tutorialPassedSteps) override;
    bool MusicOn() const override { return _musicOn; }
    void SetMusicOn(bool musicOn) override { _musicOn = musicOn; }
    bool SoundOn() const override { return _soundOn; }
    void SetSoundOn(bool soundOn) override { _soundOn = soundOn; }
    std::int64_t RewardedGoldDelay() const override { return 0; }

private:
    std::vector<std::shared_ptr<IngredientData>> _ingredientsData;
    int _goldData = 0;
    std::shared_ptr<BushSO> _defaultBush;
    std::vector<std::shared_ptr<RecipeSO>> _defaultRecipes;
    bool _isTutorialPassed = false;
    std::shared_ptr<std::vector<int>> _tutorialPassedSteps;
    bool _musicOn = false;
    bool _soundOn = false;
};

} // namespace ov::main
