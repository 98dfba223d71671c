#pragma once

#include "data/entity/IPlayerSettings.h"
#include "main/content/AssetReference.h"
#include "main/content/PlayerProfileSO.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// Where the profile is saved, with which key, and what a new player starts with.
class PlayerSettingsSO : public data::IPlayerSettings {
public:
    // The fields content files give this asset.
    static const FieldTable<PlayerSettingsSO>& Fields();

    static constexpr const char* SAVE_FILE_NAME = "/orvanta_save_";
    static constexpr const char* SAVE_FILE_VERSION = "1";

    explicit PlayerSettingsSO(std::string assetName);

    std::shared_ptr<data::IPlayerProfileEntity> DefaultPlayerProfile() const override {
        return _defaultProfile;
    }
    // The persistent data folder, then SAVE_FILE_NAME and SAVE_FILE_VERSION.
    std::string ProfilePath() const override;
    std::string SecurityKey() const override { return _securityKey; }

    std::shared_ptr<PlayerProfileSO> DebugPlayerProfile() const { return _debugProfile; }
    const AssetReference& PrivacyPolicyConsentView() const { return _privacyPolicyConsentView; }
    // The application's persistent data folder, given by the platform at start-up.
    void SetPersistentDataPath(std::string folder) { _persistentDataPath = std::move(folder); }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::shared_ptr<PlayerProfileSO> _defaultProfile;
    std::shared_ptr<PlayerProfileSO> _debugProfile;
    std::string _securityKey;
    AssetReference _privacyPolicyConsentView;
    std::string _persistentDataPath;
};

} // namespace ov::main
