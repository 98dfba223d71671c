/*
 * Wraps a berry's content entity in a new BerryModel on each call, so berries made from one entity
 * keep separate current states.
 */
#include "adapter/berry/BerryModelFactory.h"

#include "adapter/berry/BerryModel.h"

#include <utility>

namespace ov::adapter {

BerryModelFactory::BerryModelFactory(std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)) {}

std::shared_ptr<IBerryModel> BerryModelFactory::Create(std::shared_ptr<data::IBerryEntity> data) {
    return std::make_shared<BerryModel>(std::move(data));
}

} // namespace ov::adapter
