/*
 * Turns the save file into a player profile and writes profiles back through the same store.
 * Loading falls back to a profile built from the default-profile asset when the store yields none.
 * Load rejections and save outcomes go to the optional save status. The long Create overload stays
 * apart from the file: it converts live game objects into records and returns an entity, which
 * reaches the disk once it is given to Save.
 */
#include "main/content/PlayerProfileFactory.h"

#include "businesslogic/save/EncryptionService.h"
#include "data/profile/PlayerProfileEntity.h"

#include <stdexcept>
#include <utility>

namespace ov::main {
namespace {

// The key is read from the settings once, while the factory is being constructed.
std::shared_ptr<businesslogic::IEncryptionService>
MakeEncryption(const std::shared_ptr<data::IPlayerSettings>& settings,
               const std::shared_ptr<common::ILocator>& locator) {
    return std::make_shared<businesslogic::EncryptionService>(locator, settings->SecurityKey());
}

} // namespace

// Members are initialised in declaration order, and this constructor relies on it: _playerSettings
// takes over the parameter first, so the later initialisers read the member, and
// _encryptionService must exist before _store. ProfilePath is also read here, so the persistent
// data folder has to be set beforehand. A default profile of another type becomes null and
// surfaces later, in GetDefaultProfile.
PlayerProfileFactory::PlayerProfileFactory(std::shared_ptr<data::IPlayerSettings> playerSettings,
                                           const std::shared_ptr<common::ILocator>& locator,
                                           std::shared_ptr<businesslogic::ISaveStatusService> saveStatus)
    : _playerSettings(std::move(playerSettings)),
      _defaultProfile(std::dynamic_pointer_cast<PlayerProfileSO>(_playerSettings->DefaultPlayerProfile())),
      _serializeService(locator->Get<businesslogic::ISerializeService>()),
      _encryptionService(MakeEncryption(_playerSettings, locator)),
      _store(locator, _encryptionService, _playerSettings->ProfilePath()),
      _saveStatus(std::move(saveStatus)) {}

std::shared_ptr<data::IPlayerProfileEntity> PlayerProfileFactory::Create() {
    businesslogic::SaveLoadResult result = _store.Load();
    // Reported before the profile is chosen, so a rejected file is announced whether or not a
    // profile came back. Other statuses are not reported.
    if (_saveStatus != nullptr && result.Status == businesslogic::SaveLoadStatus::Rejected) {
        _saveStatus->ReportLoad(result.RestoredFromCopy ? businesslogic::ProgressLoss::LastSaves
                                                        : businesslogic::ProgressLoss::All);
    }
    if (result.Profile != nullptr) {
        return result.Profile;
    }
    return GetDefaultProfile();
}

void PlayerProfileFactory::Save(const data::IPlayerProfileEntity& profile) {
    if (!_store.SavesEnabled()) {
        return;
    }
    const bool saved = _store.Save(profile);
    // Save returns nothing, so the save status is where a failed write becomes known.
    if (_saveStatus != nullptr) {
        _saveStatus->ReportSave(saved);
    }
}

std::shared_ptr<data::IPlayerProfileEntity> PlayerProfileFactory::Create(
    int entityID, int goldData, const std::vector<std::shared_ptr<data::IBushMetaData>>& bushesData,
    const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& ingredientsData,
    const std::vector<int>& recipes, int adsTrackingConsent, bool privacyPolicyConsent,
    std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn, bool soundOn,
    std::int64_t rewardedGoldDelay) {
    std::vector<data::SerializableIngredientData> ingredients =
        _serializeService->SerializeList(ingredientsData);
    std::vector<data::SerializableBushMetaData> bushes =
        _serializeService->SerializeList<data::SerializableBushMetaData>(bushesData);
    return std::make_shared<data::PlayerProfileEntity>(
        entityID, goldData, std::move(ingredients), std::move(bushes), recipes, adsTrackingConsent,
        privacyPolicyConsent, std::move(tutorialPassedSteps), musicOn, soundOn, rewardedGoldDelay);
}

std::shared_ptr<data::IPlayerProfileEntity> PlayerProfileFactory::GetDefaultProfile() const {
    if (_defaultProfile == nullptr) {
        throw std::logic_error("Cant get player profile from an empty default profile.");
    }
    std::vector<data::SerializableIngredientData> ingredients;
    for (const std::shared_ptr<IngredientData>& data : _defaultProfile->DefaultIngredientsData()) {
        ingredients.emplace_back(data->Ingredient()->EntityID(), data->Amount());
    }
    std::vector<data::SerializableBushMetaData> bushes;
    // Without a default bush the list stays empty. A bush with identity 7 gives the single record
    // (0, 7, -1, 0).
    if (_defaultProfile->DefaultBush() != nullptr) {
        bushes.emplace_back(0, _defaultProfile->DefaultBush()->EntityID(), -1, 0);
    }
    std::vector<int> recipes;
    for (const std::shared_ptr<RecipeSO>& recipe : _defaultProfile->DefaultRecipes()) {
        recipes.push_back(recipe->EntityID());
    }
    // Consents, passed steps, sound and music are set here, not read from the asset, whose MusicOn
    // and SoundOn start as false. Each call makes its own list of passed steps, so two default
    // profiles never share tutorial progress.
    return std::make_shared<data::PlayerProfileEntity>(
        _defaultProfile->EntityID(), _defaultProfile->GoldData(), std::move(ingredients), std::move(bushes),
        std::move(recipes), 0, false, std::make_shared<std::vector<int>>(), true, true, 0);
}

} // namespace ov::main
