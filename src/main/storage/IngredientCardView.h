#pragma once

#include "adapter/storage/IIngredientCardView.h"
#include "main/windows/ModalWindowView.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The card of an owned ingredient: picture, title, description and the stored amount; its button closes it.
class IngredientCardView : public ModalWindowView, public virtual adapter::IIngredientCardView {
public:
    static constexpr const char* BUTTON_TITLE = "general.ok.button";
    static constexpr const char* QUANTITY_TITLE = "quantity.title";

    struct Fields {
        engine::Image* image = nullptr;
        engine::Text* title = nullptr;
        engine::Text* description = nullptr;
        engine::Text* quantity = nullptr;
        std::shared_ptr<PictureLibrary> pictures;
    };

    IngredientCardView(Parts parts, Fields fields);

    // The window's own refresh stays callable beside the card's.
    using ModalWindowView::UpdateView;

    void UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder, const std::string& titleKey,
                    const std::string& descriptionKey, const std::string& quantityFormat,
                    int quantity) override;

private:
    Fields _fields;
};

} // namespace ov::main
