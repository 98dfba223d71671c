/*
 * Makes the data of a newly planted bush out of two scene services: one finds a place in the
 * garden, the other gives a number. Both are looked up at each call through a locator that the
 * factory does not keep alive.
 */
#include "main/content/BushFactory.h"

#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "businesslogic/service/IGardenService.h"
#include "data/entity/impl/BushMetaData.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

BushFactory::BushFactory(std::shared_ptr<common::ILocator> locator,
                         std::shared_ptr<data::IGardenEntity> gardenEntity)
    : _locator(locator), _gardenEntity(std::move(gardenEntity)) {}

std::shared_ptr<data::IBushMetaData>
BushFactory::CreateMetaData(const std::shared_ptr<data::IBushEntity>& bushEntity) {
    const std::shared_ptr<common::ILocator> locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("BushFactory outlived its scene locator");
    }
    const auto positioning = locator->Get<businesslogic::IMetaPositioningFactory>();
    const std::optional<data::OVVector3> position = positioning->GetPosition();
    // No place means no bush: the caller gets null and must check for it, and no identity is
    // requested.
    if (!position.has_value()) {
        return nullptr;
    }
    // The garden service also counts saved bushes the content lacks, so their identities are never reused.
    const int entityID = locator->Get<businesslogic::IGardenService>()->NextBushEntityID();
    // The place is stored by its ID, not by its coordinates.
    return std::make_shared<data::BushMetaData>(entityID, bushEntity, positioning->GetIDByPosition(*position),
                                                common::DateTime::MinValue());
}

} // namespace ov::main
