#pragma once

#include "adapter/window/IMetaViewFactory.h"
#include "audio/IAudioSound.h"
#include "main/i18n/I18nReaderView.h"
#include "main/windows/ItemTemplate.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace ov::main {

class IRecipeItemContainer;
class IStorageItemContainers;

// The meta scene's view factory: hands out the scene's windows and the items of the storage and recipe
// card lists, giving each the text source. Items are made from their templates and reused by kind.
class I18NReaderViewFactory : public I18nReaderView, public virtual adapter::IMetaViewFactory {
public:
    // The scene's windows, in the order GetView searches them.
    std::vector<std::weak_ptr<I18nReaderView>> views;
    ItemTemplate ingredientRecipeItemViewPrefab;
    ItemTemplate ingredientStorageItemViewPrefab;
    ItemTemplate berryStorageItemViewPrefab;
    ItemTemplate inactiveIngredientStorageItemViewPrefab;
    // Items are built after the scene's buttons got their click sound, so each new item gets it here.
    std::shared_ptr<audio::IAudioSound> itemClickSound;

    void AddView(I18nReaderView& view);

    std::shared_ptr<adapter::IView> GetIngredientRecipeItemView() override;
    std::shared_ptr<adapter::IView>
    GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity> ingredient, bool isActive) override;

    // Null without a parent or a template. Reuses the parent's first inactive child of the template's
    // kind, else makes one (first among its siblings when isFirst); the item gets the text source.
    std::shared_ptr<adapter::IView> GetViewInParent(engine::Transform* parent,
                                                    const ItemTemplate& childPrefab, bool isFirst);

protected:
    void FindView(const ViewMatch& isWanted) override;
    bool IsFullScreen(const std::shared_ptr<adapter::IView>& view) const override;

private:
    template <typename T> T* CachedWindow(std::weak_ptr<I18nReaderView>& cache);

    std::weak_ptr<I18nReaderView> _storageView;
    std::weak_ptr<I18nReaderView> _recipeCardView;
};

} // namespace ov::main
