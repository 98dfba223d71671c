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
        // Its key is chosen by the result when the level ends.
        engine::Text* title = nullptr;
        // Texts that are translated as they are (the button's label).
        std::vector<engine::Text*> labels;
        // Hidden until a good result: they pop in one after another, showing the level's berry.
        std::vector<engine::Image*> rewardIcons;
        // Where the reward icons take their picture from (the level's berry counter icon).
        engine::Image* berryIcon = nullptr;
        // Optional: the card that slides in (else the whole panel slides) and the dim behind it, which fades
        // in where it stands so no strip of the level is left undimmed while the card drops.
        engine::Transform* card = nullptr;
        engine::Image* dim = nullptr;
    };

    // How the harvest went, from every berry of the quota picked to none.
    enum class Result { ALL, MOST, SOME, NONE };
    static Result ResultOf(int collected, int total);
    // The title's text key for a result.
    static const char* TitleKey(Result result);
    // How many reward icons pop in for a result: a good one earns them, a poor one none.
    static int RewardCount(Result result);
    static constexpr float REWARD_POP_SECONDS = 0.35f;
    static constexpr float REWARD_STAGGER_SECONDS = 0.25f;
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
    void ShowReward(int count);

    Widgets _widgets;
    std::shared_ptr<audio::IAudioSound> _openSound;
    std::optional<TweenAnimationHelper> _animationHelper;
    bool _shown = false;
    float _dimAlpha = 0.0f;
    std::optional<double> _dimStart;
};

} // namespace ov::main
