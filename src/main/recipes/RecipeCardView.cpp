/*
 * Shows one recipe with its cook button and plays the sound and effect of cooking. UpdateCard
 * writes the texts and picture, hides the old ingredient lines and prepares the button; the new
 * lines are put into the container from outside. A tap goes through Click to the stored action,
 * while sound and animation run only when called for.
 */
#include "main/recipes/RecipeCardView.h"

#include "audio/IAudioService.h"
#include "common/text/FormatShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

void RecipeCardView::UpdateCard(const std::string& titleKey, const std::string& descriptionKey, int price,
                                bool isAvailable, const std::shared_ptr<data::IHaveIcon>& iconHolder) {
    if (_i18nService != nullptr) {
        if (title != nullptr) {
            title->SetText(_i18nService->GetLocalizedTextByKey(titleKey));
        }
        if (description != nullptr) {
            description->SetText(_i18nService->GetLocalizedTextByKey(descriptionKey));
        }
    }
    if (image != nullptr && pictures != nullptr) {
        ListWidgets::Show(*image, *pictures, iconHolder);
    }
    ClearIngredientLines();
    UpdateCookButton(price, isAvailable);
}

// Prepares both the button and the effect for the price, so the effect already carries the right
// number when PlayAnimation runs. Without a button, the effect's text is not touched either.
void RecipeCardView::UpdateCookButton(int newPrice, bool isAvailable) {
    if (cookButton == nullptr) {
        return;
    }
    engine::Text* label = cookButton->gameObject().GetComponentInChildren<engine::Text>(true);
    if (label != nullptr) {
        // The label first holds a localization key, which the formatted text below overwrites. The
        // key is kept from the first call so that later prices can be formatted from it again.
        if (!_buttonTextKey) {
            _buttonTextKey = label->GetText();
        }
        if (_i18nService != nullptr) {
            label->SetText(
                common::FormatShown(_i18nService->GetLocalizedTextByKey(*_buttonTextKey), newPrice));
        }
    }
    engine::Text* fxText = fx == nullptr ? nullptr : fx->GetComponentInChildren<engine::Text>(true);
    if (fxText != nullptr) {
        // A price of 50 shows as +50. The effect may be inactive at this time, hence the search
        // that includes inactive objects.
        fxText->SetText(common::FormatShown(FX_TEXT, newPrice));
    }
    // Listeners are cleared in both cases, so a button that served an available recipe keeps no
    // tap action when the next one is unavailable.
    cookButton->onClick.RemoveAllListeners();
    cookButton->SetInteractable(isAvailable);
    if (isAvailable) {
        // The listener calls Click, which reads the action at the time of the tap, so SetOnClick
        // may come before or after UpdateCard.
        ReplaceClickListeners(*cookButton, *this, [](RecipeCardView& view) { view.Click(); });
    }
}

void RecipeCardView::Hide() {
    FullScreenView::Hide();
    ClearIngredientLines();
}

// Lines are switched off, not destroyed: they remain children of the container and can be
// activated again.
void RecipeCardView::ClearIngredientLines() {
    if (ingredientsContainer == nullptr) {
        return;
    }
    for (engine::Transform* child : ingredientsContainer->Children()) {
        child->gameObject().SetActive(false);
    }
}

void RecipeCardView::PlaySound(std::shared_ptr<common::ILocator> locator) {
    if (coinsSound == nullptr || locator == nullptr) {
        return;
    }
    if (const auto audio = locator->Get<audio::IAudioService>()) {
        audio->PlaySound(coinsSound, {}, false);
    }
}

// The effect is activated before its animator gets the trigger. It is not switched off again here.
void RecipeCardView::PlayAnimation() {
    if (fx == nullptr) {
        return;
    }
    fx->SetActive(true);
    if (auto* animator = fx->GetComponent<engine::Animator>()) {
        animator->SetTrigger(FX_ANIM);
    }
}

// Runs the action without looking at availability; that is enforced only by how UpdateCookButton
// sets up the button.
void RecipeCardView::Click() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace ov::main
