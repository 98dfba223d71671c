#pragma once

#include "businesslogic/save/IEncryptionService.h"
#include "businesslogic/save/ISaveStatusService.h"
#include "businesslogic/save/ISerializeService.h"
#include "businesslogic/save/SaveFileStore.h"
#include "common/locator/ILocator.h"
#include "data/entity/IPlayerSettings.h"
#include "data/factory/IPlayerProfileFactory.h"
#include "main/content/PlayerProfileSO.h"

#include <memory>

namespace ov::main {

// Loads the profile from the save file, or builds the default one from the default-profile asset when the
// file is missing or unusable (a damaged file is kept aside, see docs/SAVE_FORMAT.md).
class PlayerProfileFactory : public data::IPlayerProfileFactory {
public:
    // Creates its own encryption service over the settings' key; looks up IFileService, ISerializeService
    // and IJsonService at once. The save status, when given, hears each save's outcome.
    PlayerProfileFactory(std::shared_ptr<data::IPlayerSettings> playerSettings,
                         const std::shared_ptr<common::ILocator>& locator,
                         std::shared_ptr<businesslogic::ISaveStatusService> saveStatus = nullptr);

    std::shared_ptr<data::IPlayerProfileEntity> Create() override;
    // The records of content the game no longer knows are written back with it. Nothing is written, and
    // nothing reported, in a run whose save file may not be read.
    void Save(const data::IPlayerProfileEntity& profile) override;
    std::shared_ptr<data::IPlayerProfileEntity>
    Create(int entityID, int goldData, const std::vector<std::shared_ptr<data::IBushMetaData>>& bushesData,
           const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& ingredientsData,
           const std::vector<int>& recipes, int adsTrackingConsent, bool privacyPolicyConsent,
           std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn, bool soundOn,
           std::int64_t rewardedGoldDelay) override;

    // Throws std::logic_error "Cant get player profile from an empty default profile." without the asset.
    std::shared_ptr<data::IPlayerProfileEntity> GetDefaultProfile() const;

private:
    std::shared_ptr<data::IPlayerSettings> _playerSettings;
    std::shared_ptr<PlayerProfileSO> _defaultProfile;
    std::shared_ptr<businesslogic::ISerializeService> _serializeService;
    std::shared_ptr<businesslogic::IEncryptionService> _encryptionService;
    businesslogic::SaveFileStore _store;
    std::shared_ptr<businesslogic::ISaveStatusService> _saveStatus;
};

} // namespace ov::main
