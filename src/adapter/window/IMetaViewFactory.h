#pragma once

#include "adapter/contract/IView.h"
#include "adapter/contract/IViewFactory.h"
#include "businesslogic/i18n/II18nService.h"
#include "data/entity/II18nReader.h"
#include "data/entity/IIngredientEntity.h"

#include <functional>
#include <memory>

namespace ov::adapter {

// Hands out the meta scene's windows and list items, giving each the text source on the way.
class IMetaViewFactory : public virtual IViewFactory<>,
                         public virtual data::II18nReader<std::shared_ptr<businesslogic::II18nService>> {
public:
    using ViewMatch = std::function<bool(const std::shared_ptr<IView>&)>;

    // The first of the scene's windows that is a T, given the text source; null when none is.
    template <typename T> std::shared_ptr<T> GetView() {
        std::shared_ptr<T> found;
        FindView([&found](const std::shared_ptr<IView>& view) {
            found = std::dynamic_pointer_cast<T>(view);
            return found != nullptr;
        });
        return found;
    }

    // Whether the view is a full-screen window or derived from one; false for none.
    template <typename T> bool IsFullScreenView(const std::shared_ptr<T>& view) const {
        return IsFullScreen(std::dynamic_pointer_cast<IView>(view));
    }

    // A line of the recipe card's ingredient list: an inactive one reused, else a new one appended.
    virtual std::shared_ptr<IView> GetIngredientRecipeItemView() = 0;
    // An item of the storage window: berries and other ingredients have their own containers and
    // templates, items not owned the inactive template; a newly made owned item goes first.
    virtual std::shared_ptr<IView>
    GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity> ingredient, bool isActive) = 0;

protected:
    // Walks the scene's windows in order until `isWanted` accepts one, which then gets the text source.
    virtual void FindView(const ViewMatch& isWanted) = 0;
    virtual bool IsFullScreen(const std::shared_ptr<IView>& view) const = 0;
};

} // namespace ov::adapter
