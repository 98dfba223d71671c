/*
 * Fills one ingredient line of the recipe card from the needed and the stored amount. One
 * comparison of the two picks both the count's colour and the mark, so these agree. Parts whose
 * widget, picture library or text service is not set are left as they are.
 */
#include "main/recipes/IngredientRecipeItemView.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"

namespace ov::main {

void IngredientRecipeItemView::UpdateItem(const std::string& titleKey, int amount, int storageAmount,
                                          const std::shared_ptr<data::IHaveIcon>& iconHolder) {
    // Remembered once, before the first recolouring; read later, it could be the red of a short
    // line, and full lines would then stay red.
    if (count != nullptr && !_defaultColor) {
        _defaultColor = count->GetColor();
    }
    if (icon != nullptr && pictures != nullptr) {
        ListWidgets::Show(*icon, *pictures, iconHolder);
    }
    if (title != nullptr && _i18nService != nullptr) {
        title->SetText(_i18nService->GetLocalizedTextByKey(titleKey));
    }
    // Having exactly enough is not short: 3 stored of 3 needed is full, 2 of 3 is short.
    const bool isShort = storageAmount < amount;
    if (count != nullptr) {
        if (_i18nService != nullptr) {
            const std::string format = _i18nService->GetLocalizedTextByKey(COUNT_FORMAT_KEY);
            // The format comes from the localized texts, so a malformed one is logged and replaced
            // by a plain form, stored amount first: 2 stored of 3 needed shows as 2/3. In the
            // format, argument 0 is the needed amount and argument 1 the stored one.
            try {
                count->SetText(common::Format(format, amount, storageAmount));
            } catch (const common::FormatError& error) {
                common::Log::warning(error.what());
                count->SetText(std::to_string(storageAmount) + "/" + std::to_string(amount));
            }
        }
        // The default colour has a value here, since it was filled above under the same check on
        // count.
        count->SetColor(isShort ? SHORT_COLOR : *_defaultColor);
    }
    if (mark != nullptr && pictures != nullptr) {
        ListWidgets::Show(*mark, *pictures, isShort ? SHORT_PICTURE : IN_STOCK_PICTURE);
    }
}

// The object is activated before the event, so listeners find the line already active.
void IngredientRecipeItemView::Show() {
    gameObject().SetActive(true);
    _onShow.Invoke();
}

} // namespace ov::main
