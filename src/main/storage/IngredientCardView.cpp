/*
 * Fills the ingredient card from text keys, an icon holder and a stored amount each time the card
 * is updated. The translations come from the text source held by the view, which must therefore be
 * set before the first update. Missing widgets are skipped one by one, so a card with fewer parts
 * still works.
 */
#include "main/storage/IngredientCardView.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"

#include <utility>

namespace ov::main {

IngredientCardView::IngredientCardView(Parts parts, Fields fields)
    : ModalWindowView(parts), _fields(std::move(fields)) {}

void IngredientCardView::UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder,
                                    const std::string& titleKey, const std::string& descriptionKey,
                                    const std::string& quantityFormat, int quantity) {
    ModalWindowView::UpdateView();
    // Checked before any of the card's own widgets change, though the window's refresh has already
    // run by then.
    if (_i18nService == nullptr) {
        throw std::logic_error("IngredientCardView has no text source yet");
    }
    if (_fields.image != nullptr && _fields.pictures != nullptr) {
        ListWidgets::Show(*_fields.image, *_fields.pictures, iconHolder);
    }
    const auto text = [this](const std::string& key) { return _i18nService->GetLocalizedTextByKey(key); };
    if (_fields.title != nullptr) {
        _fields.title->SetText(text(titleKey));
    }
    if (_fields.description != nullptr) {
        _fields.description->SetText(text(descriptionKey));
    }
    if (_fields.quantity != nullptr) {
        // The bare number is the fallback: if the translated format cannot be applied to 12, a
        // warning is logged and the card shows "12".
        std::string amount = std::to_string(quantity);
        try {
            amount = common::Format(text(quantityFormat), quantity);
        } catch (const common::FormatError& error) {
            common::Log::warning(error.what());
        }
        // The two parts are joined directly, so a space or colon between them has to come from the
        // translated title.
        _fields.quantity->SetText(text(QUANTITY_TITLE) + amount);
    }
    if (GetParts().button != nullptr) {
        if (auto* label = GetParts().button->gameObject().GetComponentInChildren<engine::Text>(true)) {
            label->SetText(text(BUTTON_TITLE));
        }
    }
}

} // namespace ov::main
