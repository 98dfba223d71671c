/*
 * Links one ad unit to the network's events and keeps a next ad on the way. Init hands the unit to
 * the base, lets the subclass subscribe and starts the first load. From then on the network's
 * events come in through Subscribe, are filtered by ad unit and end in the On... handlers, two of
 * which start another load.
 */
#include "ads/mediation/BaseMediationAdTypeProvider.h"

#include "common/locator/TypeName.h"
#include "common/log/Log.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace ov::ads {

BaseMediationAdTypeProvider::BaseMediationAdTypeProvider(std::shared_ptr<IAdNetwork> network,
                                                         std::shared_ptr<IOneShotTimerFactory> timers)
    : BaseAdTypeProvider(std::move(timers)), _network(std::move(network)) {
    if (_network == nullptr) {
        throw std::invalid_argument("BaseMediationAdTypeProvider: an ad network must be given");
    }
}

void BaseMediationAdTypeProvider::Init(IAdProvider& adProvider, data::AdType adType,
                                       const std::string& adUnitId) {
    // Comes first because the event filter and the load below both work with the ad unit id given
    // here.
    BaseAdTypeProvider::Init(adProvider, adType, adUnitId);
    try {
        // The overload without arguments, which the subclass implements to pick its kind of
        // events.
        Init();
    } catch (const std::exception& error) {
        // A failed subscription is logged and not passed on, so MediationAdProvider can go on to
        // its other ad types.
        common::Log::warning("Cannot initialize " + common::TypeName::Demangle(typeid(*this).name()) +
                             ", exception:" + error.what());
    }
    // The first action is empty because no show request waits for this load; the second takes a
    // failure to the retry.
    LoadAd({}, common::Action<>::Bind(this, &BaseMediationAdTypeProvider::RetryLoadAd));
}

void BaseMediationAdTypeProvider::Subscribe(AdNetworkEvents& events) {
    using AdEvent = common::Action<std::string, AdInfo>;
    using ErrorEvent = common::Action<std::string, AdErrorInfo>;
    // The handler is called through a member pointer, which still dispatches virtually: OnAdHidden
    // reaches the interstitial override although the pointer names this class.
    const auto on = [this](void (BaseMediationAdTypeProvider::*action)()) {
        return AdEvent::From(*this, [this, action](const std::string& unit, const AdInfo& info) {
            OnAdEvent(unit, info, action);
        });
    };
    const auto onError = [this](void (BaseMediationAdTypeProvider::*action)()) {
        return ErrorEvent::From(*this, [this, action](const std::string& unit, const AdErrorInfo& info) {
            OnAdEvent(unit, info, action);
        });
    };
    events.OnAdLoaded.Add(on(&BaseMediationAdTypeProvider::OnAdLoaded));
    events.OnAdLoadFailed.Add(onError(&BaseMediationAdTypeProvider::OnAdLoadFailed));
    events.OnAdDisplayed.Add(on(&BaseMediationAdTypeProvider::OnAdDisplayed));
    events.OnAdDisplayFailed.Add(onError(&BaseMediationAdTypeProvider::OnAdDisplayFailed));
    events.OnAdHidden.Add(on(&BaseMediationAdTypeProvider::OnAdHidden));
    // OnAdReceivedReward is not among these; the rewarded provider adds it itself.
    events.OnAdRevenuePaid.Add(on(&BaseMediationAdTypeProvider::OnAdRevenuePaid));
}

void BaseMediationAdTypeProvider::OnAdDisplayFailed() {
    common::Log::log("BaseMediationAdTypeProvider:OnAdDisplayFailed");
    BaseAdTypeProvider::OnAdDisplayFailed();
    // The ad that failed to display is given up and a new one requested, again with no show
    // waiting for it.
    LoadAd({}, common::Action<>::Bind(this, &BaseMediationAdTypeProvider::RetryLoadAd));
}

void BaseMediationAdTypeProvider::OnAdHidden() {
    common::Log::log("BaseMediationAdTypeProvider:OnAdHidden");
    BaseAdTypeProvider::OnAdHidden();
    // Subclasses that override this must call it, or no ad is loaded for the next request.
    LoadAd({}, common::Action<>::Bind(this, &BaseMediationAdTypeProvider::RetryLoadAd));
}

} // namespace ov::ads
