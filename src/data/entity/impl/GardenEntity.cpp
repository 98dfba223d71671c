/*
 * Builds a garden either empty or from a list of planted bushes, with a run-time ID taken from the
 * object's own address.
 */
#include "data/entity/impl/GardenEntity.h"

#include "data/entity/impl/RuntimeIdentity.h"

#include <stdexcept>

namespace ov::data {

GardenEntity::GardenEntity() : _entityID(RuntimeIdentity::Of(this)) {}

GardenEntity::GardenEntity(const std::vector<std::shared_ptr<IBushMetaData>>& bushesMetaData)
    : GardenEntity() {
    // The delegated constructor has already set the ID and left the map empty. The null check must
    // precede Add, which reads the key through the pointer.
    for (const auto& bush : bushesMetaData) {
        if (bush == nullptr) {
            throw std::invalid_argument("A garden cannot hold a missing bush.");
        }
        _bushesMetaData.Add(bush->EntityID(), bush);
    }
}

} // namespace ov::data
