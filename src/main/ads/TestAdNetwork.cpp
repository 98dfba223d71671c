/*
 * Imitates an ad network with configurable latency, fill rate and failure rate. Load only sets a
 * deadline; Update finishes due loads and reports them, and Show uses up a ready unit and hands
 * the ad to the view, whose callbacks report the reward and the closing. State is kept per pair of
 * ad type and unit id, but a single _showing covers both types. Flags are changed before the
 * matching event fires, so handlers can call back in.
 */
#include "main/ads/TestAdNetwork.h"

#include "common/event/Receiver.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "main/ads/TestAdView.h"
#include "util/random/Random.h"

#include <vector>

namespace ov::main {

// Copies the settings but keeps only a pointer to the view, which must therefore outlive its use
// here.
void TestAdNetwork::Configure(const TestAdNetworkSettings& settings, TestAdView& view) {
    _settings = settings;
    _view = &view;
}

double TestAdNetwork::Now() const {
    // Unscaled, so loads still finish while the game's time is slowed or paused.
    return gameObject().engine().time().UnscaledTimeSeconds();
}

bool TestAdNetwork::Happens(float share) {
    // Value() includes 1, so a share of 1 always happens and 0 never does.
    return share >= 1.0f || (share > 0.0f && util::Random::Value() < share);
}

void TestAdNetwork::InitializeSdk() {
    engine::EngineLog::Info("Test ad network: starting (key \"{}\", muted {})", _sdkKey, _muted);
    // Reported in the next frame, as a network reports its start.
    _initializing = true;
}

ads::AdInfo TestAdNetwork::Info(const std::string& adUnitId) const {
    return ads::AdInfo{adUnitId, NETWORK_NAME, 0.0};
}

ads::AdNetworkEvents& TestAdNetwork::EventsOf(data::AdType kind) {
    // Any type other than REWARDED reports through the interstitial events.
    return kind == data::AdType::REWARDED ? _rewardedEvents : _interstitialEvents;
}

void TestAdNetwork::Load(data::AdType kind, const std::string& adUnitId) {
    // Creates the unit on first use. A repeated call during a load is ignored and does not move
    // the deadline.
    Unit& unit = _units[{kind, adUnitId}];
    if (unit.loading) {
        return;
    }
    unit.loading = true;
    // With the clock at 10 and a latency of 1.5 seconds, the first Update at 11.5 or later
    // finishes the load. A unit that is already ready stays ready meanwhile.
    unit.loadEndsAt = Now() + static_cast<double>(_settings.latencySeconds);
}

bool TestAdNetwork::IsReady(data::AdType kind, const std::string& adUnitId) const {
    // Looks up without inserting, so asking about an unknown unit does not create one.
    const auto found = _units.find({kind, adUnitId});
    return found != _units.end() && found->second.ready;
}

bool TestAdNetwork::AnyReady(data::AdType kind) const {
    for (const auto& [key, unit] : _units) {
        if (key.first == kind && unit.ready) {
            return true;
        }
    }
    return false;
}

void TestAdNetwork::FinishLoad(const UnitKey& key, Unit& unit) {
    // Cleared before either event, so a handler that retries at once is not turned away by the
    // check in Load.
    unit.loading = false;
    if (Happens(_settings.fillRate)) {
        // Set before the event, so a handler that asks IsReady or calls Show sees the loaded ad.
        unit.ready = true;
        EventsOf(key.first).OnAdLoaded.Invoke(key.second, Info(key.second));
        return;
    }
    EventsOf(key.first).OnAdLoadFailed.Invoke(key.second, ads::AdErrorInfo{NO_FILL, "no fill"});
}

// Joins the flags as they are at the moment of showing, for example "Personalised: yes (do not
// sell) · Sound: off" with the default texts. Empty without a view.
std::string TestAdNetwork::SmallPrint() const {
    if (_view == nullptr) {
        return {};
    }
    std::string print = _hasUserConsent ? _view->Localized("testad.personalised.yes", "Personalised: yes")
                                        : _view->Localized("testad.personalised.no", "Personalised: no");
    if (_doNotSell) {
        print += " " + _view->Localized("testad.donotsell", "(do not sell)");
    }
    return print + " · " +
           (_muted ? _view->Localized("testad.sound.off", "Sound: off")
                   : _view->Localized("testad.sound.on", "Sound: on"));
}

void TestAdNetwork::Show(data::AdType kind, const std::string& adUnitId) {
    ads::AdNetworkEvents& events = EventsOf(kind);
    Unit& unit = _units[{kind, adUnitId}];
    // One ad at a time across both types: an interstitial is refused while a rewarded ad is open,
    // and its unit stays ready for later.
    if (!unit.ready || _showing.has_value() || _view == nullptr) {
        events.OnAdDisplayFailed.Invoke(adUnitId, ads::AdErrorInfo{NOT_READY, "no ad is ready to show"});
        return;
    }
    // Used up before the failure roll, so an ad that fails to show also needs a new Load.
    unit.ready = false;
    if (Happens(_settings.failureRate)) {
        events.OnAdDisplayFailed.Invoke(adUnitId, ads::AdErrorInfo{DISPLAY_FAILED, "the ad failed to show"});
        return;
    }
    _showing = kind;
    const bool rewarded = kind == data::AdType::REWARDED;
    engine::EngineLog::Info("Test ad network: showing {} ad {} (user consent {}, do not sell {}, muted {})",
                            rewarded ? "a rewarded" : "an interstitial", adUnitId, _hasUserConsent,
                            _doNotSell, _muted);
    // The callbacks run later, so they hold adUnitId by value; the reference passed to Show may be
    // gone by then. Binding them to this component ties them to its lifetime.
    _view->Show(rewarded, static_cast<double>(_settings.adSeconds), SmallPrint(),
                base::OwnerBound(*this,
                                 [this, rewarded, adUnitId] {
                                     if (rewarded) {
                                         _rewardedEvents.OnAdReceivedReward.Invoke(adUnitId, Info(adUnitId));
                                     }
                                 }),
                base::OwnerBound(*this, [this, kind, adUnitId] {
                    // Freed before OnAdHidden, so a handler can show the next ad straight away.
                    _showing.reset();
                    EventsOf(kind).OnAdHidden.Invoke(adUnitId, Info(adUnitId));
                }));
    events.OnAdDisplayed.Invoke(adUnitId, Info(adUnitId));
    events.OnAdRevenuePaid.Invoke(adUnitId, Info(adUnitId));
}

void TestAdNetwork::Update() {
    if (_initializing) {
        // Cleared first, so the start is reported once per InitializeSdk call.
        _initializing = false;
        _initialized = true;
        engine::EngineLog::Info("Test ad network: started");
        _onSdkInitialized.Invoke(ads::SdkConfiguration{_hasUserConsent, _doNotSell});
    }
    const double now = Now();
    // Keys are gathered before any event fires, because a handler calling Load may insert into
    // _units, which must not happen during the loop over it.
    std::vector<UnitKey> finished;
    for (auto& [key, unit] : _units) {
        if (unit.loading && now >= unit.loadEndsAt) {
            finished.push_back(key);
        }
    }
    // Handlers may start new loads, so each is looked up again.
    for (const UnitKey& key : finished) {
        // A load restarted by a handler waits for a later Update even at zero latency, since the
        // list of finished keys is already fixed.
        Unit& unit = _units[key];
        if (unit.loading) {
            FinishLoad(key, unit);
        }
    }
}

} // namespace ov::main
