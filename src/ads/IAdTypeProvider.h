#pragma once

#include "common/event/Delegate.h"
#include "data/enums/AdType.h"

#include <string>

namespace ov::ads {

class IAdProvider;

// Keeps one ad of its type loaded for the provider and shows it.
class IAdTypeProvider {
public:
    virtual ~IAdTypeProvider() = default;
    virtual data::AdType AdType() const = 0;
    virtual void Init(IAdProvider& adProvider, data::AdType adType, const std::string& adUnitId) = 0;
    virtual void ShowAd(common::Action<> onComplete, common::Action<> onFail) = 0;
};

class IRewardedAdTypeProvider : public virtual IAdTypeProvider {
public:
    virtual void OnAdReceivedReward() = 0;
};

} // namespace ov::ads
