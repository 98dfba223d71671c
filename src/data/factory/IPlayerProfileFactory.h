#pragma once

#include "data/entity/IBushMetaData.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IPlayerProfileEntity.h"
#include "data/factory/IFactory.h"
#include "data/structure/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ov::data {

// Loads, saves and builds player profiles.
class IPlayerProfileFactory : public IFactory<IPlayerProfileEntity> {
public:
    // The saved profile, or the default profile when there is no usable save.
    virtual std::shared_ptr<IPlayerProfileEntity> Create() = 0;
    virtual void Save(const IPlayerProfileEntity& profile) = 0;
    // A profile of the live data. musicOn and soundOn are true when they play.
    virtual std::shared_ptr<IPlayerProfileEntity>
    Create(int entityID, int goldData, const std::vector<std::shared_ptr<IBushMetaData>>& bushesData,
           const OrderedMap<std::shared_ptr<IIngredientEntity>, int>& ingredientsData,
           const std::vector<int>& recipes, int adsTrackingConsent, bool privacyPolicyConsent,
           std::shared_ptr<std::vector<int>> tutorialPassedSteps, bool musicOn, bool soundOn,
           std::int64_t rewardedGoldDelay) = 0;
};

} // namespace ov::data
