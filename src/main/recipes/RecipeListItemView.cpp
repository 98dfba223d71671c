/*
 * Fills one entry of the recipe list: title, price, lock, ingredient pictures and background. The
 * widgets are optional, and one that is not set is skipped, so an entry without a price field
 * still shows the rest. The update methods can be called again with new data, and a tap goes
 * through Click to the stored action.
 */
#include "main/recipes/RecipeListItemView.h"

#include "common/text/GoldText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/recipes/RecipeEntryPlacement.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowCallbacks.h"

#include <vector>

namespace ov::main {

void RecipeListItemView::UpdateParent(std::shared_ptr<adapter::IRecipeListView> newParent) {
    // Placed first, because the move below gives the pointer away.
    PlaceInRecipeList(*this, newParent);
    _parent = std::move(newParent);
}

void RecipeListItemView::UpdateItem(const std::string& title, int price,
                                    const std::shared_ptr<data::IHaveIcon>& iconHolder) {
    if (textContainer != nullptr && _i18nService != nullptr) {
        textContainer->SetText(_i18nService->GetLocalizedTextByKey(title));
    }
    if (imageContainer != nullptr && pictures != nullptr) {
        ListWidgets::Show(*imageContainer, *pictures, iconHolder);
    }
    if (priceContainer != nullptr) {
        priceContainer->SetText(common::GoldAmount(price));
    }
    if (button != nullptr) {
        // Replacing rather than adding keeps repeated updates from stacking listeners.
        ReplaceClickListeners(*button, *this, [](RecipeListItemView& view) { view.Click(); });
    }
}

void RecipeListItemView::UpdateUnlockState(bool state) {
    // Kept even without a lock picture to switch.
    _isUnlocked = state;
    if (lockImage != nullptr) {
        lockImage->gameObject().SetActive(!state);
    }
}

void RecipeListItemView::UpdateIngredientsData(const IngredientStates& ingredientIcon2state) {
    std::vector<engine::Image*> slots;
    if (ingredientsContainer != nullptr) {
        slots = ingredientsContainer->gameObject().GetComponentsInChildren<engine::Image>(true);
        // The search also yields the container's own image, which is not a slot and must not be
        // repainted or hidden.
        std::erase_if(slots,
                      [this](engine::Image* slot) { return &slot->transform() == ingredientsContainer; });
    }
    std::size_t used = 0;
    bool allAvailable = true;
    for (const auto& [icon, available] : ingredientIcon2state) {
        // With more ingredients than slots, the rest are neither drawn nor counted towards the
        // background.
        if (used >= slots.size()) {
            break;
        }
        engine::Image& slot = *slots[used++];
        if (pictures != nullptr) {
            ListWidgets::Show(slot, *pictures, icon);
        }
        slot.SetColor(available ? ingredientUnlockedColor : ingredientLockedColor);
        slot.gameObject().SetActive(true);
        allAvailable = allAvailable && available;
    }
    if (_backgroundImage == nullptr) {
        _backgroundImage = gameObject().GetComponent<engine::Image>();
    }
    if (_backgroundImage != nullptr && pictures != nullptr) {
        // An empty ingredient list leaves allAvailable true and picks unlockedSprite.
        ListWidgets::Show(*_backgroundImage, *pictures, allAvailable ? unlockedSprite : lockedSprite);
    }
    // Clears what a longer earlier list left behind: with two ingredients and four slots, the last
    // two are hidden.
    for (std::size_t i = used; i < slots.size(); ++i) {
        slots[i]->gameObject().SetActive(false);
    }
}

void RecipeListItemView::Click() {
    if (_onClick) {
        _onClick();
    }
}

void RecipeListItemView::Show() {
    // Active first, so listeners of _onShow find the entry already switched on.
    gameObject().SetActive(true);
    _onShow.Invoke();
}

} // namespace ov::main
