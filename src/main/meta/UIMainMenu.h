#pragma once

#include "common/event/Delegate.h"
#include "main/i18n/I18nReaderView.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace ov::main {

// The garden's bottom bar: the gold and the storage, shop and recipe-list buttons.
class UIMainMenu : public I18nReaderView {
public:
    engine::Text* goldText = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* storageButton = nullptr;
    engine::Button* recipesButton = nullptr;

    // The plain decimal number followed by "$": 1250 shows as 1250$.
    void UpdateGoldInfoUI(int currentGold);
    void InitStorageButton(common::Action<> onInitStorageAction);
    void InitShopButton(common::Action<> action);
    void InitRecipeListButton(common::Action<> action);
    void HideStorageButton();
    void HideShopButton();
    void HideRecipesButton();

private:
    void Init(engine::Button* button, common::Action<> onClickAction);
    void InitButton(engine::Button& button, common::Action<> onClickAction);
    // Replaces the text by the localized text whose key it holds.
    void InitTitleText(engine::Text* text);
};

} // namespace ov::main
