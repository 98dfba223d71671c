#pragma once

#include "audio/IAudioSound.h"
#include "common/locator/ILocator.h"
#include "engine/core/Component.h"
#include "main/animation/TweenAnimationHelper.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
class Text;
} // namespace engine

namespace ov::main {

// The result panel. Its texts hold localisation keys until the level ends; the picked and missed texts have
// one numeric "{0}" field each.
class UIGameOver : public engine::Component {
public:
    struct Widgets {
        engine::GameObject* winPanel = nullptr;
        engine::Text* scoreText = nullptr;
        engine::Text* looseText = nullptr;
        // Leads back to the garden; wired by the scene.
        engine::Button* button = nullptr;
        // Texts that are translated as they are (the title, the button's label).
        std::vector<engine::Text*> labels;
        // Optional: the card that slides in (else the whole panel slides) and the dim behind it, which fades
        // in where it stands so no strip of the level is left undimmed while the card drops.
        engine::Transform* card = nullptr;
        engine::Image* dim = nullptr;
    };

    static constexpr double DIM_FADE_SECONDS = 0.5;

    // openSound may be null: the panel then opens silently.
    UIGameOver(Widgets widgets, std::shared_ptr<audio::IAudioSound> openSound);

    // The panel is hidden until the level ends.
    void Awake() override;
    // Fills the texts from the level's counter, plays the sound and slides the panel in. Only the first call
    // acts: the keys have been replaced by then.
    void GameOver(const common::ILocator& locator);
    void Update() override;
    bool IsShown() const { return _shown; }
    const Widgets& GetWidgets() const { return _widgets; }

private:
    void ShowOpenAnimation();

    Widgets _widgets;
    std::shared_ptr<audio::IAudioSound> _openSound;
    std::optional<TweenAnimationHelper> _animationHelper;
    bool _shown = false;
    float _dimAlpha = 0.0f;
    std::optional<double> _dimStart;
};

} // namespace ov::main
