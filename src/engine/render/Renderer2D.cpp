/*
 * Gathers textured, tinted rectangles on the CPU during a frame, then sends them to GL in one go.
 * Begin fixes the screen size and empties the lists, DrawQuad drops what cannot be seen and
 * appends four vertices to the current batch, and End uploads all vertices and issues one indexed
 * draw per batch. Until End runs no GL call is made, so submitting quads works without a context.
 * GL objects are made on the first End that has something to draw, and again when the context
 * generation has changed.
 */
#include "engine/render/Renderer2D.h"

#include "engine/render/GlContext.h"
#include "engine/render/QuadIndices.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Maps pixels with y down to clip space with y up: on a screen 800 wide, x 0, 400 and 800 become
// -1, 0 and 1, while y 0 becomes 1, the top edge.
const char* SPRITE_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* SPRITE_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Whether a quad, turned about its centre, can cover any pixel of the area: a turned quad stays inside the
// circle through its corners.
bool Overlaps(const ScreenRect& rect, float rotation, const ScreenRect& area) {
    float x0 = rect.x;
    float y0 = rect.y;
    float x1 = rect.x + rect.w;
    float y1 = rect.y + rect.h;
    // The circle is larger than the turned quad, so this test may keep a quad that shows nothing
    // but never drops a visible one. A 30 by 40 quad gets a radius of 25.
    if (rotation != 0.0f) {
        const float radius = 0.5f * std::sqrt(rect.w * rect.w + rect.h * rect.h);
        const float cx = rect.x + rect.w * 0.5f;
        const float cy = rect.y + rect.h * 0.5f;
        x0 = cx - radius;
        y0 = cy - radius;
        x1 = cx + radius;
        y1 = cy + radius;
    }
    // The comparisons are strict: a quad that merely touches an edge of the area covers no pixel
    // of it.
    return x1 > area.x && y1 > area.y && x0 < area.x + area.w && y0 < area.y + area.h;
}

} // namespace

// A single white pixel stands in when no texture is given: multiplied by the tint it yields the
// plain tint, so solid quads need no second shader.
Renderer2D::Renderer2D()
    : _white(std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255})) {}

Renderer2D::~Renderer2D() {
    // Names from an earlier context are not deleted, since the current one may have given the same
    // numbers to other objects.
    if (_vao && _contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
    }
}

void Renderer2D::Begin(int pixelWidth, int pixelHeight) {
    _width = pixelWidth;
    _height = pixelHeight;
    _vertices.clear();
    _batches.clear();
    _scissor.reset();
    _quadCount = 0;
}

void Renderer2D::DrawQuad(const ScreenRect& rect, const Texture* texture, const glm::vec4& tint,
                          const ScreenRect& uv, float rotation) {
    if (rect.w <= 0.0f || rect.h <= 0.0f || tint.a <= 0.0f) {
        return;
    }
    // What no pixel shows is left out, so the picture of a list entry scrolled away is not even decoded.
    const ScreenRect screen{0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    if (!Overlaps(rect, rotation, screen) || (_scissor && !Overlaps(rect, rotation, *_scissor))) {
        return;
    }
    // The batch keeps a bare pointer, so the caller's texture must stay alive until End has drawn
    // it.
    const Texture* drawn = texture ? texture : _white.get();
    // Only the last batch is compared, because merging with an earlier one would change the
    // blending order. Textures A, B, A therefore make three batches.
    if (_batches.empty() || _batches.back().texture != drawn || _batches.back().scissor != _scissor) {
        _batches.push_back(Batch{drawn, _scissor, _quadCount, 0});
    }
    float x1 = rect.x + rect.w;
    float y1 = rect.y + rect.h;
    float u1 = uv.x + uv.w;
    float v1 = uv.y + uv.h;
    // Corners run clockwise from the top left, and the uvs use the same order; the index pattern
    // in End relies on it.
    const glm::vec2 corners[4] = {{rect.x, rect.y}, {x1, rect.y}, {x1, y1}, {rect.x, y1}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {u1, uv.y}, {u1, v1}, {uv.x, v1}};
    const glm::vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float cosine = std::cos(rotation);
    const float sine = std::sin(rotation);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 offset = corners[i] - centre;
        // With y pointing down, this matrix turns (1, 0) by a quarter into (0, 1), which is
        // clockwise on screen. An unturned quad keeps its exact corners, free of rounding.
        const glm::vec2 turned = rotation == 0.0f ? corners[i]
                                                  : centre + glm::vec2(offset.x * cosine - offset.y * sine,
                                                                       offset.x * sine + offset.y * cosine);
        _vertices.push_back({turned, uvs[i], tint});
    }
    ++_batches.back().quadCount;
    ++_quadCount;
}

void Renderer2D::SetScissor(const ScreenRect& rect) {
    // Replaces the previous rectangle rather than intersecting with it. Batches already recorded
    // hold their own copy and are unaffected.
    _scissor = rect;
}

void Renderer2D::ClearScissor() {
    _scissor.reset();
}

void Renderer2D::EnsureGpu() {
    if (_vao && _contextGeneration == GlContext::CurrentGeneration()) {
        return;
    }
    _contextGeneration = GlContext::CurrentGeneration();
    _shader = std::make_unique<ShaderProgram>(SPRITE_VERTEX_SHADER, SPRITE_FRAGMENT_SHADER);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    // The new index buffer is empty, so the count of quads it covers starts again from zero.
    _iboQuads = 0;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The vertex array records this element buffer binding, so it must be bound first; End then
    // gets the indices back by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void Renderer2D::End() {
    // Reset before the early return, so a frame without quads reports zero draw calls.
    _lastDrawCalls = 0;
    if (_quadCount == 0 || _width <= 0 || _height <= 0) {
        return;
    }
    EnsureGpu();
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    _iboQuads = EnsureQuadIndices(_iboQuads, _quadCount, {0, 2, 1, 0, 3, 2});

    // Depth testing, depth writes and culling stay off after End, so a 3D pass that follows has to
    // set them itself.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that the target's coverage stays right: half-transparent
    // over opaque gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, _width, _height);
    _shader->Use();
    glUniform2f(_shader->Uniform("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
    glUniform1i(_shader->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    for (const Batch& batch : _batches) {
        if (batch.scissor) {
            const ScreenRect& s = *batch.scissor;
            // Edges are rounded outwards so that partly covered pixels stay visible. With y 10.5
            // and height 20 the rows run from 10 to 31; on a screen 100 high GL gets bottom 69 and
            // height 21. Negative sizes become 0, as glScissor rejects them.
            int x0 = static_cast<int>(std::floor(s.x));
            int y0 = static_cast<int>(std::floor(s.y));
            int x1 = static_cast<int>(std::ceil(s.x + s.w));
            int y1 = static_cast<int>(std::ceil(s.y + s.h));
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rows from the bottom.
            glScissor(x0, _height - y1, x1 - x0 > 0 ? x1 - x0 : 0, y1 - y0 > 0 ? y1 - y0 : 0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        batch.texture->Bind();
        // The last argument is a byte offset into the index buffer: a batch starting at quad 3
        // begins at index 18, byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
        ++_lastDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace engine
