/*
 * Swaps an image between two textures and keeps no flag of its own: the texture on the image is
 * the state.
 */
#include "main/menu/IconSwitcher.h"

#include "engine/ui/Image.h"

#include <utility>

namespace ov::main {

IconSwitcher::IconSwitcher(engine::Image& iconImage, std::shared_ptr<engine::Texture> iconSprite1,
                           std::shared_ptr<engine::Texture> iconSprite2)
    : _iconImage(&iconImage), _iconSprite1(std::move(iconSprite1)), _iconSprite2(std::move(iconSprite2)) {}

void IconSwitcher::SwitchIcon(bool flag) {
    _iconImage->SetTexture(flag ? _iconSprite1 : _iconSprite2);
}

void IconSwitcher::ToggleIcon() {
    SwitchIcon(!ShowsFirstIcon());
}

bool IconSwitcher::ShowsFirstIcon() const {
    // Any other texture counts as not the first, so a toggle from there shows the first.
    return _iconImage->GetTexture() == _iconSprite1;
}

} // namespace ov::main
