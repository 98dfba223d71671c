#pragma once

#include "adapter/recipe/IRecipeListItemView.h"
#include "common/event/Event.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// A recipe's entry in the list: picture, title, price, a lock while it is locked, and one icon per
// ingredient, tinted by whether the storage holds enough of it.
class RecipeListItemView : public I18nReaderView, public virtual adapter::IRecipeListItemView {
public:
    engine::Image* imageContainer = nullptr;
    engine::Text* textContainer = nullptr;
    engine::Text* priceContainer = nullptr;
    engine::Button* button = nullptr;
    // Picture keys of the entry's background when every ingredient is in stock, and otherwise.
    std::string unlockedSprite;
    std::string lockedSprite;
    glm::vec4 ingredientLockedColor{0.55f, 0.55f, 0.58f, 0.55f};
    glm::vec4 ingredientUnlockedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Image* lockImage = nullptr;
    engine::Transform* ingredientsContainer = nullptr;
    std::shared_ptr<PictureLibrary> pictures;

    std::shared_ptr<adapter::IRecipeListView> Parent() const override { return _parent; }
    void UpdateParent(std::shared_ptr<adapter::IRecipeListView> newParent) override;
    void UpdateItem(const std::string& title, int price,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    void UpdateUnlockState(bool state) override;
    void UpdateIngredientsData(const IngredientStates& ingredientIcon2state) override;
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

    bool IsUnlocked() const { return _isUnlocked; }

private:
    std::shared_ptr<adapter::IRecipeListView> _parent;
    engine::Image* _backgroundImage = nullptr;
    bool _isUnlocked = true;
    common::Action<> _onClick;
    common::Event<> _onShow;
};

} // namespace ov::main
