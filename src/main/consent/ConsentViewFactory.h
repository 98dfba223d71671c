#pragma once

#include "adapter/consent/IConsentViewFactory.h"
#include "common/locator/ILocator.h"
#include "main/content/OVAdsSettingsSO.h"
#include "main/content/PlayerSettingsSO.h"

#include <memory>

namespace engine {
class AssetLoader;
}

namespace ov::main {

// Creates the consent panels from their templates when they are needed: the privacy notice when the garden
// starts, until it has been closed once; the ad-tracking panel when the ad service needs the player's choice.
class ConsentViewFactory final : public adapter::IConsentViewFactory {
public:
    // Looks up IPlayerProfileService, IAdService and II18nService when a panel is asked for.
    ConsentViewFactory(std::shared_ptr<common::ILocator> locator, std::shared_ptr<OVAdsSettingsSO> adSettings,
                       std::shared_ptr<PlayerSettingsSO> playerSettings, engine::AssetLoader& assets);

    void CreateAsync(const std::optional<std::string>& assetReference,
                     common::Action<std::shared_ptr<adapter::IConsentView>> onViewCreated) override;
    void CreateAdConsentView(common::Action<> onComplete) override;
    void CreatePrivacyPolicyConsentView(common::Action<> onComplete) override;

private:
    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<OVAdsSettingsSO> _adSettings;
    std::shared_ptr<PlayerSettingsSO> _playerSettings;
    engine::AssetLoader& _assets;
};

} // namespace ov::main
