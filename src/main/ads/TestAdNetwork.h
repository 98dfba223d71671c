#pragma once

#include "ads/mediation/IAdNetwork.h"
#include "data/enums/AdType.h"
#include "engine/core/Component.h"
#include "main/content/OVAdsSettingsSO.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace ov::main {

class TestAdView;

// The game's own ad network: it serves test advertisements of this game. A load takes the configured
// latency in real time and brings an ad at the fill rate, else fails with "no fill"; a ready ad fails to
// show at the failure rate. A rewarded ad pays its reward once its countdown has run out. Everything is
// reported on the main thread, in the frame it happens.
class TestAdNetwork : public engine::Component, public ads::IAdNetwork {
public:
    static constexpr const char* NETWORK_NAME = "Orvanta test network";
    static constexpr int NO_FILL = 204;
    static constexpr int NOT_READY = -24;
    static constexpr int DISPLAY_FAILED = -23;

    void Configure(const TestAdNetworkSettings& settings, TestAdView& view);
    const TestAdNetworkSettings& Settings() const { return _settings; }

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void SetMuted(bool muted) override { _muted = muted; }
    void InitializeSdk() override;
    common::IEvent<ads::SdkConfiguration>& OnSdkInitialized() override { return _onSdkInitialized; }
    void SetHasUserConsent(bool hasUserConsent) override { _hasUserConsent = hasUserConsent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(data::AdType::REWARDED, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return IsReady(data::AdType::REWARDED, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(data::AdType::REWARDED, adUnitId); }
    ads::AdNetworkEvents& RewardedAdEvents() override { return _rewardedEvents; }

    void LoadInterstitial(const std::string& adUnitId) override {
        Load(data::AdType::INTERSTITIAL, adUnitId);
    }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(data::AdType::INTERSTITIAL, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId) override {
        Show(data::AdType::INTERSTITIAL, adUnitId);
    }
    ads::AdNetworkEvents& InterstitialEvents() override { return _interstitialEvents; }

    bool SdkInitialized() const { return _initialized; }
    bool HasUserConsent() const { return _hasUserConsent; }
    bool DoNotSell() const { return _doNotSell; }
    bool Muted() const { return _muted; }
    // The kind of ad on screen, none while no ad shows.
    std::optional<data::AdType> Showing() const { return _showing; }
    // Whether an ad of that kind is ready for any of its units.
    bool AnyReady(data::AdType kind) const;

    void Update() override;

private:
    using UnitKey = std::pair<data::AdType, std::string>;
    struct Unit {
        bool loading = false;
        double loadEndsAt = 0.0;
        bool ready = false;
    };

    void Load(data::AdType kind, const std::string& adUnitId);
    bool IsReady(data::AdType kind, const std::string& adUnitId) const;
    void Show(data::AdType kind, const std::string& adUnitId);
    void FinishLoad(const UnitKey& key, Unit& unit);
    ads::AdNetworkEvents& EventsOf(data::AdType kind);
    ads::AdInfo Info(const std::string& adUnitId) const;
    std::string SmallPrint() const;
    double Now() const;
    // A draw of the game's random facade against a share from 0 to 1.
    static bool Happens(float share);

    TestAdNetworkSettings _settings;
    TestAdView* _view = nullptr;
    std::string _sdkKey;
    bool _muted = false;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
    bool _initializing = false;
    bool _initialized = false;
    std::map<UnitKey, Unit> _units;
    std::optional<data::AdType> _showing;
    common::Event<ads::SdkConfiguration> _onSdkInitialized;
    ads::AdNetworkEvents _rewardedEvents;
    ads::AdNetworkEvents _interstitialEvents;
};

} // namespace ov::main
