/*
 * Maps the player settings asset to its content fields and composes the save path.
 */
#include "main/content/PlayerSettingsSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

PlayerSettingsSO::PlayerSettingsSO(std::string assetName) : _name(std::move(assetName)) {}

// The separator is part of SAVE_FILE_NAME, so the folder is given without a trailing slash:
// "/data" becomes "/data/orvanta_save_1". The folder must be set before this is called.
std::string PlayerSettingsSO::ProfilePath() const {
    return _persistentDataPath + SAVE_FILE_NAME + SAVE_FILE_VERSION;
}

const FieldTable<PlayerSettingsSO>& PlayerSettingsSO::Fields() {
    static const FieldTable<PlayerSettingsSO> table =
        FieldTable<PlayerSettingsSO>()
            .Reference("_defaultProfile", &PlayerSettingsSO::_defaultProfile, "player profile")
            .Reference("_debugProfile", &PlayerSettingsSO::_debugProfile, "player profile", true)
            .Text("_securityKey", &PlayerSettingsSO::_securityKey)
            .Asset("_privacyPolicyConsentView", &PlayerSettingsSO::_privacyPolicyConsentView);
    return table;
}

} // namespace ov::main
