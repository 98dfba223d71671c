#pragma once

#include "audio/IAudioSound.h"

#include <memory>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// Lays out the level's screen on its own canvas: the berry counter in the top left, the countdown in the
// middle and the hidden result panel. The returned object carries UILevel, UIBerriesCounter and
// UIGameOver (the level controller's uiLocator).
class LevelUiBuilder {
public:
    static constexpr const char* RESULT_PICKED_KEY = "level.result.picked";
    static constexpr const char* RESULT_MISSED_KEY = "level.result.missed";
    static constexpr const char* RESULT_BUTTON_KEY = "level.result.button";
    static constexpr const char* CARD_PICTURE = "icons/ui/card.png";
    static constexpr const char* BUTTON_PICTURE = "icons/ui/button.png";

    // The sounds of the countdown's steps and of the result panel; any may be null.
    struct Sounds {
        std::shared_ptr<audio::IAudioSound> countdownTick;
        std::shared_ptr<audio::IAudioSound> countdownGo;
        std::shared_ptr<audio::IAudioSound> resultOpen;
    };

    static engine::GameObject& Create(engine::Engine& engine, std::shared_ptr<PictureLibrary> pictures,
                                      const Sounds& sounds);
};

} // namespace ov::main
