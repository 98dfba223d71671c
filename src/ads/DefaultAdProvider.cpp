/*
 * Finishes initialisation and show requests inside the call itself, so game code that waits for a
 * callback carries on without an ad network.
 */
#include "ads/DefaultAdProvider.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"

namespace ov::ads {

DefaultAdProvider::DefaultAdProvider(std::shared_ptr<IAdProviderSettings> settings,
                                     AdTypeProviders adTypeProviders, std::string applicationId)
    : BaseAdProvider(std::move(settings), std::move(adTypeProviders), std::move(applicationId)) {}

void DefaultAdProvider::Init(common::Action<> onComplete, data::AdsTrackingConsentType adsTrackingConsentType,
                             bool isMuted) {
    // The callback moves into the base here, so this has to come before CompleteInit.
    BaseAdProvider::Init(std::move(onComplete), adsTrackingConsentType, isMuted);
    common::Log::log("Default ad provider initialized!");
    // There is no SDK start to wait for, so completion follows in the same call.
    CompleteInit();
}

void DefaultAdProvider::ShowAd(data::AdType adType, common::Action<> onComplete,
                               common::Action<> /*onFail*/) {
    common::Log::log(common::Format("Default ad provider showed an ad {0}", data::ToString(adType)));
    // An empty action is allowed and skipped.
    if (onComplete) {
        onComplete();
    }
}

} // namespace ov::ads
