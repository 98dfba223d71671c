#pragma once

#include "common/locator/ILocator.h"
#include "data/entity/IGardenEntity.h"
#include "data/factory/IBushFactory.h"

#include <memory>

namespace ov::main {

// Plants a bush on a free garden slot of the scene's meta positioning factory.
class BushFactory : public data::IBushFactory {
public:
    BushFactory(std::shared_ptr<common::ILocator> locator, std::shared_ptr<data::IGardenEntity> gardenEntity);

    // EntityID is the number of bushes in the garden now; the bush starts full (the smallest moment).
    std::shared_ptr<data::IBushMetaData>
    CreateMetaData(const std::shared_ptr<data::IBushEntity>& bushEntity) override;

private:
    // Weak: the scene locator owns this factory.
    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<data::IGardenEntity> _gardenEntity;
};

} // namespace ov::main
