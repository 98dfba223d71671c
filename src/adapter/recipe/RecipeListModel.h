/*
 * Keeps the item count and announces every write, even one that leaves the number unchanged.
 */
#pragma once

#include "adapter/recipe/IRecipeListModel.h"
#include "common/event/Event.h"

namespace ov::adapter {

// How many entries the recipe list holds.
class RecipeListModel final : public IRecipeListModel {
public:
    int ItemsCount() const override { return _itemsCount; }
    common::IEvent<int>& OnUpdateItemsCount() override { return _onUpdateItemsCount; }
    void UpdateItemsCount(int newCount) override {
        // Stored first, so a handler that calls ItemsCount reads the number it was passed.
        _itemsCount = newCount;
        _onUpdateItemsCount.Invoke(newCount);
    }

private:
    int _itemsCount = 0;
    common::Event<int> _onUpdateItemsCount;
};

} // namespace ov::adapter
