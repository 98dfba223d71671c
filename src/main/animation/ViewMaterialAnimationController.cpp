/*
 * Tints a renderer's material by tween and can restore its colour. Init takes the material and
 * remembers its colour, and later calls reach it through MaterialInUse, which checks that the
 * renderer still exists.
 */
#include "main/animation/ViewMaterialAnimationController.h"

#include "common/log/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ov::main {

void ViewMaterialAnimationController::Init() {
    if (!TakeMaterial()) {
        common::Log::warning("No mesh renderer to animate on " + gameObject().Name());
    }
}

// The early return protects `_backup`: reading the colour again during a tint would save the
// tinted one as the original. Once the renderer is destroyed, the next call looks for a new one.
bool ViewMaterialAnimationController::TakeMaterial() {
    if (MaterialInUse() != nullptr) {
        return true;
    }
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
        return false;
    }
    _backup = renderer->material.color;
    _material = renderer->weak_from_this();
    return true;
}

engine::Material* ViewMaterialAnimationController::MaterialInUse() const {
    auto owner = _material.lock();
    if (!owner || owner->IsDestroyed()) {
        return nullptr;
    }
    return &static_cast<engine::MeshRenderer&>(*owner).material;
}

// Callers check MaterialInUse first. The raw material pointer lives inside the renderer, so both
// lambdas test the weak owner before touching it.
void ViewMaterialAnimationController::TweenColor(const glm::vec4& target, float seconds, float delay) {
    engine::Material* material = MaterialInUse();
    std::weak_ptr<engine::Component> owner = _material;
    auto tween =
        engine::Tweens::To([material, owner] { return owner.expired() ? glm::vec4(0.0f) : material->color; },
                           [material, owner](const glm::vec4& color) {
                               if (!owner.expired()) {
                                   material->color = color;
                               }
                           },
                           target, seconds);
    // The material is the tween's target, which is the key ResetAnimation kills by.
    tween->SetTarget(material).SetLink(gameObject()).SetDelay(delay);
}

void ViewMaterialAnimationController::AnimateView() {
    Init();
    engine::Material* material = MaterialInUse();
    if (material == nullptr) {
        return;
    }
    material->color = from.has_value() ? from->color : _backup;
    TweenColor(HIGHLIGHT_COLOR, duration, 0.0f);
}

void ViewMaterialAnimationController::ResetAnimation() {
    engine::Material* material = MaterialInUse();
    if (material == nullptr) {
        return;
    }
    material->color = _backup;
    engine::Tweens::Kill(material);
}

} // namespace ov::main
