#pragma once

#include "common/event/Event.h"
#include "common/locator/IService.h"
#include "common/time/DateTime.h"

namespace ov::businesslogic {

// The rewarded gold's ad request and grant, for the whole run: a reward the ad network grants reaches the
// player even when the garden that asked for it has been loaded again in the meantime.
class IRewardedGoldService : public virtual common::IService {
public:
    // Asks the ad service for a rewarded ad; a failed one changes nothing.
    virtual void RequestAd() = 0;
    // Raised once a reward's gold and new cool-down are stored and saved, with the cool-down's end.
    virtual common::IEvent<common::DateTime>& OnGranted() = 0;
};

} // namespace ov::businesslogic
