#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace ov::data {

// An icon holder. The image type belongs to the presentation, so the holder is asked for a type and
// answers with its picture only when the picture is of that type.
class IHaveIcon {
public:
    virtual ~IHaveIcon() = default;

    // Null when there is no picture or it is not a TImage.
    template <typename TImage> std::shared_ptr<TImage> GetIcon() const {
        return std::static_pointer_cast<TImage>(GetIconErased(typeid(TImage)));
    }

    // The picture as exactly the requested type, or null.
    virtual std::shared_ptr<void> GetIconErased(std::type_index imageType) const = 0;
};

} // namespace ov::data
