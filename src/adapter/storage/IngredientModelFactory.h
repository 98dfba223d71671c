/*
 * Creates ingredient models from an entity with an amount, from a data object that carries both,
 * or from a list of such objects.
 */
#pragma once

#include "adapter/storage/IIngredientModelFactory.h"

#include <memory>
#include <vector>

namespace ov::adapter {

class IngredientModelFactory final : public IIngredientModelFactory {
public:
    std::shared_ptr<IIngredientModel> Create(const std::shared_ptr<data::IIngredientEntity>& entity,
                                             int amountData) override;
    // The result can be shorter than the input, so indexes of the two need not match.
    std::vector<std::shared_ptr<IIngredientModel>>
    Create(const std::vector<std::shared_ptr<data::IIngredientData>>& data) override;
    std::shared_ptr<IIngredientModel> Create(std::shared_ptr<data::IIngredientData> data) override;
};

} // namespace ov::adapter
