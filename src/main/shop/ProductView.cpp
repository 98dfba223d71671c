/*
 * Fills a shop product's item and passes taps on its button to the stored action. Fields left null
 * are skipped, so a template may lack some of them.
 */
#include "main/shop/ProductView.h"

#include "common/text/GoldText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

void ProductView::UpdateData(const std::string& title, int price, int quantity,
                             const std::shared_ptr<data::IHaveIcon>& iconHolder) {
    // Listeners are replaced, not added, so repeated updates do not make one tap count twice.
    RewireButton();
    if (titleField != nullptr) {
        // The title is a text key like every other: in a second language it must not show the key.
        const std::string shown =
            _i18nService != nullptr ? _i18nService->GetLocalizedTextByKey(title) : title;
        // A shown title of "Rose" with quantity 3 gives "Rose x 3".
        titleField->SetText(shown + " x " + std::to_string(quantity));
    }
    if (icon != nullptr && pictures != nullptr) {
        ListWidgets::Show(*icon, *pictures, iconHolder);
    }
    if (priceField != nullptr) {
        priceField->SetText(common::GoldAmount(price));
    }
}

void ProductView::RewireButton() {
    if (button != nullptr) {
        // Click is virtual, so a locked item's own Click runs from this same listener.
        ReplaceClickListeners(*button, *this, [](ProductView& view) { view.Click(); });
    }
}

void ProductView::Click() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace ov::main
