/*
 * Gives a storage its run-time ID from its own address; the ingredient map starts empty.
 */
#include "data/entity/impl/StorageEntity.h"

#include "data/entity/impl/RuntimeIdentity.h"

namespace ov::data {

StorageEntity::StorageEntity() : _entityID(RuntimeIdentity::Of(this)) {}

} // namespace ov::data
