#pragma once

#include "common/event/IEvent.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Engine;
class GameObject;
class Text;
} // namespace engine

namespace ov::main {

// A short message at the top of the screen, above every scene: it appears, holds for a moment and fades
// out, letting taps through all the while. Its text comes from the text table.
class ToastView : public engine::Component {
public:
    static constexpr double HOLD_SECONDS = 2.5;
    static constexpr double FADE_SECONDS = 0.8;

    // The text of a key; empty while the text table is not ready, and the toast waits for it.
    using Translator = std::function<std::string(const std::string& key)>;

    // Builds the toast's widgets under a new canvas object, parented to `parent`, and returns the view.
    static ToastView& Create(engine::Engine& engine, engine::GameObject& parent, Translator translator);

    // Shows the text of `key`, replacing a toast that is still on screen.
    void Show(const std::string& key);
    // Shows the text of `key` whenever `event` is raised, for as long as the toast lives.
    void ShowOn(common::IEvent<>& event, const std::string& key);

    bool Visible() const;
    const std::string& Text() const;
    // How often a message appeared, for checking "once".
    int ShownCount() const { return _shownCount; }

    void Update() override;

private:
    // True when a waiting message appeared now.
    bool AppearWhenTextIsReady();
    void Appear(const std::string& text);

    Translator _translator;
    engine::GameObject* _panel = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::Text* _label = nullptr;
    std::string _pendingKey;
    double _shownSeconds = 0.0;
    int _shownCount = 0;
};

} // namespace ov::main
