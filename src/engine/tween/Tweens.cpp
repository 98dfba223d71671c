/*
 * Creates ready-made tweens for transforms, colours and plain getter and setter pairs, and
 * registers them with the current engine's TweenSystem. The factories wrap property access in
 * lambdas and take the system's default ease; Register then applies the default clock and
 * auto-kill and adds the tween to the list. Transform tweens also get a link and a target key on
 * the way. The returned pointer lets the caller change settings or hand the tween to a sequence.
 * The value to start from is not read here but on the first move.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace engine {

TweenSystem& Tweens::System() {
    auto* system = Engine::Current().GetSystem<TweenSystem>();
    if (!system) {
        // Reached by every factory here, so creating a tween without a registered TweenSystem
        // throws instead of returning one that nothing advances.
        throw std::logic_error("The engine has no TweenSystem");
    }
    return *system;
}

std::shared_ptr<Tweener> Tweens::Register(std::shared_ptr<Tweener> tween) {
    TweenSystem& system = System();
    // The defaults are copied into the tween now, so later changes to them leave it alone, and a
    // caller's own SetUpdate or SetAutoKill on the result wins.
    tween->SetUpdate(system.DefaultIndependentUpdate());
    tween->SetAutoKill(system.DefaultAutoKill());
    system.Add(tween);
    return tween;
}

std::shared_ptr<Tweener> Tweens::OnTransform(std::shared_ptr<Tweener> tween, Transform& transform) {
    // The setters hold a raw Transform pointer. The link is what stops the tween from being
    // advanced once the game object is destroyed.
    tween->SetLink(transform.gameObject());
    // This address is the key for TweenSystem::Kill, so one call with the transform's pointer ends
    // its moves, scalings and punches together.
    tween->SetTarget(&transform);
    return Register(std::move(tween));
}

std::shared_ptr<Tweener> Tweens::Move(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<ValueTweener<glm::vec3>>(
                           [t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to,
                           duration, System().DefaultEase()),
                       transform);
}

std::shared_ptr<Tweener> Tweens::LocalMove(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return OnTransform(
        std::make_shared<ValueTweener<glm::vec3>>([t] { return t->LocalPosition(); },
                                                  [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to,
                                                  duration, System().DefaultEase()),
        transform);
}

std::shared_ptr<Tweener> Tweens::LocalMoveX(Transform& transform, float to, double duration) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<ValueTweener<float>>([t] { return t->LocalPosition().x; },
                                                             [t](const float& x) {
                                                                 // Reads the position afresh at each step and
                                                                 // replaces only x, so changes that other code makes
                                                                 // to y and z during the tween are kept.
                                                                 glm::vec3 p = t->LocalPosition();
                                                                 p.x = x;
                                                                 t->SetLocalPosition(p);
                                                             },
                                                             to, duration, System().DefaultEase()),
                       transform);
}

std::shared_ptr<Tweener> Tweens::Scale(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<ValueTweener<glm::vec3>>(
                           [t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                           to, duration, System().DefaultEase()),
                       transform);
}

// The punch is an offset from the local position found on the first move, and it fades to nothing
// at the end. With vibrato 1 and elasticity 0.5, eased progress 0.25 gives 1 * 0.75, so 0.75 of
// the punch; progress 0.75 gives -1 * 0.5 * 0.25, so -0.125 of it. PunchTweener raises a vibrato
// below 1 to 1 and clamps elasticity to 0 to 1.
std::shared_ptr<Tweener> Tweens::PunchPosition(Transform& transform, const glm::vec3& punch, double duration,
                                               int vibrato, float elasticity) {
    Transform* t = &transform;
    return OnTransform(
        std::make_shared<PunchTweener<glm::vec3>>([t] { return t->LocalPosition(); },
                                                  [t](const glm::vec3& v) { t->SetLocalPosition(v); }, punch,
                                                  duration, vibrato, elasticity, System().DefaultEase()),
        transform);
}

// The punch is added to the scale, not multiplied: a punch of 0.2 on a scale of 1 peaks near 1.2,
// not at 0.2.
std::shared_ptr<Tweener> Tweens::PunchScale(Transform& transform, const glm::vec3& punch, double duration,
                                            int vibrato, float elasticity) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<PunchTweener<glm::vec3>>(
                           [t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                           punch, duration, vibrato, elasticity, System().DefaultEase()),
                       transform);
}

namespace {
std::shared_ptr<Tweener> LinkToComponent(std::shared_ptr<Tweener> tween, IColorTarget& target) {
    // The key is the address of the IColorTarget part. In a class with several bases it can differ
    // from the component's own address, so pass an IColorTarget pointer when killing by target.
    tween->SetTarget(&target);
    // A colour target need not be a component. One that is not gets no link, so its tween has to
    // be killed before the target goes away, as the setter keeps a raw pointer to it.
    if (auto* component = dynamic_cast<Component*>(&target)) {
        tween->SetLink(component->gameObject());
    }
    return tween;
}
} // namespace

std::shared_ptr<Tweener> Tweens::Color(IColorTarget& target, const glm::vec4& to, double duration) {
    IColorTarget* c = &target;
    return Register(
        LinkToComponent(std::make_shared<ValueTweener<glm::vec4>>([c] { return c->GetColor(); },
                                                                  [c](const glm::vec4& v) { c->SetColor(v); },
                                                                  to, duration, System().DefaultEase()),
                        target));
}

std::shared_ptr<Tweener> Tweens::Fade(IColorTarget& target, float alpha, double duration) {
    IColorTarget* c = &target;
    return Register(
        LinkToComponent(std::make_shared<ValueTweener<float>>([c] { return c->GetColor().a; },
                                                              [c](const float& a) {
                                                                  // Only alpha is replaced in the current colour, so
                                                                  // red, green and blue may change during the fade
                                                                  // without being reset.
                                                                  glm::vec4 color = c->GetColor();
                                                                  color.a = a;
                                                                  c->SetColor(color);
                                                              },
                                                              alpha, duration, System().DefaultEase()),
                        target));
}

// Sets neither link nor target, so killing by object or by key does not find this tween unless the
// caller adds them with SetLink or SetTarget. Whatever the two functions refer to must outlive the
// tween.
std::shared_ptr<Tweener> Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                    float to, double duration) {
    return Register(std::make_shared<ValueTweener<float>>(std::move(getter), std::move(setter), to, duration,
                                                          System().DefaultEase()));
}

std::shared_ptr<Tweener> Tweens::To(std::function<glm::vec3()> getter,
                                    std::function<void(const glm::vec3&)> setter, const glm::vec3& to,
                                    double duration) {
    return Register(std::make_shared<ValueTweener<glm::vec3>>(std::move(getter), std::move(setter), to,
                                                              duration, System().DefaultEase()));
}

std::shared_ptr<Tweener> Tweens::To(std::function<glm::vec4()> getter,
                                    std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                    double duration) {
    return Register(std::make_shared<ValueTweener<glm::vec4>>(std::move(getter), std::move(setter), to,
                                                              duration, System().DefaultEase()));
}

// The sequence is registered while still empty, so fill it before the next step. A step would
// start it, after which adding throws, and with auto-kill on, an empty one has length 0 and is
// killed at once. Tweens made by the other factories can be added although they are registered
// too, because adoption takes them off the system's list.
std::shared_ptr<engine::Sequence> Tweens::Sequence() {
    TweenSystem& system = System();
    auto sequence = std::make_shared<engine::Sequence>();
    // This setting decides the clock for the whole timeline; the children's own choice has no
    // effect, since Advance does nothing for nested tweens.
    sequence->SetUpdate(system.DefaultIndependentUpdate());
    sequence->SetAutoKill(system.DefaultAutoKill());
    system.Add(sequence);
    return sequence;
}

} // namespace engine
