#pragma once

#include "data/entity/IEntity.h"

namespace ov::data {

// Marker of every ingredient, berries included.
class IIngredientEntity : public virtual IEntity {};

} // namespace ov::data
