#include "main/meta/UIMainMenu.h"

#include "common/text/GoldText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main/audio/ButtonSoundController.h"

#include <string>
#include <utility>

namespace ov::main {

void UIMainMenu::UpdateGoldInfoUI(int currentGold) {
    if (goldText != nullptr) {
        goldText->SetText(common::GoldWithSign(currentGold));
    }
}

void UIMainMenu::InitStorageButton(common::Action<> onInitStorageAction) {
    Init(storageButton, std::move(onInitStorageAction));
}

void UIMainMenu::InitShopButton(common::Action<> action) {
    Init(shopButton, std::move(action));
}

void UIMainMenu::InitRecipeListButton(common::Action<> action) {
    Init(recipesButton, std::move(action));
}

void UIMainMenu::Init(engine::Button* button, common::Action<> onClickAction) {
    if (button == nullptr) {
        return;
    }
    InitButton(*button, std::move(onClickAction));
    InitTitleText(button->gameObject().GetComponentInChildren<engine::Text>(true));
}

void UIMainMenu::InitButton(engine::Button& button, common::Action<> onClickAction) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([onClickAction = std::move(onClickAction)] {
        if (onClickAction) {
            onClickAction();
        }
    });
    if (auto* sound = button.gameObject().GetComponent<ButtonSoundController>()) {
        sound->InitButton();
    }
}

void UIMainMenu::InitTitleText(engine::Text* text) {
    if (text == nullptr || _i18nService == nullptr) {
        return;
    }
    text->SetText(_i18nService->GetLocalizedTextByKey(text->GetText()));
}

void UIMainMenu::HideStorageButton() {
    if (storageButton != nullptr) {
        storageButton->gameObject().SetActive(false);
    }
}

void UIMainMenu::HideShopButton() {
    if (shopButton != nullptr) {
        shopButton->gameObject().SetActive(false);
    }
}

void UIMainMenu::HideRecipesButton() {
    if (recipesButton != nullptr) {
        recipesButton->gameObject().SetActive(false);
    }
}

} // namespace ov::main
