#pragma once

#include "adapter/recipe/IIngredientRecipeItemView.h"
#include "common/event/Event.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// An ingredient line of the recipe card: picture, title and stored against needed amount. A short line is
// red and carries the "short" mark, a full one the "in stock" mark, so it reads without colour too.
class IngredientRecipeItemView : public I18nReaderView, public virtual adapter::IIngredientRecipeItemView {
public:
    static constexpr const char* COUNT_FORMAT_KEY = "quantity.format.ingredient";
    static constexpr const char* IN_STOCK_PICTURE = "icons/ui/in_stock.png";
    static constexpr const char* SHORT_PICTURE = "icons/ui/short.png";
    static constexpr glm::vec4 SHORT_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    engine::Text* count = nullptr;
    engine::Image* mark = nullptr;
    std::shared_ptr<PictureLibrary> pictures;

    void UpdateItem(const std::string& titleKey, int amount, int storageAmount,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

private:
    std::optional<glm::vec4> _defaultColor;
    common::Event<> _onShow;
};

} // namespace ov::main
