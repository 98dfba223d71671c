#pragma once

#include "ads/BaseAdTypeProvider.h"
#include "ads/mediation/IAdNetwork.h"

#include <memory>
#include <string>

namespace ov::ads {

// An ad-type provider over the ad network: it subscribes to the network's events of its kind and loads
// again after every hidden or failed ad.
class BaseMediationAdTypeProvider : public BaseAdTypeProvider {
public:
    BaseMediationAdTypeProvider(std::shared_ptr<IAdNetwork> network,
                                std::shared_ptr<IOneShotTimerFactory> timers);

    void Init(IAdProvider& adProvider, data::AdType adType, const std::string& adUnitId) override;
    void OnAdDisplayFailed() override;
    void OnAdHidden() override;

protected:
    // Subscribes to the network's events.
    virtual void Init() = 0;
    // Subscribes the network events of one kind of ad to this provider.
    void Subscribe(AdNetworkEvents& events);
    IAdNetwork& Network() const { return *_network; }

    // The network's events name their ad unit; only this provider's unit counts.
    template <typename Info>
    void OnAdEvent(const std::string& adUnitId, const Info&, void (BaseMediationAdTypeProvider::*action)()) {
        if (adUnitId == AdUnitId() && action != nullptr) {
            (this->*action)();
        }
    }

private:
    std::shared_ptr<IAdNetwork> _network;
};

} // namespace ov::ads
