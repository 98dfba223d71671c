#pragma once

#include "adapter/rewardedgold/IRewardedGoldModel.h"
#include "data/entity/IEntity.h"

#include <memory>

namespace ov::adapter {

class IRewardedGoldModelFactory {
public:
    virtual ~IRewardedGoldModelFactory() = default;

    virtual std::shared_ptr<IRewardedGoldModel> Create() = 0;
    // The data is not needed: the same as Create().
    virtual std::shared_ptr<IRewardedGoldModel> Create(const std::shared_ptr<data::IEntity>& data) = 0;
};

} // namespace ov::adapter
