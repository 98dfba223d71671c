#pragma once

#include <glm/glm.hpp>

namespace engine {

// Something with a colour that colour and fade tweens can drive (UI graphics, mesh renderers).
// A component that implements it gets its tweens killed with it.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(const glm::vec4& color) = 0;
};

} // namespace engine
