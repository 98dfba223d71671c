/*
 * Holds what the card shows of one recipe, along with a cached answer to whether it can be cooked.
 * The dirty flag marks that answer as out of date: MakeDirty sets it, and UpdateAvailabilityToCook
 * stores a new answer and clears it. Title and description start empty and are filled through
 * setters that raise no event.
 */
#pragma once

#include "adapter/recipe/IRecipeCardModel.h"
#include "common/event/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {

class RecipeCardModel final : public IRecipeCardModel {
public:
    // Dirty and not available until the first check.
    RecipeCardModel(std::shared_ptr<data::IRecipeEntity> recipeEntity,
                    std::vector<std::shared_ptr<IIngredientModel>> ingredients, bool isUnlocked);

    std::shared_ptr<data::IRecipeEntity> RecipeEntity() const override { return _recipeEntity; }
    std::string Title() const override { return _title; }
    void SetTitle(std::string title) override { _title = std::move(title); }
    std::string Description() const override { return _description; }
    void SetDescription(std::string description) override { _description = std::move(description); }
    // Returns a reference into the model, valid only as long as the model lives.
    const std::vector<std::shared_ptr<IIngredientModel>>& Ingredients() const override {
        return _ingredients;
    }
    int Price() const override { return _price; }
    std::shared_ptr<data::IHaveIcon> IconHolder() const override;
    bool IsAvailableToCook() const override { return _isAvailableToCook; }
    bool IsUnlocked() const override { return _isUnlocked; }
    // Carries no value: a listener reads IsAvailableToCook, which is already updated when the
    // event is raised.
    common::IEvent<>& OnUpdateAvailabilityToCook() override { return _onUpdateAvailabilityToCook; }
    void UpdateAvailabilityToCook(bool data) override;
    common::IEvent<bool>& OnUpdateUnlockState() override { return _onUpdateUnlockState; }
    void UpdateUnlockState(bool data) override;

    bool IsDirty() const override { return _isDirty; }
    // Unlike UpdateAvailabilityToCook, this leaves the cached answer alone and raises nothing.
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
    void MakeDirty() override { _isDirty = true; }

private:
    std::shared_ptr<data::IRecipeEntity> _recipeEntity;
    std::vector<std::shared_ptr<IIngredientModel>> _ingredients;
    bool _isAvailableToCook = false;
    bool _isUnlocked;
    std::string _title;
    std::string _description;
    int _price;
    common::Event<> _onUpdateAvailabilityToCook;
    common::Event<bool> _onUpdateUnlockState;
    bool _isDirty = true;
};

} // namespace ov::adapter
