/*
 * Moves the entity pointer in, which saves a reference-count update.
 */
#include "adapter/bush/BushModel.h"

#include <utility>

namespace ov::adapter {

BushModel::BushModel(std::shared_ptr<data::IBushEntity> entity) : _entity(std::move(entity)) {}

} // namespace ov::adapter
