#pragma once

#include "adapter/recipe/IIngredientRecipeItemView.h"
#include "adapter/storage/IIngredientStorageItemView.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IIngredientEntity.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace ov::adapter {

// Hands out the garden scene's windows and list items, each with the text service.
class IMetaViewFactory : public virtual common::ILocatable {
public:
    virtual ~IMetaViewFactory() = default;

    // The scene's first window that is a T; null when there is none.
    template <typename T> std::shared_ptr<T> GetView() {
        return std::static_pointer_cast<T>(GetViewErased(typeid(T)));
    }

    // An ingredient line of the recipe card: an inactive one is reused, else a new one is appended.
    virtual std::shared_ptr<IIngredientRecipeItemView> GetIngredientRecipeItemView() = 0;
    // A storage entry in the berries' or the other ingredients' group; an owned one is placed first.
    virtual std::shared_ptr<IIngredientStorageItemView>
    GetIngredientStorageItemView(const std::shared_ptr<data::IIngredientEntity>& ingredient,
                                 bool isActive) = 0;

protected:
    // The window as exactly the requested type, or null.
    virtual std::shared_ptr<void> GetViewErased(std::type_index viewType) = 0;
};

} // namespace ov::adapter
