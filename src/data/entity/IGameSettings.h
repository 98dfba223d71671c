#pragma once

#include "data/entity/IBerryEntity.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IRecipeEntity.h"

#include <memory>
#include <vector>

namespace ov::data {

// The game's content, each list in authored order. Ingredients are those that are not berries.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual std::vector<std::shared_ptr<IBerryEntity>> Berries() const = 0;
    virtual std::vector<std::shared_ptr<IBushEntity>> Bushes() const = 0;
    virtual std::vector<std::shared_ptr<IRecipeEntity>> Recipes() const = 0;
    virtual std::vector<std::shared_ptr<IIngredientEntity>> Ingredients() const = 0;
};

} // namespace ov::data
