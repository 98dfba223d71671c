#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/UiDrawItem.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

class RectTransform;

// Base of everything the UI draws. The drawn colour is the graphic's colour times the state tint of a button
// driving it, with its alpha times the canvas groups above; colour and fade tweens drive GetColor/SetColor.
class Graphic : public Component, public IColorTarget {
public:
    // Whether the pointer can hit this graphic (and so stop at it instead of reaching what is behind).
    bool raycastTarget = true;

    glm::vec4 GetColor() const override { return _color; }
    void SetColor(const glm::vec4& color) override { _color = color; }
    glm::vec4 StateTint() const { return _stateTint; }
    void SetStateTint(const glm::vec4& tint) { _stateTint = tint; }

    RectTransform& rectTransform() const;
    glm::vec4 DrawColor() const;
    // Enabled, active, a raycast target and not under a canvas group that lets the pointer through.
    bool IsRaycastable() const;

    // Whether a point inside the rectangle hits this graphic; a graphic with a hole lets the pointer through
    // there.
    virtual bool IsRaycastLocationValid(const glm::vec2& /*screenPoint*/) const { return true; }

    // Adds the quads that draw this graphic now.
    virtual void Populate(std::vector<UiDrawItem>& out) = 0;
    // Size the graphic would like, in canvas units, given the width it is laid out in (for text wrapping);
    // none when it has no natural size.
    virtual std::optional<glm::vec2> PreferredSize(float /*width*/) { return std::nullopt; }

protected:
    glm::vec4 _color{1.0f};
    glm::vec4 _stateTint{1.0f};
};

} // namespace engine
