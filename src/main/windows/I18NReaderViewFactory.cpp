/*
 * Hands out list items for the storage and recipe card windows. A request first finds the window
 * through a weak cache, falling back to a search of the registered views, then takes the matching
 * container and either reuses an inactive child with the right tag or builds a new one. Windows
 * get the i18n service when the search finds them, items on each request. Views are held weakly,
 * so the factory does not keep a window alive.
 */
#include "main/windows/I18NReaderViewFactory.h"

#include "data/entity/IBerryEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/audio/ButtonSoundController.h"
#include "main/content/BaseEntitySO.h"
#include "main/windows/FullScreenView.h"
#include "main/windows/ItemContainers.h"

namespace ov::main {

namespace {

std::shared_ptr<adapter::IView> AsView(engine::Component& component) {
    return std::dynamic_pointer_cast<adapter::IView>(component.shared_from_this());
}

std::shared_ptr<adapter::IView> ItemViewOf(engine::GameObject& item) {
    for (const auto& component : item.Components()) {
        if (auto view = std::dynamic_pointer_cast<adapter::IView>(component);
            view && !component->IsDestroyed()) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

void I18NReaderViewFactory::AddView(I18nReaderView& view) {
    views.push_back(std::static_pointer_cast<I18nReaderView>(view.shared_from_this()));
}

// Stops at the first live view the predicate accepts. Nothing is returned, so a caller that wants
// the view has to capture it inside the predicate, as CachedWindow does.
void I18NReaderViewFactory::FindView(const ViewMatch& isWanted) {
    for (const auto& weakView : views) {
        const auto view = weakView.lock();
        if (view == nullptr || view->IsDestroyed()) {
            continue;
        }
        const auto asView = AsView(*view);
        if (asView != nullptr && isWanted(asView)) {
            view->SetDataSource(_i18nService);
            return;
        }
    }
}

bool I18NReaderViewFactory::IsFullScreen(const std::shared_ptr<adapter::IView>& view) const {
    return std::dynamic_pointer_cast<FullScreenView>(view) != nullptr;
}

template <typename T> T* I18NReaderViewFactory::CachedWindow(std::weak_ptr<I18nReaderView>& cache) {
    // A destroyed window can still be held by a shared pointer elsewhere, so a successful lock
    // alone does not prove it usable.
    if (const auto cached = cache.lock(); cached != nullptr && !cached->IsDestroyed()) {
        return dynamic_cast<T*>(cached.get());
    }
    std::shared_ptr<adapter::IView> found;
    FindView([&found](const std::shared_ptr<adapter::IView>& view) {
        const bool wanted = std::dynamic_pointer_cast<T>(view) != nullptr;
        if (wanted) {
            found = view;
        }
        return wanted;
    });
    const auto reader = std::dynamic_pointer_cast<I18nReaderView>(found);
    // Without a match this stores an empty pointer, so the next call searches again.
    cache = reader;
    return dynamic_cast<T*>(reader.get());
}

std::shared_ptr<adapter::IView> I18NReaderViewFactory::GetIngredientRecipeItemView() {
    const auto* card = CachedWindow<IRecipeItemContainer>(_recipeCardView);
    if (card == nullptr) {
        return nullptr;
    }
    return GetViewInParent(card->IngredientsContainer(), ingredientRecipeItemViewPrefab, false);
}

std::shared_ptr<adapter::IView>
I18NReaderViewFactory::GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity> ingredient,
                                                    bool isActive) {
    const auto* storage = CachedWindow<IStorageItemContainers>(_storageView);
    if (storage == nullptr) {
        return nullptr;
    }
    const bool isBerry = std::dynamic_pointer_cast<data::IBerryEntity>(ingredient) != nullptr;
    engine::Transform* parent = isBerry ? storage->BerriesContainer() : storage->IngredientsContainer();
    const ItemTemplate* childPrefab =
        isBerry ? &berryStorageItemViewPrefab : &ingredientStorageItemViewPrefab;
    // Being inactive changes the template but not the container: an inactive berry still goes to
    // the berries list, built from the inactive template.
    if (!isActive) {
        childPrefab = &inactiveIngredientStorageItemViewPrefab;
    }
    // Passing isActive as isFirst puts newly built active entries ahead of their siblings; a
    // reused entry keeps its place.
    auto view = GetViewInParent(parent, *childPrefab, isActive);
    // Scripts find an entry by its ingredient's content name.
    if (const auto* asset = dynamic_cast<const BaseEntitySO*>(ingredient.get());
        asset != nullptr && view != nullptr) {
        if (auto* component = dynamic_cast<engine::Component*>(view.get())) {
            component->gameObject().SetName("Ingredient." + asset->Name());
        }
    }
    return view;
}

std::shared_ptr<adapter::IView> I18NReaderViewFactory::GetViewInParent(engine::Transform* parent,
                                                                       const ItemTemplate& childPrefab,
                                                                       bool isFirst) {
    if (parent == nullptr || !childPrefab.IsSet()) {
        return nullptr;
    }
    engine::GameObject* item = nullptr;
    for (engine::Transform* child : parent->Children()) {
        engine::GameObject& candidate = child->gameObject();
        // Inactive means free for reuse. This method does not activate the item itself, so a
        // second request made while it is still inactive can get the same one.
        if (!candidate.ActiveSelf() && !candidate.IsDestroyed() && candidate.CompareTag(childPrefab.tag)) {
            item = &candidate;
            break;
        }
    }
    if (item == nullptr) {
        item = &childPrefab.build(*parent);
        if (itemClickSound) {
            ButtonSoundController::AddToButtons(*item, itemClickSound);
        }
        // The search above compares this tag, so the item has to carry it to be found again later.
        item->SetTag(childPrefab.tag);
        item->transform().SetParent(parent, false);
        item->transform().SetLocalScale(glm::vec3(1.0f));
        if (isFirst) {
            item->transform().SetAsFirstSibling();
        }
    }
    auto view = ItemViewOf(*item);
    if (auto reader = std::dynamic_pointer_cast<I18nReaderView>(view)) {
        reader->SetDataSource(_i18nService);
    }
    return view;
}

} // namespace ov::main
