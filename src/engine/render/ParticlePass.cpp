/*
 * Expands live particles into camera-facing quads on the CPU and draws them in one call. The
 * constructor records the vertex layout in one vertex array; Draw refills the vertex buffer each
 * time and lets EnsureQuadIndices enlarge the index buffer only when needed. Blending and depth
 * state come from the caller, while culling is switched off here.
 */
#include "engine/render/ParticlePass.h"

#include "engine/render/GlContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadIndices.h"
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine {

namespace {

const char* PARTICLE_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fades the quad into a soft disc: alpha is full up to 0.6 of the radius, half at 0.8 and gone at
// 1, so the corners, at a distance of about 1.41, are discarded.
const char* PARTICLE_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
    if (edge <= 0.0) {
        discard;
    }
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

} // namespace

ParticlePass::ParticlePass() {
    _shader = std::make_unique<ShaderProgram>(PARTICLE_VERTEX_SHADER, PARTICLE_FRAGMENT_SHADER);
    _contextGeneration = GlContext::CurrentGeneration();
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    // After a context change the names no longer belong to this pass, so nothing is deleted then.
    if (_contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
    }
}

std::size_t ParticlePass::Draw(const std::vector<ParticleSystem*>& systems, const glm::mat4& viewProjection,
                               const glm::vec3& cameraRight, const glm::vec3& cameraUp) {
    // clear keeps the vector's memory, so a steady particle count causes no new allocation.
    _vertices.clear();
    for (const ParticleSystem* system : systems) {
        for (const auto& particle : system->Particles()) {
            glm::vec4 color = system->ColorAt(particle);
            float half = system->SizeAt(particle) * 0.5f;
            glm::vec3 right = cameraRight * half;
            glm::vec3 up = cameraUp * half;
            // The corners go round from top left to top right, bottom right and bottom left, the
            // order the index pattern 0, 1, 2, 0, 2, 3 below relies on.
            _vertices.push_back({particle.position - right + up, {-1.0f, 1.0f}, color});
            _vertices.push_back({particle.position + right + up, {1.0f, 1.0f}, color});
            _vertices.push_back({particle.position + right - up, {1.0f, -1.0f}, color});
            _vertices.push_back({particle.position - right - up, {-1.0f, -1.0f}, color});
        }
    }
    const std::size_t quads = _vertices.size() / 4;
    if (quads == 0) {
        return 0;
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    // Fills the element buffer bound through _vao, so the vertex array must be bound by now; the
    // returned capacity is remembered for the next call.
    _iboQuads = EnsureQuadIndices(_iboQuads, quads, {0, 1, 2, 0, 2, 3});
    _shader->Use();
    glUniformMatrix4fv(_shader->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return quads;
}

} // namespace engine
