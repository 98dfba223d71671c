/*
 * Switches a sphere between whole and popped, with one flag that makes a repeated Pop or Regrow do
 * nothing. A click is not acted on here but passed to the cluster on the parent, which is given
 * the sphere to pop. Both changes animate the same local scale, so the pop's tween is kept and
 * Regrow stops it before starting its own.
 */
#include "DemoSphere.h"

#include "DemoCluster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace ov::app {

namespace {

// A sphere of radius 0.9 swells to 1.125 in the first 0.06 s of the pop, then shrinks to nothing
// in the remaining 0.12 s.
constexpr float POP_SWELL = 1.25f;
constexpr int BURST_PARTICLES = 28;

} // namespace

void DemoSphere::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // A sphere without a parent, or whose parent has no cluster, ignores the click.
    engine::Transform* parent = transform().Parent();
    if (auto* cluster = parent ? parent->gameObject().GetComponent<DemoCluster>() : nullptr) {
        cluster->Pop(*this);
    }
}

void DemoSphere::Pop(std::uint32_t burstSeed) {
    if (_popped) {
        return;
    }
    _popped = true;
    if (auto* collider = gameObject().GetComponent<engine::SphereCollider>()) {
        collider->SetEnabled(false);
    }
    SpawnBurst(burstSeed);

    auto swell = engine::Tweens::Scale(transform(), glm::vec3(radius * POP_SWELL), POP_SECONDS / 3.0);
    swell->SetEase(engine::Ease::OUT_QUAD);
    auto vanish = engine::Tweens::Scale(transform(), glm::vec3(0.0f), POP_SECONDS * 2.0 / 3.0);
    vanish->SetEase(engine::Ease::IN_BACK);
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(swell).Append(vanish);
    sequence->SetLink(gameObject());
    sequence->OnComplete([this] { gameObject().SetActive(false); });
    _popTween = sequence;
}

void DemoSphere::Regrow() {
    if (!_popped) {
        return;
    }
    _popped = false;
    if (_popTween) {
        // A pop still running would go on shrinking the sphere, and its completion would
        // deactivate the object that is being revived.
        _popTween->Kill(false);
        _popTween.reset();
    }
    gameObject().SetActive(true);
    if (auto* collider = gameObject().GetComponent<engine::SphereCollider>()) {
        collider->SetEnabled(true);
    }
    // Growth starts from zero whatever scale an interrupted pop had reached.
    transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(transform(), glm::vec3(radius), REGROW_SECONDS)->SetEase(engine::Ease::OUT_BACK);
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->SetColor(glm::vec4(glm::vec3(color), 0.0f));
        engine::Tweens::Fade(*renderer, color.a, REGROW_SECONDS * 0.6)->SetEase(engine::Ease::OUT_QUAD);
    }
}

void DemoSphere::SpawnBurst(std::uint32_t seed) const {
    // The burst is an object of its own, not a child: the sphere is deactivated after 0.18 s,
    // while the particles live for 0.7 s.
    engine::GameObject& burst = gameObject().engine().CreateObject(gameObject().Name() + "Burst");
    // From the face turned to the viewer: from the centre the swelling sphere would hide the first frames.
    glm::vec3 origin = transform().Position();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        origin += glm::normalize(camera->transform().Position() - origin) * radius;
    }
    burst.transform().SetPosition(origin);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.seed = seed;
    particles.burstCount = BURST_PARTICLES;
    particles.lifetime = 0.7f;
    particles.startSpeedMin = 2.0f * radius;
    particles.startSpeedMax = 4.5f * radius;
    particles.startSize = 0.4f * radius;
    particles.endSizeFactor = 0.3f;
    particles.gravity = glm::vec3(0.0f, -4.0f, 0.0f);
    // A touch lighter than the sphere at first, so the burst reads as its juice rather than its shadow.
    particles.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.0f), 0.2f), 1.0f);
    particles.endColor = glm::vec4(glm::vec3(color), 0.0f);
    // No reference to the burst is kept, so it has to remove itself.
    particles.autoDestroy = true;
    particles.Play();
}

} // namespace ov::app
