#pragma once

#include "adapter/shop/IProductView.h"
#include "adapter/shop/IShopView.h"
#include "main/i18n/I18nReaderView.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// A product of the shop's lists: picture, "title x quantity" and the price.
class ProductView : public I18nReaderView, public virtual adapter::IProductView {
public:
    engine::Text* titleField = nullptr;
    engine::Text* priceField = nullptr;
    engine::Image* icon = nullptr;
    engine::Button* button = nullptr;
    std::shared_ptr<PictureLibrary> pictures;

    void UpdateData(const std::string& title, int price, int quantity,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

protected:
    void RewireButton();

private:
    common::Action<> _onClick;
};

// Marks a template that shows an ingredient product.
class IngredientProductView : public ProductView {};

// Marks a template that shows a bush product.
class BushProductView : public ProductView {};

} // namespace ov::main
