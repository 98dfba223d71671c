#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace engine {

// CPU-simulated particles in world space, drawn as round camera-facing quads with alpha blending.
// Particles start at the object's position with a random direction and a speed from the range, fall with
// gravity and fade from the start to the end colour over their lifetime. Simulated in game time.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    float lifetime = 0.8f; // seconds
    float startSpeedMin = 1.0f;
    float startSpeedMax = 3.0f;
    float startSize = 0.15f; // world units, the quad's side
    float endSizeFactor = 0.5f;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // What Play() emits.
    int burstCount = 12;
    std::size_t maxParticles = 1000;
    // Destroys the object once a played burst has died out.
    bool autoDestroy = false;
    // Read at the first emission.
    std::uint32_t seed = 1;
    // Called once each time the system goes from having live particles to none.
    std::function<void(ParticleSystem&)> onStopped;

    void Emit(int count);
    void Play() { Emit(burstCount); }
    // Drops every particle at once, without onStopped.
    void Clear();
    bool IsAlive() const { return !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    glm::vec4 ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;

    // Advances the simulation; Update calls it with the frame's game time.
    void Simulate(float deltaSeconds);

    void Update() override;

private:
    std::vector<Particle> _particles;
    std::mt19937 _random;
    bool _seeded = false;
};

} // namespace engine
