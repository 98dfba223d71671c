#pragma once

#include "data/entity/IHaveIcon.h"
#include "main/content/SpriteReference.h"

#include <memory>
#include <string>

namespace ov::main {

// The icon of a content item; without an authored picture every request gives null.
class SimpleIconHolder : public data::IHaveIcon {
public:
    SimpleIconHolder() = default;
    // An empty key means no picture.
    explicit SimpleIconHolder(const std::string& pictureKey);

    std::shared_ptr<void> GetIconErased(std::type_index imageType) const override;

private:
    std::shared_ptr<SpriteReference> _icon;
};

} // namespace ov::main
