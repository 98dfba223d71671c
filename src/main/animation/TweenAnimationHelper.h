#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Image;
class Sequence;
class Transform;
} // namespace engine

namespace ov::main {

// The window and panel animations of one view. It keeps one sequence: starting another animation completes
// and kills the previous one. With auto-kill off a sequence stays for PlayBackwards (closing a window).
// Positions are world positions; screen points (corners, top centre) are mapped to where the target's
// centre lands on them, through its canvas for widgets or the main camera for scene objects.
class TweenAnimationHelper {
public:
    using Callback = std::function<void()>;

    static constexpr glm::vec3 DEFAULT_WINDOW_FROM_SIZE{0.5f, 0.5f, 0.5f};
    static constexpr float DEFAULT_ANIM_DURATION = 0.1f;
    static constexpr float OVERLAY_ALPHA = 0.5f;

    // A null target logs a warning and adds no scale step.
    void Scale(engine::Transform* target, const glm::vec3& from, const glm::vec3& to, float duration,
               engine::Image* overlayImage, bool autoKill);
    void ScaleAndFlyRightTopCorner(engine::Transform* target, const glm::vec3& scaleFrom,
                                   const glm::vec3& scaleTo, const glm::vec3& moveFrom, float duration,
                                   float interval, engine::Image* overlayImage, bool autoKill,
                                   Callback onComplete);
    void SlideRight(engine::Transform* target, float duration, Callback onComplete, bool autoKill);
    // Drops the target from the top centre of the screen to the position saved by its first slide.
    void SlideFromTop(engine::Transform* target, float duration, Callback onComplete, bool autoKill);
    void ResetPosition(engine::Transform* target);
    // Without a sequence to rewind, onComplete runs at once.
    void PlayBackwards(engine::Transform* target, Callback onComplete);

    const std::shared_ptr<engine::Sequence>& CurrentSequence() const { return _sequence; }
    const std::optional<glm::vec3>& SavedPosition() const { return _savedPosition; }

private:
    void NewSequence(engine::Transform* target);
    void ScaleStep(engine::Transform* target, const glm::vec3& from, const glm::vec3& to, float duration,
                   bool join);
    void MoveStep(engine::Transform& target, const glm::vec3& from, const glm::vec3& to, float duration);
    void OverlayStep(engine::Image* overlayImage, float duration);
    void Finish(bool autoKill, Callback onComplete);
    static glm::vec3 PositionAtScreenPoint(engine::Transform& target, const glm::vec2& screenPoint);

    std::shared_ptr<engine::Sequence> _sequence;
    std::optional<glm::vec3> _savedPosition;
};

} // namespace ov::main
