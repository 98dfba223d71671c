#pragma once

#include "audio/IAudioSound.h"

#include <memory>

namespace engine {
class AssetLoader;
}

namespace ov::main {

class PictureLibrary;

// The view templates of the two consent panels, in the game's window style: the privacy notice with its one
// button, and the ad-tracking panel with accept and decline one above the other, equally easy to reach. Their
// messages open the links they hold.
class ConsentTemplates {
public:
    static constexpr const char* PRIVACY_POLICY_TEMPLATE = "meta/privacy_policy_consent";
    static constexpr const char* ADS_CONSENT_TEMPLATE = "meta/ads_consent";
    static constexpr const char* PRIVACY_WINDOW = "PrivacyConsent";
    static constexpr const char* ADS_WINDOW = "AdsConsent";
    static constexpr const char* OK_BUTTON = "OkButton";
    static constexpr const char* ACCEPT_BUTTON = "AcceptButton";
    static constexpr const char* DECLINE_BUTTON = "DeclineButton";
    // Over the garden's windows and the menu, under a playing advertisement.
    static constexpr int SORT_ORDER = 600;

    // The panels' buttons click with `clickSound`.
    static void Register(engine::AssetLoader& loader, std::shared_ptr<PictureLibrary> pictures,
                         std::shared_ptr<audio::IAudioSound> clickSound);
};

} // namespace ov::main
