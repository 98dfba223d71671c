#pragma once

#include "engine/tween/IColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

namespace engine {

class Transform;

// Creates tweens on the current engine's TweenSystem (throws when it has none). Each one plays at once
// with the system's defaults. Tweens of a Transform, or of a colour target that is a component, are
// linked to its GameObject and use it as their target key.
class Tweens {
public:
    static TweenSystem& System();

    static std::shared_ptr<Tweener> Move(Transform& transform, const glm::vec3& to, double duration);
    static std::shared_ptr<Tweener> LocalMove(Transform& transform, const glm::vec3& to, double duration);
    static std::shared_ptr<Tweener> LocalMoveX(Transform& transform, float to, double duration);
    static std::shared_ptr<Tweener> Scale(Transform& transform, const glm::vec3& to, double duration);
    static std::shared_ptr<Tweener> PunchPosition(Transform& transform, const glm::vec3& punch,
                                                  double duration, int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<Tweener> PunchScale(Transform& transform, const glm::vec3& punch, double duration,
                                               int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<Tweener> Color(IColorTarget& target, const glm::vec4& to, double duration);
    // Only the alpha changes; the colour's other channels stay as they are at each step.
    static std::shared_ptr<Tweener> Fade(IColorTarget& target, float alpha, double duration);

    static std::shared_ptr<Tweener> To(std::function<float()> getter,
                                       std::function<void(const float&)> setter, float to, double duration);
    static std::shared_ptr<Tweener> To(std::function<glm::vec3()> getter,
                                       std::function<void(const glm::vec3&)> setter, const glm::vec3& to,
                                       double duration);
    static std::shared_ptr<Tweener> To(std::function<glm::vec4()> getter,
                                       std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                       double duration);

    // An empty sequence (linear timeline), playing once built.
    static std::shared_ptr<engine::Sequence> Sequence();

    static int Kill(const void* target, bool complete = false) { return System().Kill(target, complete); }

private:
    static std::shared_ptr<Tweener> Register(std::shared_ptr<Tweener> tween);
    static std::shared_ptr<Tweener> OnTransform(std::shared_ptr<Tweener> tween, Transform& transform);
};

} // namespace engine
