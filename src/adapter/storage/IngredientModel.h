/*
 * Stores an ingredient entity, its amount and the icons and texts read from it, and hands them out
 * unchanged. The values are passed in ready-made, so this class needs no knowledge of where they
 * come from.
 */
#pragma once

#include "adapter/storage/IIngredientModel.h"

#include <memory>
#include <string>

namespace ov::adapter {

class IngredientModel final : public IIngredientModel {
public:
    // IngredientModelFactory fills this by position, so the field order matters: swapping two of
    // these strings would still compile but would show the wrong text.
    struct Texts {
        std::string title;
        std::string description;
        std::string quantityFormat;
    };

    IngredientModel(std::shared_ptr<data::IIngredientEntity> entity, int amount,
                    std::shared_ptr<data::IHaveIcon> iconHolder,
                    std::shared_ptr<data::IHaveIcon> inactiveIconHolder, Texts texts);

    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return _entity; }
    int Amount() const override { return _amount; }
    std::string Title() const override { return _texts.title; }
    std::string Description() const override { return _texts.description; }
    std::shared_ptr<data::IHaveIcon> IconHolder() const override { return _iconHolder; }
    std::shared_ptr<data::IHaveIcon> InactiveIconHolder() const override { return _inactiveIconHolder; }
    std::string QuantityFormat() const override { return _texts.quantityFormat; }

private:
    std::shared_ptr<data::IIngredientEntity> _entity;
    // Is 0 for an ingredient the storage does not hold.
    int _amount;
    // The storage list shows this icon for owned ingredients and the inactive one for the others.
    std::shared_ptr<data::IHaveIcon> _iconHolder;
    std::shared_ptr<data::IHaveIcon> _inactiveIconHolder;
    Texts _texts;
};

} // namespace ov::adapter
