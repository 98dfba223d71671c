/*
 * Builds the model of a planted bush by joining the saved data with the bush's content assets and
 * the world position looked up for its slot.
 */
#include "main/garden/BushMetaModelFactory.h"

#include "adapter/garden/BushMetaModel.h"
#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "main/content/BerrySO.h"
#include "main/content/BushSO.h"

#include <stdexcept>

namespace ov::main {

BushMetaModelFactory::BushMetaModelFactory(std::shared_ptr<common::ILocator> locator) : _locator(locator) {}

std::shared_ptr<adapter::IBushMetaModel>
BushMetaModelFactory::Create(std::shared_ptr<data::IBushMetaData> data) {
    // Held as a shared pointer for the whole call, so the locator cannot go away between this
    // check and the lookup below.
    const auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("BushMetaModelFactory outlived its scene locator");
    }
    const auto bush = std::dynamic_pointer_cast<BushSO>(data->BushEntity());
    // The cast gives null for a missing entity as well as for one of another type, and the berry
    // is asked for only after the bush has passed.
    if (bush == nullptr || bush->Berry() == nullptr) {
        throw std::invalid_argument(
            "BushMetaModelFactory: a planted bush needs a bush asset with a berry asset");
    }
    const auto berry = bush->Berry();
    adapter::BushMetaModel::Look look{bush->Title(), bush->CardIcon(), berry->StorageIcon(),
                                      berry->ProgressIcon()};
    const data::OVVector3 position =
        locator->Get<businesslogic::IMetaPositioningFactory>()->GetPositionByID(data->Position());
    return std::make_shared<adapter::BushMetaModel>(data, std::move(look), position,
                                                    bush->BerriesCountToRestore());
}

} // namespace ov::main
