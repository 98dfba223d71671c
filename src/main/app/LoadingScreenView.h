#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ov::main {

// The full-screen display of a scene load: a soft background, the localized loading title and three dots
// that pulse so the screen never looks frozen.
class LoadingScreenView : public engine::Component {
public:
    static constexpr const char* TITLE_KEY = "loading.title";
    static constexpr int DOT_COUNT = 3;
    static constexpr double DOT_PERIOD_SECONDS = 0.4;

    // The text for the title each frame; empty while the text table is still loading.
    using TitleSource = std::function<std::string()>;

    // Builds the screen's widgets under a new canvas object, parented to `parent`, and returns the view.
    static LoadingScreenView& Create(engine::Engine& engine, engine::GameObject& parent);

    void SetTitleSource(TitleSource source) { _titleSource = std::move(source); }
    const std::string& Title() const;
    int LitDots() const { return _litDots; }

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    TitleSource _titleSource;
    engine::Text* _title = nullptr;
    engine::Image* _dots[DOT_COUNT] = {};
    double _shownSeconds = 0.0;
    int _litDots = 0;
};

} // namespace ov::main
