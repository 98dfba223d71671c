#pragma once

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class PictureLibrary;
class RewardedGoldView;

// The garden scene's rewarded-gold window: a card with the reward, the ad button and the close badge,
// handed to the scene's view factory. Built after the plain warning, so a search for a warning finds that
// one first.
class RewardedGoldWindow {
public:
    static constexpr const char* NAME = "RewardedGold";
    static constexpr const char* ACTION_BUTTON = "ActionButton";

    static RewardedGoldView& Build(engine::GameObject& canvas, PictureLibrary& pictures,
                                   I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
