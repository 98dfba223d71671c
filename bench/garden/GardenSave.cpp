/*
 * Turns the loaded game content into a player profile in JSON, encodes it with the content's own
 * security key and writes it where a game started on the same data folder looks for its save. The
 * IDs come from the content, so the profile names only entities that exist in it.
 */
#include "GardenSave.h"

#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFileCodec.h"
#include "engine/core/PosixFileSystem.h"
#include "main/content/PlayerSettingsSO.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace ov::bench {

void WriteGardenSave(const std::filesystem::path& dataDir, const main::GameContent& content, int bushes,
                     double secondsToFull, long long nowTicks, int placed) {
    using Json = nlohmann::ordered_json;
    constexpr long long TICKS_PER_SECOND = 10'000'000;
    Json ingredients = Json::array();
    for (const auto& berry : content.berries) {
        ingredients.push_back({{"ID", berry->EntityID()}, {"Count", 900}});
    }
    for (const auto& ingredient : content.ingredients) {
        ingredients.push_back({{"ID", ingredient->EntityID()}, {"Count", 900}});
    }
    Json planted = Json::array();
    // The modulo reuses kinds once they run out: with 4 kinds, bush 5 gets kind 1. The content
    // needs at least one bush whenever `bushes` is above zero.
    for (int i = 0; i < bushes; ++i) {
        const auto& bush = content.bushes.at(static_cast<std::size_t>(i) % content.bushes.size());
        // Spread over the regrowth, so the cards show different counts.
        const double seconds = secondsToFull * (1.0 - 0.1 * static_cast<double>(i));
        // RestoringTime is an absolute moment in ticks, cut to whole seconds first. With 3600
        // seconds to full, bush 0 is due 3600 s after `nowTicks` and bush 5 after 3600 * 0.5 =
        // 1800 s, which adds 18,000,000,000 ticks.
        planted.push_back({{"EntityID", i},
                           {"BushID", bush->EntityID()},
                           {"Position", i < placed ? i : -1},
                           {"RestoringTime", nowTicks + static_cast<long long>(seconds) * TICKS_PER_SECOND}});
    }
    // A player who has passed the tutorial and given the consents, so nothing covers the garden.
    Json passedSteps = Json::array();
    for (const auto& step : content.tutorialSteps) {
        passedSteps.push_back(step->EntityID());
    }
    Json recipes = Json::array();
    for (const auto& recipe : content.recipes) {
        recipes.push_back(recipe->EntityID());
    }
    const Json profile = {{"_entityID", 1},
                          {"_goldData", 125000},
                          {"_ingredientsData", ingredients},
                          {"_bushesMetaData", planted},
                          {"_recipes", recipes},
                          {"_adsTrackingConsent", 1},
                          {"_tutorialPassedSteps", passedSteps},
                          {"_musicOn", true},
                          {"_soundOn", true},
                          {"_privacyPolicyConsent", true},
                          {"_rewardedGoldDelay", 0}};
    businesslogic::EncryptionService encryption(nullptr, content.playerSettings->SecurityKey());
    const businesslogic::JsonService json;
    // Callers delete the folder before they ask for a save, so it has to be made again here.
    std::filesystem::create_directories(dataDir);
    // No separator is added between the folder and the file name, so SAVE_FILE_NAME has to bring
    // its own.
    const std::string path =
        dataDir.string() + main::PlayerSettingsSO::SAVE_FILE_NAME + main::PlayerSettingsSO::SAVE_FILE_VERSION;
    engine::PosixFileSystem().WriteAtomically(
        path, businesslogic::SaveFileCodec::Encode(profile.dump(), encryption, json),
        common::FileDurability::Unsynced);
}

} // namespace ov::bench
