/*
 * Maps the ads settings' JSON keys onto fields and hands out the objects that show ads. The tables
 * nest: ad units sit inside applications, and those inside the settings' own table, which also
 * takes in the test network's. Limits that depend on a maximum are tested in Check callbacks,
 * which report through JsonFields instead of changing the value. GetAdStrategy and GetAdProviders
 * build new objects on each call and keep nothing in the settings.
 */
#include "main/content/OVAdsSettingsSO.h"

#include "ads/SimpleAttemptCountingAdShowingStrategy.h"
#include "ads/mediation/MediationInterstitialAdTypeProvider.h"
#include "ads/mediation/MediationRewardedAdTypeProvider.h"
#include "main/content/FieldTable.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ov::main {

namespace {

// The table is a function-local static, built on the first call and alive until the program ends,
// so the reference handed to the enclosing table stays valid.
const FieldTable<ads::AdUnitSettings>& AdUnitFields() {
    static const FieldTable<ads::AdUnitSettings> table =
        FieldTable<ads::AdUnitSettings>()
            .Enum("adType", &ads::AdUnitSettings::adType)
            .Text("adUnitId", &ads::AdUnitSettings::adUnitId);
    return table;
}

const FieldTable<ads::ApplicationAdUnits>& ApplicationFields() {
    static const FieldTable<ads::ApplicationAdUnits> table =
        FieldTable<ads::ApplicationAdUnits>()
            .Text("applicationId", &ads::ApplicationAdUnits::applicationId, true)
            .Objects("adUnits", &ads::ApplicationAdUnits::adUnits, AdUnitFields());
    return table;
}

// Tests the upper end alone; the lower limit of 0 is given with the field's entry in the table. A
// share of 1.0 passes, while 1.2 is reported under the key passed in.
void CheckShare(const float& share, const char* field, JsonFields& fields) {
    if (share > 1.0f) {
        fields.Problem(field, "must be from 0 to 1");
    }
}

const FieldTable<TestAdNetworkSettings>& TestNetworkFields() {
    static const FieldTable<TestAdNetworkSettings> table =
        FieldTable<TestAdNetworkSettings>()
            .Float("latencySeconds", &TestAdNetworkSettings::latencySeconds, {0.0f})
            .Float("fillRate", &TestAdNetworkSettings::fillRate, {0.0f})
            .Float("failureRate", &TestAdNetworkSettings::failureRate, {0.0f})
            .Float("adSeconds", &TestAdNetworkSettings::adSeconds, {0.0f, true})
            .Check([](const TestAdNetworkSettings& settings, JsonFields& fields) {
                // The two shares are judged separately and need not add up to 1: fillRate 1 with
                // failureRate 0.5 passes.
                CheckShare(settings.fillRate, "fillRate", fields);
                CheckShare(settings.failureRate, "failureRate", fields);
            });
    return table;
}

} // namespace

OVAdsSettingsSO::OVAdsSettingsSO(std::string assetName) : _name(std::move(assetName)) {}

// Being a static member, this can take pointers to the private fields. The iOS and Android lists
// share one table, so a key added to ApplicationFields applies to both platforms.
const FieldTable<OVAdsSettingsSO>& OVAdsSettingsSO::Fields() {
    static const FieldTable<OVAdsSettingsSO> table =
        FieldTable<OVAdsSettingsSO>()
            .Int("adLoadingMaxRetry", &OVAdsSettingsSO::adLoadingMaxRetry, 0, MAX_AD_LOADING_RETRY)
            .Float("_loadTimeoutSeconds", &OVAdsSettingsSO::_loadTimeoutSeconds, {MIN_LOAD_TIMEOUT_SECONDS})
            .Text("sdkKey", &OVAdsSettingsSO::sdkKey)
            .Objects<ads::ApplicationAdUnits>("iosAdUnitSettings", &OVAdsSettingsSO::iosAdUnitSettings,
                                              ApplicationFields())
            .Objects<ads::ApplicationAdUnits>("androidAdUnitSettings",
                                              &OVAdsSettingsSO::androidAdUnitSettings, ApplicationFields())
            .Asset("_consentPanel", &OVAdsSettingsSO::_consentPanel)
            .Float("_goldRewardedAdDelayInSeconds", &OVAdsSettingsSO::_goldRewardedAdDelayInSeconds, {0.0f})
            .Int("_rewardedGoldAmount", &OVAdsSettingsSO::_rewardedGoldAmount, 0)
            .Object("_testAdNetwork", &OVAdsSettingsSO::_testAdNetwork, TestNetworkFields())
            .Check([](const OVAdsSettingsSO& settings, JsonFields& fields) {
                // Exactly 600 is accepted and 601 is reported. Building the text from the constant
                // keeps the message in step with the limit.
                if (settings._loadTimeoutSeconds > MAX_LOAD_TIMEOUT_SECONDS) {
                    fields.Problem("_loadTimeoutSeconds",
                                   "must be at most " + nlohmann::json(MAX_LOAD_TIMEOUT_SECONDS).dump());
                }
            });
    return table;
}

std::shared_ptr<ads::IAdShowingStrategy> OVAdsSettingsSO::GetAdStrategy() const {
    return std::make_shared<ads::SimpleAttemptCountingAdShowingStrategy>(1);
}

ads::AdTypeProviders
OVAdsSettingsSO::GetAdProviders(const std::shared_ptr<ads::IAdNetwork>& network,
                                const std::shared_ptr<ads::IOneShotTimerFactory>& timers) const {
    // Both providers get the same network and timer factory. The retry limit and load timeout are
    // not passed on here.
    ads::AdTypeProviders providers;
    providers.Add(data::AdType::REWARDED,
                  std::make_shared<ads::MediationRewardedAdTypeProvider>(network, timers));
    providers.Add(data::AdType::INTERSTITIAL,
                  std::make_shared<ads::MediationInterstitialAdTypeProvider>(network, timers));
    return providers;
}

AssetReference OVAdsSettingsSO::GetAssetReference(data::AssetReferenceType /*assetReferenceType*/) const {
    return _consentPanel;
}

} // namespace ov::main
