/*
 * Animates a bush from the engine's clock: each frame Update derives sway, bounce, squash and
 * glint from the current time and a phase fixed in Start. The only animation state kept between
 * frames is the start time of a running squash.
 */
#include "main/garden/BushLife.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "main/audio/AudioController.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ov::main {

namespace {

constexpr float BOUNCE_RISE = 0.12f;
constexpr float SQUASH_DOWN = 0.18f;
constexpr float SQUASH_OUT = 0.12f;

} // namespace

void BushLife::Start() {
    // Neighbours sway out of step: the phase comes from where the bush stands.
    const glm::vec3 at = transform().Position();
    // Falls between 0 and two pi; a bush at x 2, z 1 gets 3.4 + 0.9 = 4.3. The sway uses it as
    // radians, the bounce and glint as seconds.
    _phase = std::fmod(std::abs(at.x * 1.7f + at.z * 0.9f), glm::two_pi<float>());
    // The sound has to be assigned before Start, otherwise the audio service is never requested.
    // Taps before the service arrives squash silently.
    if (tapSound == nullptr) {
        return;
    }
    if (auto* controller = gameObject().engine().FindObjectOfType<AudioController>(true)) {
        controller->GetAudioServiceAsync(AudioController::ServiceReady::From(
            *this,
            [this](const std::shared_ptr<audio::IAudioService>& service) { _audioService = service; }));
    }
}

double BushLife::Now() const {
    return gameObject().engine().time().TimeSeconds();
}

void BushLife::Squash() {
    // A tap during a squash restarts it from the beginning.
    _squashStart = Now();
    if (_audioService != nullptr && tapSound != nullptr) {
        _audioService->PlaySound(tapSound, {}, false);
    }
}

glm::vec3 BushLife::BounceScale(double now) const {
    if (!_playable) {
        return glm::vec3(1.0f);
    }
    const double into = std::fmod(now + static_cast<double>(_phase), BOUNCE_PERIOD);
    if (into >= BOUNCE_SECONDS) {
        return glm::vec3(1.0f);
    }
    const auto lift = static_cast<float>(std::sin(glm::pi<double>() * into / BOUNCE_SECONDS));
    // Height grows while width shrinks: at the middle of the bounce, lift 1 gives 1.12 high and
    // 0.952 wide.
    return {1.0f - 0.4f * BOUNCE_RISE * lift, 1.0f + BOUNCE_RISE * lift, 1.0f - 0.4f * BOUNCE_RISE * lift};
}

glm::vec3 BushLife::SquashScale(double now) {
    if (!_squashStart) {
        return glm::vec3(1.0f);
    }
    const double u = (now - *_squashStart) / SQUASH_SECONDS;
    if (u >= 1.0) {
        _squashStart.reset();
        return glm::vec3(1.0f);
    }
    // Down and out at once, then a small overshoot back.
    const auto s = static_cast<float>(std::sin(glm::pi<double>() * u) * (1.0 - 0.6 * u));
    // Halfway through, u = 0.5 gives s = 0.7, so the bush is about 1.084 wide and 0.874 high.
    return {1.0f + SQUASH_OUT * s, 1.0f - SQUASH_DOWN * s, 1.0f + SQUASH_OUT * s};
}

void BushLife::MoveGlint(double now) {
    if (glint == nullptr) {
        return;
    }
    const double into = std::fmod(now + static_cast<double>(_phase), BOUNCE_PERIOD) - GLINT_START;
    // The glint shows from 1.1 to 1.6 seconds into each period, well after the bounce ends at
    // 0.35. The check for empty spots also guards the modulo below.
    const bool shining = _playable && !glintSpots.empty() && into >= 0.0 && into < GLINT_SECONDS;
    glint->gameObject().SetActive(shining);
    if (!shining) {
        return;
    }
    const auto round =
        static_cast<std::size_t>(std::floor((now + static_cast<double>(_phase)) / BOUNCE_PERIOD));
    // Each period moves on to the next spot: with phase 0 and three spots, second 11.75 is in
    // round 4 and picks spot 1.
    glint->SetLocalPosition(glintSpots[round % glintSpots.size()]);
    const auto size = static_cast<float>(std::sin(glm::pi<double>() * into / GLINT_SECONDS));
    glint->SetLocalScale(glm::vec3(size));
    glint->SetLocalRotation(glm::angleAxis(static_cast<float>(into) * 3.0f, glm::vec3(0.0f, 0.0f, 1.0f)));
}

void BushLife::Update() {
    if (look == nullptr) {
        return;
    }
    const double now = Now();
    const float sway = glm::radians(SWAY_DEGREES) * std::sin(static_cast<float>(now) * SWAY_SPEED + _phase);
    look->SetLocalRotation(glm::angleAxis(sway, glm::vec3(0.0f, 0.0f, 1.0f)) *
                           glm::angleAxis(sway * 0.5f, glm::vec3(1.0f, 0.0f, 0.0f)));
    // The scales multiply per axis, so a tap in mid-bounce blends both.
    look->SetLocalScale(BounceScale(now) * SquashScale(now));
    MoveGlint(now);
}

} // namespace ov::main
