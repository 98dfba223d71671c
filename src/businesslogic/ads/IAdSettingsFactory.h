#pragma once

#include "common/locator/ILocatable.h"
#include "data/entity/IEntity.h"
#include "data/factory/IFactory.h"

namespace ov::businesslogic {

// The rewarded-gold numbers of the ads settings.
class IAdSettingsFactory : public virtual data::IFactory<data::IEntity>, public virtual common::ILocatable {
public:
    virtual int GetRewardedGoldAmount() const = 0;
    // The cool-down between two rewarded golds, in seconds.
    virtual float GetRewardedGoldDelay() const = 0;
};

} // namespace ov::businesslogic
