#pragma once

#include "adapter/shop/IProductCardView.h"
#include "main/windows/ModalWindowView.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The card of a product: picture, title, description, the quantity bought and the buy button with the
// price. Its labels are authored keys, remembered the first time.
class ProductCardView : public ModalWindowView, public virtual adapter::IProductCardView {
public:
    struct Fields {
        engine::Image* image = nullptr;
        engine::Text* title = nullptr;
        engine::Text* description = nullptr;
        engine::Text* quantity = nullptr;
        std::shared_ptr<PictureLibrary> pictures;
    };

    ProductCardView(Parts parts, Fields fields);

    // The window's own refresh stays callable beside the card's.
    using ModalWindowView::UpdateView;

    void UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder, const std::string& titleKey,
                    const std::optional<std::string>& descriptionKey, const std::string& quantityFormat,
                    int price, int quantity) override;

private:
    std::string Text(const std::string& key) const;

    Fields _fields;
    std::optional<std::string> _buttonTitle;
    std::optional<std::string> _quantityTitle;
};

} // namespace ov::main
