#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ParticleSystem;
class ShaderProgram;

// Draws particles as round quads facing the camera, alpha blended, testing but not writing depth.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // Returns the particles drawn.
    std::size_t Draw(const std::vector<ParticleSystem*>& systems, const glm::mat4& viewProjection,
                     const glm::vec3& cameraRight, const glm::vec3& cameraUp);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;
        glm::vec4 color;
    };

    std::unique_ptr<ShaderProgram> _shader;
    std::vector<Vertex> _vertices;
    unsigned int _vao = 0;
    unsigned int _vbo = 0;
    unsigned int _ibo = 0;
    std::size_t _iboQuads = 0;
    std::uint64_t _contextGeneration = 0;
};

} // namespace engine
