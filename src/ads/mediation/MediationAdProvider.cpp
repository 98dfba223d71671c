/*
 * Runs the start-up of the ad network and routes show requests by ad type. Init only starts the
 * SDK; the rest happens in OnSdkInitialized, which passes on the consent, sets up the ad-type
 * providers and then reports completion. The ad-type providers receive their ad units in that
 * callback, so show requests belong after completion.
 */
#include "ads/mediation/MediationAdProvider.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"

#include <stdexcept>
#include <utility>

namespace ov::ads {

MediationAdProvider::MediationAdProvider(std::shared_ptr<IAdProviderSettings> settings,
                                         AdTypeProviders adTypeProviders, std::shared_ptr<IAdNetwork> network,
                                         std::string applicationId)
    : BaseAdProvider(std::move(settings), std::move(adTypeProviders), std::move(applicationId)),
      _network(std::move(network)) {
    // Checked here because the methods below use the network without testing it.
    if (_network == nullptr) {
        throw std::invalid_argument("MediationAdProvider: an ad network must be given");
    }
}

void MediationAdProvider::Init(common::Action<> onComplete, data::AdsTrackingConsentType adsTrackingConsent,
                               bool isMuted) {
    BaseAdProvider::Init(std::move(onComplete), adsTrackingConsent, isMuted);
    common::Log::log("MediationAdProvider:Init");
    // Bound to the object and method, not wrapped in a lambda, so that the removal can match the
    // action added by an earlier Init.
    const auto onInitialized =
        common::Action<SdkConfiguration>::Bind(this, &MediationAdProvider::OnSdkInitialized);
    // Once, however often the provider is initialised.
    _network->OnSdkInitialized().Remove(onInitialized);
    // Must be in place before InitializeSdk, or a prompt answer would be missed and initialisation
    // would not complete.
    _network->OnSdkInitialized().Add(onInitialized);
    // The key and the sound setting are given before the SDK starts.
    _network->SetSdkKey(Settings().SdkKey());
    _network->SetMuted(isMuted);
    _network->InitializeSdk();
}

void MediationAdProvider::AdsTrackingInitialization() {
    // Both flags are written each time: POSITIVE gives true and false, NEGATIVE false and true,
    // and another value false for both.
    _network->SetHasUserConsent(AdsTrackingConsent() == data::AdsTrackingConsentType::POSITIVE);
    _network->SetDoNotSell(AdsTrackingConsent() == data::AdsTrackingConsentType::NEGATIVE);
}

void MediationAdProvider::OnSdkInitialized(SdkConfiguration /*configuration*/) {
    common::Log::log("MediationAdProvider:OnSdkInitialized");
    // Has to precede the loop, because each provider's Init may request its first ad and the
    // consent should apply to that request.
    AdsTrackingInitialization();
    common::Log::log(common::Format("adsTrackingConsent={0}", data::ToString(AdsTrackingConsent())));
    for (auto& [adType, provider] : TypeProviders()) {
        const std::string adUnitId = GetAdUnitId(adType);
        common::Log::log("ad id = " + adUnitId);
        provider->Init(*this, adType, adUnitId);
    }
    // Waits for the providers to be set up, not for their ads: the loads they started may still be
    // running.
    CompleteInit();
}

void MediationAdProvider::ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) {
    const auto provider = FindAdTypeProvider(adType);
    if (provider == nullptr) {
        // A type without a provider is a caller's error, reported by the exception with neither
        // action called.
        throw std::out_of_range("MediationAdProvider: no ad-type provider for " + data::ToString(adType));
    }
    provider->ShowAd(std::move(onComplete), std::move(onFail));
}

std::shared_ptr<IAdTypeProvider> MediationAdProvider::FindAdTypeProvider(data::AdType adType) const {
    const auto* found = AdTypeProvidersMap().Find(adType);
    // Find yields a pointer to the stored shared_ptr, null when the type is missing; the copy
    // returned shares ownership.
    return found == nullptr ? nullptr : *found;
}

} // namespace ov::ads
