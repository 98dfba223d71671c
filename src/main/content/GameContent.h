/*
 * Gathers the configuration assets in one plain structure that does no work of its own. Assets are
 * held by shared pointer, so one can sit in a list here and also be kept by another asset that
 * refers to it, as GameSettingsSO keeps its berries. Copying the structure copies the pointers,
 * and both copies then share the same assets.
 */
#pragma once

#include "main/content/BerrySO.h"
#include "main/content/BerryStateSO.h"
#include "main/content/BushSmallSO.h"
#include "main/content/EmittingDelaySettingsSO.h"
#include "main/content/GameSettingsSO.h"
#include "main/content/I18nDatabaseSO.h"
#include "main/content/IngredientSO.h"
#include "main/content/OVAdsSettingsSO.h"
#include "main/content/PlayerProfileSO.h"
#include "main/content/PlayerSettingsSO.h"
#include "main/content/ProductSO.h"
#include "main/content/RecipeSO.h"
#include "main/content/ShopDatabaseSO.h"
#include "main/content/TutorialSettingsSO.h"
#include "main/content/TutorialStepSO.h"

#include <memory>
#include <vector>

namespace ov::main {

// Every configuration asset of the game, references resolved. The lists hold each file's assets in
// authored order; the settings assets are what the game reads.
struct GameContent {
    std::vector<std::shared_ptr<BerryStateSO>> berryStates;
    std::vector<std::shared_ptr<BerrySO>> berries;
    std::vector<std::shared_ptr<IngredientSO>> ingredients;
    std::vector<std::shared_ptr<EmittingDelaySettingsSO>> emittingDelaySettings;
    // Held by their concrete type here, while GameSettingsSO keeps its bushes as BushSO.
    std::vector<std::shared_ptr<BushSmallSO>> bushes;
    std::vector<std::shared_ptr<RecipeSO>> recipes;
    std::vector<std::shared_ptr<ProductSO>> products;
    std::vector<std::shared_ptr<PlayerProfileSO>> profiles;
    std::vector<std::shared_ptr<TutorialStepSO>> tutorialSteps;

    // This and the pointers below start out null, so whoever fills the structure must set each
    // before it is read.
    std::shared_ptr<GameSettingsSO> gameSettings;
    std::shared_ptr<ShopDatabaseSO> shopDatabase;
    std::shared_ptr<PlayerSettingsSO> playerSettings;
    std::shared_ptr<TutorialSettingsSO> tutorialSettings;
    std::shared_ptr<I18nDatabaseSO> i18nDatabase;
    std::shared_ptr<OVAdsSettingsSO> adsSettings;
};

} // namespace ov::main
