#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The test network's full-screen advertisement: clearly a test ad of this game, with a countdown in real
// time; the close button appears when the countdown ends.
class TestAdView : public engine::Component {
public:
    static constexpr const char* NAME = "TestAd";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    // Over the windows, the menu and the consent panels; under the loading screen.
    static constexpr int SORT_ORDER = 900;
    // A key's text in the player's language; empty while the texts are not there.
    using Translator = std::function<std::string(const std::string& key)>;

    struct Parts {
        engine::Text* stripe = nullptr;
        engine::Text* title = nullptr;
        engine::Text* notAProduct = nullptr;
        engine::Text* kind = nullptr;
        engine::Text* countdown = nullptr;
        engine::Text* smallPrint = nullptr;
        engine::Button* closeButton = nullptr;
    };

    // Builds the hidden view on its own canvas below `parent`, which outlives every scene.
    static TestAdView& Create(engine::Engine& engine, engine::GameObject& parent, PictureLibrary& pictures);

    // `rewarded` names the ad a rewarded video; `onCountdownEnd` runs once the countdown ends, `onClose` when
    // the player closes it.
    void Show(bool rewarded, double seconds, const std::string& smallPrint,
              std::function<void()> onCountdownEnd, std::function<void()> onClose);
    bool IsShowing() const;
    // The ad speaks the player's language from its next showing on.
    void SetTranslator(Translator translator) { _translator = std::move(translator); }
    // The key's text, or `english` while there is no text for it.
    std::string Localized(const std::string& key, const char* english) const;
    // Whole seconds still to run, rounded up; 0 once the ad may be closed.
    int SecondsLeft() const;

    void Update() override;

    Parts parts;

private:
    void Close();
    void ShowCountdown();

    Translator _translator;
    double _endsAt = 0.0;
    bool _rewarded = false;
    bool _counting = false;
    std::function<void()> _onCountdownEnd;
    std::function<void()> _onClose;
};

} // namespace ov::main
