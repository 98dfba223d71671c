#include "main/menu/LanguageButton.h"

#include "businesslogic/i18n/ILocaleService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/ui/UiWidgets.h"

#include <cctype>
#include <stdexcept>
#include <utility>

namespace ov::main {
namespace {

// The plum of the menu's glyphs, below the globe of the icon.
constexpr glm::vec4 LABEL_COLOR{0.36f, 0.24f, 0.42f, 1.0f};
constexpr float LABEL_FONT_SIZE = 40.0f;

} // namespace

LanguageButton& LanguageButton::AddTo(engine::Button& button, common::LocatorSource appLocator) {
    engine::Text& label = MakeLabel(button.gameObject(), "Label", "", LABEL_FONT_SIZE, LABEL_COLOR);
    engine::RectTransform& rect = engine::RectTransform::Of(label.gameObject());
    rect.SetAnchors({0.15f, 0.52f}, {0.85f, 0.86f});
    rect.sizeDelta = {0.0f, 0.0f};
    return button.gameObject().AddComponent<LanguageButton>(button, label, std::move(appLocator));
}

LanguageButton::LanguageButton(engine::Button& button, engine::Text& label, common::LocatorSource appLocator)
    : _button(&button), _label(&label), _appLocator(std::move(appLocator)) {
    _button->onClick.AddListener(*this, [this] { SwitchLanguage(); });
}

void LanguageButton::OnEnable() {
    // The menu is made before the application; it shows the button only once the application runs.
    const auto locator = _appLocator ? _appLocator() : nullptr;
    if (locator != nullptr) {
        ShowLocale(locator->Get<businesslogic::ILocaleService>()->Locale());
    }
}

void LanguageButton::SwitchLanguage() {
    // It opens the garden again, so it acts only there, where the menu shows it.
    if (gameObject().engine().scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN) {
        return;
    }
    const auto locator = _appLocator ? _appLocator() : nullptr;
    if (locator == nullptr) {
        throw std::logic_error("LanguageButton: no started application");
    }
    const auto locales = locator->Get<businesslogic::ILocaleService>();
    locales->SwitchLocale(locales->NextLocale());
    ShowLocale(locales->Locale());
    // The garden opens again once the new table is there, and its windows read it as they are made.
    const auto sceneLoading = locator->Get<businesslogic::ISceneLoadingService>();
    sceneLoading->UpdateProcesses(*locator);
    sceneLoading->LoadMainMenu();
}

void LanguageButton::ShowLocale(const std::string& locale) {
    std::string code = locale.substr(0, locale.find('-'));
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    _label->SetText(code);
}

} // namespace ov::main
