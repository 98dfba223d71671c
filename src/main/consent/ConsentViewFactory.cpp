/*
 * Creates consent panels from templates and stores the player's answer when a panel closes. Both
 * public panel methods go through CreateAsync, which instantiates the template, gives the view its
 * text source and passes it on. They then attach listeners and show the view; its OnHide saves the
 * consent to the matching service and runs onComplete. Services are looked up in the locator at
 * the moment they are needed, not kept.
 */
#include "main/consent/ConsentViewFactory.h"

#include "businesslogic/ads/IAdService.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "common/locator/ILocator.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "main/consent/AdConsentView.h"
#include "main/consent/ConsentView.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

namespace {

constexpr const char* PRIVACY_POLICY_KEY = "privacyPolicy";

// Turns the weak reference into a strong one for a single use. It throws std::logic_error when the
// locator has expired, which can happen because panels are created and closed long after the call
// that asked for them.
std::shared_ptr<common::ILocator> Require(const std::weak_ptr<common::ILocator>& locator) {
    auto strong = locator.lock();
    if (strong == nullptr) {
        throw std::logic_error("ConsentViewFactory: the application's locator is gone");
    }
    return strong;
}

} // namespace

ConsentViewFactory::ConsentViewFactory(std::shared_ptr<common::ILocator> locator,
                                       std::shared_ptr<OVAdsSettingsSO> adSettings,
                                       std::shared_ptr<PlayerSettingsSO> playerSettings,
                                       engine::AssetLoader& assets)
    : _locator(locator), _adSettings(std::move(adSettings)), _playerSettings(std::move(playerSettings)),
      _assets(assets) {
    // Checked once here, because the create methods use both settings without a test.
    if (_adSettings == nullptr || _playerSettings == nullptr) {
        throw std::invalid_argument("ConsentViewFactory: the ads and player settings must be given");
    }
}

void ConsentViewFactory::CreateAsync(const std::optional<std::string>& assetReference,
                                     common::Action<std::shared_ptr<adapter::IConsentView>> onViewCreated) {
    // Covers a reference that is not set as well as one that names no registered template. In both
    // cases onViewCreated is not called.
    if (!assetReference.has_value() || !_assets.HasTemplate(*assetReference)) {
        engine::EngineLog::Warning("No consent panel template \"{}\"; nothing is shown",
                                   assetReference.value_or(""));
        return;
    }
    // The callback takes copies of what it needs and not this, so it does not depend on the
    // factory still being there when the instance is ready.
    _assets.InstantiateAsync(
        *assetReference, [locator = _locator, onViewCreated](const engine::InstantiateResult& result) {
            if (!result.Succeeded()) {
                return;
            }
            // The view may sit below the returned object: the consent templates return a canvas
            // and keep the view on the frame inside it.
            auto* component = result.object->GetComponentInChildren<ConsentView>(true);
            if (component == nullptr) {
                engine::EngineLog::Warning("The template \"{}\" has no consent panel; nothing is shown",
                                           result.key);
                return;
            }
            const auto view = std::dynamic_pointer_cast<ConsentView>(component->shared_from_this());
            // Must happen before the view is handed on, since UpdateMessage throws without a text
            // source and showing the panel can trigger it.
            view->SetDataSource(Require(locator)->Get<businesslogic::II18nService>());
            if (onViewCreated) {
                onViewCreated(view);
            }
        });
}

void ConsentViewFactory::CreatePrivacyPolicyConsentView(common::Action<> onComplete) {
    const auto profile = Require(_locator)->Get<businesslogic::IPlayerProfileService>();
    // Consent already given counts as done: onComplete runs at once and no panel is made.
    if (profile->PrivacyPolicyConsent()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    using Created = common::Action<std::shared_ptr<adapter::IConsentView>>;
    CreateAsync(
        _playerSettings->PrivacyPolicyConsentView(),
        Created::From([locator = _locator,
                       onComplete](const std::shared_ptr<adapter::IConsentView>& created) {
            const auto view = std::dynamic_pointer_cast<ConsentView>(created);
            if (view == nullptr) {
                return;
            }
            // The listeners below are stored in the view's own events. Capturing the shared
            // pointer there would make the view keep itself alive, so they hold a plain pointer.
            ConsentView* panel = view.get();
            // A plain ConsentView does not fill its texts in Start, so this does it at each
            // opening. It has to be added before Show, which raises OnShow before it returns.
            view->OnShow().Add(
                common::Action<>::From(*panel, [panel] { panel->UpdateMessage(PRIVACY_POLICY_KEY); }));
            // Closing the notice is reading it.
            view->OnHide().Add(common::Action<>::From(*panel, [locator, onComplete] {
                // Saved before onComplete runs, so code that continues from there already finds
                // the consent given.
                Require(locator)->Get<businesslogic::IPlayerProfileService>()->SetPrivacyPolicyConsent(true);
                if (onComplete) {
                    onComplete();
                }
            }));
            view->Show();
        }));
}

// Unlike the privacy notice, this does not look for an earlier answer, so a caller that wants to
// ask only once has to check first.
void ConsentViewFactory::CreateAdConsentView(common::Action<> onComplete) {
    using Created = common::Action<std::shared_ptr<adapter::IConsentView>>;
    CreateAsync(_adSettings->ConsentPanel(),
                Created::From(
                    [locator = _locator, onComplete](const std::shared_ptr<adapter::IConsentView>& created) {
                        // Asks for the ad view in particular, because only that one has a
                        // ConsentResult. A template with a plain consent view is created but not
                        // shown.
                        const auto view = std::dynamic_pointer_cast<AdConsentView>(created);
                        if (view == nullptr) {
                            return;
                        }
                        AdConsentView* panel = view.get();
                        // Accept and decline both arrive here through Hide, with the choice
                        // already stored. If the panel was hidden without either, UNDECLARED is
                        // what the ad service receives.
                        view->OnHide().Add(common::Action<>::From(*panel, [panel, locator, onComplete] {
                            Require(locator)->Get<businesslogic::IAdService>()->SetAdsTrackingConsent(
                                panel->ConsentResult());
                            if (onComplete) {
                                onComplete();
                            }
                        }));
                        view->Show();
                    }));
}

} // namespace ov::main
