/*
 * Moves the constructor arguments into the members without checking them, so a null icon or an
 * amount of 0 is kept as given.
 */
#include "adapter/storage/IngredientModel.h"

#include <utility>

namespace ov::adapter {

IngredientModel::IngredientModel(std::shared_ptr<data::IIngredientEntity> entity, int amount,
                                 std::shared_ptr<data::IHaveIcon> iconHolder,
                                 std::shared_ptr<data::IHaveIcon> inactiveIconHolder, Texts texts)
    : _entity(std::move(entity)), _amount(amount), _iconHolder(std::move(iconHolder)),
      _inactiveIconHolder(std::move(inactiveIconHolder)), _texts(std::move(texts)) {}

} // namespace ov::adapter
