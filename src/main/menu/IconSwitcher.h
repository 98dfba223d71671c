#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace ov::main {

// Shows one of two pictures on a button's image: the on and off states of a switch.
class IconSwitcher : public engine::Component {
public:
    IconSwitcher(engine::Image& iconImage, std::shared_ptr<engine::Texture> iconSprite1,
                 std::shared_ptr<engine::Texture> iconSprite2);

    // The first picture for true, the second otherwise.
    void SwitchIcon(bool flag);
    // The second picture when the first is shown, else the first.
    void ToggleIcon();
    bool ShowsFirstIcon() const;

private:
    engine::Image* _iconImage;
    std::shared_ptr<engine::Texture> _iconSprite1;
    std::shared_ptr<engine::Texture> _iconSprite2;
};

} // namespace ov::main
