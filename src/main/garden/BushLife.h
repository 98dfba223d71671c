#pragma once

#include "audio/IAudioService.h"
#include "audio/IAudioSound.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace ov::main {

// A garden bush that lives: its crown sways in the breeze, a playable one bounces now and then while a
// glint runs over its berries, and a tap answers at once with a squash and a sound, before the card opens.
class BushLife : public engine::Component {
public:
    static constexpr float SWAY_DEGREES = 2.5f;
    static constexpr float SWAY_SPEED = 1.4f; // radians a second
    static constexpr double BOUNCE_PERIOD = 2.6;
    static constexpr double BOUNCE_SECONDS = 0.35;
    static constexpr double GLINT_START = 1.1;
    static constexpr double GLINT_SECONDS = 0.5;
    static constexpr double SQUASH_SECONDS = 0.28;

    // What moves: the bush's look, and the glint that visits the berries.
    engine::Transform* look = nullptr;
    engine::Transform* glint = nullptr;
    // Local spots of the berries on the crown.
    std::vector<glm::vec3> glintSpots;
    // Played at a tap; none plays nothing.
    std::shared_ptr<audio::IAudioSound> tapSound;

    void SetPlayable(bool isPlayable) { _playable = isPlayable; }
    bool IsPlayable() const { return _playable; }
    // The tap's answer: starts the squash and plays the sound.
    void Squash();
    bool IsSquashing() const { return _squashStart.has_value(); }

    void Start() override;
    void Update() override;

private:
    double Now() const;
    glm::vec3 BounceScale(double now) const;
    glm::vec3 SquashScale(double now);
    void MoveGlint(double now);

    bool _playable = false;
    float _phase = 0.0f;
    std::optional<double> _squashStart;
    std::shared_ptr<audio::IAudioService> _audioService;
};

} // namespace ov::main
