#pragma once

#include "common/locator/LocatorSource.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace ov::main {

// The main menu's language switch, shown in the garden: it names the language the texts are in ("EN") and
// a tap moves on to the game's next language, keeps the choice and opens the garden again in it, so every
// text on screen changes at once.
class LanguageButton : public engine::Component {
public:
    static constexpr const char* ICON = "icons/ui/language.png";

    // Adds the code's label to `button`'s object and the switch beside it.
    static LanguageButton& AddTo(engine::Button& button, common::LocatorSource appLocator);

    LanguageButton(engine::Button& button, engine::Text& label, common::LocatorSource appLocator);

    const engine::Text& Label() const { return *_label; }

    void OnEnable() override;

private:
    void SwitchLanguage();
    void ShowLocale(const std::string& locale);

    engine::Button* _button;
    engine::Text* _label;
    common::LocatorSource _appLocator;
};

} // namespace ov::main
