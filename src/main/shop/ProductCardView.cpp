/*
 * Fills the product card by translating keys and writing the results into whichever widgets were
 * supplied, skipping the absent ones. The text source has to be set before UpdateView fills a text
 * widget, because Text throws without one.
 */
#include "main/shop/ProductCardView.h"

#include "common/text/FormatShown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/ListWidgets.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

ProductCardView::ProductCardView(Parts parts, Fields fields)
    : ModalWindowView(parts), _fields(std::move(fields)) {}

std::string ProductCardView::Text(const std::string& key) const {
    if (_i18nService == nullptr) {
        throw std::logic_error("ProductCardView has no text source yet");
    }
    return _i18nService->GetLocalizedTextByKey(key);
}

void ProductCardView::UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder,
                                 const std::string& titleKey,
                                 const std::optional<std::string>& descriptionKey,
                                 const std::string& quantityFormat, int price, int quantity) {
    ModalWindowView::UpdateView();
    if (_fields.image != nullptr && _fields.pictures != nullptr) {
        ListWidgets::Show(*_fields.image, *_fields.pictures, iconHolder);
    }
    if (_fields.title != nullptr) {
        _fields.title->SetText(Text(titleKey));
    }
    if (_fields.description != nullptr) {
        // A missing or empty description clears the widget, so the previous product's text does
        // not stay on the card.
        _fields.description->SetText(descriptionKey && !descriptionKey->empty() ? Text(*descriptionKey) : "");
    }
    if (_fields.quantity != nullptr) {
        // The key is read from the widget only once, because SetText below overwrites it; reading
        // it again would use translated text as a key.
        if (!_quantityTitle) {
            _quantityTitle = _fields.quantity->GetText();
        }
        _fields.quantity->SetText(Text(*_quantityTitle) +
                                  common::FormatShown(Text(quantityFormat), quantity));
    }
    engine::Button* button = GetParts().button;
    if (auto* label =
            button == nullptr ? nullptr : button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        if (!_buttonTitle) {
            _buttonTitle = label->GetText();
        }
        // The translated button text is itself the format that takes the price, whereas the
        // quantity's format key comes from the caller.
        label->SetText(common::FormatShown(Text(*_buttonTitle), price));
    }
}

} // namespace ov::main
