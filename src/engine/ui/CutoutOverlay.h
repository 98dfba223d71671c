#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>

namespace engine {

class Texture;

// A dimming layer over its whole rectangle with a rounded hole at a screen rectangle. The pointer passes
// through the hole to whatever lies under it; everywhere else the layer catches it.
class CutoutOverlay : public Graphic {
public:
    // Canvas units; shrunk to half the hole's smaller side when the hole is small.
    float cornerRadius = 28.0f;

    // Screen pixels, as RectTransform::GetScreenRect gives them.
    void SetHole(const ScreenRect& hole) { _hole = hole; }
    void ClearHole() { _hole.reset(); }
    const std::optional<ScreenRect>& Hole() const { return _hole; }

    bool IsRaycastLocationValid(const glm::vec2& screenPoint) const override;
    void Populate(std::vector<UiDrawItem>& out) override;

private:
    // White outside a quarter circle whose centre is the picture's bottom-right corner, clear inside.
    static const std::shared_ptr<Texture>& CornerTexture();

    std::optional<ScreenRect> _hole;
};

} // namespace engine
