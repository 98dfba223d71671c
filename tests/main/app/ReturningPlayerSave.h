#pragma once

#include "businesslogic/debug/DebugService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "data/enums/AdsTrackingConsentType.h"
#include "data/factory/GameSettingsFactory.h"
#include "data/locator/SimpleLocator.h"
#include "data/profile/PlayerProfileEntity.h"
#include "engine/core/PosixFileSystem.h"
#include "main/content/GameContent.h"
#include "main/content/PlayerProfileFactory.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ov::main::testing {

// Writes a returning player's save into a data folder: the new player's profile as the game makes it, with
// every tutorial step passed, the privacy notice read and ad tracking accepted, so a test that is about
// neither the tutorial nor the consents meets the game as such a player.
inline void WriteReturningPlayerSave(const GameContent& content, const std::filesystem::path& dataDir) {
    auto locator = std::make_shared<data::SimpleLocator>();
    locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
    locator->Add<businesslogic::IFileService>(std::make_shared<businesslogic::FileService>(
        locator, std::make_shared<engine::PosixFileSystem>(), dataDir.string()));
    locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
    locator->Add<data::IGameSettingsFactory>(
        std::make_shared<data::GameSettingsFactory>(content.gameSettings));
    locator->Add<businesslogic::ISerializeService>(
        std::make_shared<businesslogic::SerializeService>(locator));
    content.playerSettings->SetPersistentDataPath(dataDir.string());
    PlayerProfileFactory factory(content.playerSettings, locator);
    const auto profile = factory.Create();
    auto passed = std::make_shared<std::vector<int>>();
    for (const auto& step : content.tutorialSteps) {
        passed->push_back(step->EntityID());
    }
    const data::PlayerProfileEntity returning(
        profile->EntityID(), profile->GoldData(), profile->IngredientsData(), profile->BushesMetaData(),
        profile->Recipes(), static_cast<int>(data::AdsTrackingConsentType::POSITIVE), true, passed,
        profile->MusicOn(), profile->SoundOn(), profile->RewardedGoldDelay());
    factory.Save(returning);
}

} // namespace ov::main::testing
