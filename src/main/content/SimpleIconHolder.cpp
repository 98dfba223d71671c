/*
 * Stores an optional picture key behind a type-erased getter, which answers only for
 * SpriteReference because the caller must cast the void pointer back.
 */
#include "main/content/SimpleIconHolder.h"

namespace ov::main {

SimpleIconHolder::SimpleIconHolder(const std::string& pictureKey) {
    if (!pictureKey.empty()) {
        _icon = std::make_shared<SpriteReference>(SpriteReference{pictureKey});
    }
}

std::shared_ptr<void> SimpleIconHolder::GetIconErased(std::type_index imageType) const {
    if (_icon == nullptr || imageType != std::type_index(typeid(SpriteReference))) {
        return nullptr;
    }
    return _icon;
}

} // namespace ov::main
