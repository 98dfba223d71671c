#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;
class ShaderProgram;

// A rectangle in screen pixels: origin top-left, y down.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool operator==(const ScreenRect&) const = default;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The 2D pass drawn over the 3D scene. Quads are alpha blended in submission order; consecutive quads with
// the same texture and scissor share one draw call.
class Renderer2D {
public:
    Renderer2D();
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    // texture nullptr draws a solid quad in the tint colour; uv (0,0) is the picture's top-left. The quad
    // turns by `rotation` radians about its centre, clockwise on screen.
    void DrawQuad(const ScreenRect& rect, const Texture* texture, const glm::vec4& tint = glm::vec4(1.0f),
                  const ScreenRect& uv = ScreenRect{0.0f, 0.0f, 1.0f, 1.0f}, float rotation = 0.0f);
    // Quads submitted afterwards are clipped to the rectangle until ClearScissor.
    void SetScissor(const ScreenRect& rect);
    void ClearScissor();

    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }

    // Used by the render system around the overlay passes.
    void Begin(int pixelWidth, int pixelHeight);
    void End();

    std::size_t QuadCount() const { return _quadCount; }
    // Draw calls made by the last End().
    std::size_t LastDrawCalls() const { return _lastDrawCalls; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Batch {
        const Texture* texture;
        std::optional<ScreenRect> scissor;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    void EnsureGpu();

    int _width = 0;
    int _height = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::optional<ScreenRect> _scissor;
    std::size_t _quadCount = 0;
    std::size_t _lastDrawCalls = 0;
    std::unique_ptr<ShaderProgram> _shader;
    std::shared_ptr<Texture> _white;
    unsigned int _vao = 0;
    unsigned int _vbo = 0;
    unsigned int _ibo = 0;
    std::size_t _iboQuads = 0;
    std::uint64_t _contextGeneration = 0;
};

} // namespace engine
