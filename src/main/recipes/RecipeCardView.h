#pragma once

#include "adapter/recipe/IRecipeCardView.h"
#include "audio/IAudioSound.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"
#include "main/windows/ItemContainers.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The recipe card: picture, title, description, one line per ingredient and the cook button with the
// price; cooking plays the coins and a "+price" effect rising from the button.
class RecipeCardView : public FullScreenView, public adapter::IRecipeCardView, public IRecipeItemContainer {
public:
    static constexpr const char* FX_ANIM = "UpTrigger";
    static constexpr const char* FX_TEXT = "+{0}";

    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Image* image = nullptr;
    engine::Transform* ingredientsContainer = nullptr;
    engine::Button* cookButton = nullptr;
    std::shared_ptr<audio::IAudioSound> coinsSound;
    // The reward effect; its animator plays FX_ANIM.
    engine::GameObject* fx = nullptr;
    std::shared_ptr<PictureLibrary> pictures;
    WindowTexts texts;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        FullScreenView::SetDataSource(dataSource);
        texts.Fill(dataSource);
    }
    engine::Transform* IngredientsContainer() const override { return ingredientsContainer; }
    void UpdateCard(const std::string& titleKey, const std::string& descriptionKey, int price,
                    bool isAvailable, const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    // The full-screen hide, then the ingredient lines are cleared.
    void Hide() override;
    void PlaySound(std::shared_ptr<common::ILocator> locator) override;
    void PlayAnimation() override;
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

private:
    void UpdateCookButton(int newPrice, bool isAvailable);
    void ClearIngredientLines();

    common::Action<> _onClick;
    std::optional<std::string> _buttonTextKey;
};

} // namespace ov::main
