#pragma once

#include "engine/render/MeshRenderer.h"
#include "main/animation/ViewAnimationController.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace ov::main {

// Tints the mesh renderer's material on the same object.
class ViewMaterialAnimationController : public ViewAnimationController {
public:
    static constexpr glm::vec4 HIGHLIGHT_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    std::optional<engine::Material> from;
    std::optional<engine::Material> to;

    // From `from`'s colour (or the original colour) to the highlight yellow.
    void AnimateView() override;
    // The original colour back, its tweens stopped; nothing before the first run.
    void ResetAnimation() override;

protected:
    // On first use: remembers the renderer's colour and takes its material. False without a renderer.
    bool TakeMaterial();
    void Init() override;
    engine::Material* MaterialInUse() const;
    void TweenColor(const glm::vec4& target, float seconds, float delay);

    glm::vec4 _backup{1.0f};

private:
    std::weak_ptr<engine::Component> _material;
};

} // namespace ov::main
