/*
 * Emits, moves and expires particles on the CPU. Emit appends them up to maxParticles, Simulate
 * ages and moves them and drops the expired, and ColorAt and SizeAt work out the look from a
 * particle's age when asked.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void ParticleSystem::Emit(int count) {
    if (!_seeded) {
        _random.seed(seed);
        _seeded = true;
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    float low = std::min(startSpeedMin, startSpeedMax);
    float high = std::max(startSpeedMin, startSpeedMax);
    std::uniform_real_distribution<float> speed(low, high);
    glm::vec3 origin = transform().Position();
    for (int i = 0; i < count && _particles.size() < maxParticles; ++i) {
        glm::vec3 d;
        // Points outside the unit sphere are thrown away so that directions come out even, and
        // those very near its centre because they cannot be normalised reliably.
        do {
            d = {unit(_random), unit(_random), unit(_random)};
        } while (glm::dot(d, d) < 0.0001f || glm::dot(d, d) > 1.0f);
        float s = low == high ? low : speed(_random);
        _particles.push_back({origin, glm::normalize(d) * s, 0.0f, lifetime, startSize});
    }
}

void ParticleSystem::Clear() {
    _particles.clear();
}

glm::vec4 ParticleSystem::ColorAt(const Particle& particle) const {
    float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    return startColor + (endColor - startColor) * t;
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    // With endSizeFactor at 0.5, a particle halfway through its life has 0.75 of its size.
    return particle.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    // An already empty system returns here, which keeps onStopped from being called again every
    // frame.
    if (_particles.empty() || deltaSeconds <= 0.0f) {
        return;
    }
    for (auto& p : _particles) {
        p.age += deltaSeconds;
        p.velocity += gravity * deltaSeconds;
        p.position += p.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_particles.empty()) {
        if (onStopped) {
            onStopped(*this);
        }
        if (autoDestroy) {
            gameObject().engine().Destroy(gameObject());
        }
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(gameObject().engine().time().DeltaTime()));
}

} // namespace engine
