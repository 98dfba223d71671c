/*
 * Fills one storage entry, and passes its tap and its appearance on to whoever listens. UpdateItem
 * may run again on the same entry, so it overwrites texts and replaces the tap handler.
 */
#include "main/storage/StorageIngredientItemView.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

void StorageIngredientItemView::UpdateItem(const std::string& titleText, int amount,
                                           const std::shared_ptr<data::IHaveIcon>& iconHolder,
                                           const std::string& quantityFormat) {
    if (button != nullptr) {
        // Replaced, not added: otherwise a second update would make one tap call Click twice.
        ReplaceClickListeners(*button, *this, [](StorageIngredientItemView& view) { view.Click(); });
    }
    if (title != nullptr) {
        // The title is a text key like every other: in a second language it must not show the key.
        title->SetText(_i18nService != nullptr ? _i18nService->GetLocalizedTextByKey(titleText) : titleText);
    }
    // Without a text source the count keeps its previous text, whereas the title falls back to its
    // key.
    if (count != nullptr && _i18nService != nullptr) {
        const std::string format = _i18nService->GetLocalizedTextByKey(quantityFormat);
        try {
            count->SetText(common::Format(format, amount));
        } catch (const common::FormatError& error) {
            common::Log::warning(error.what());
            count->SetText(std::to_string(amount));
        }
    }
    if (icon != nullptr && pictures != nullptr) {
        ListWidgets::Show(*icon, *pictures, iconHolder);
    }
}

void StorageIngredientItemView::Show() {
    // Activated before the event, so listeners already find the item visible.
    gameObject().SetActive(true);
    _onShow.Invoke();
}

void StorageIngredientItemView::Click() {
    // A tap before SetOnClick has given an action does nothing.
    if (_onClick) {
        _onClick();
    }
}

} // namespace ov::main
