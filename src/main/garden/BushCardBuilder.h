#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace ov::main {

class BushCardView;
class PictureLibrary;

// The bush card: a world-space card that stands over a bush's slot, with the bush's picture, the berries
// as a count and on a slider, the play button, and in its place while the bush regrows the countdown and
// the advertisement button. It starts hidden.
class BushCardBuilder {
public:
    static constexpr const char* CARD_PICTURE = "icons/ui/bush_card.png";
    static constexpr const char* BUTTON_PICTURE = "icons/ui/button.png";
    // The card's bottom edge over the slot, in world units: above a bush at garden scale.
    static constexpr float HEIGHT_OVER_SLOT = 2.9f;

    static BushCardView& Create(engine::Engine& engine, const std::shared_ptr<PictureLibrary>& pictures,
                                const char* name, const char* playButtonName, const char* playTitleKey,
                                const char* adButtonName, const char* adTitleKey);
};

} // namespace ov::main
