#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScreenInfo.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class GameObject;
class GlContext;
class Mesh;
class MeshPass;
struct Material;
class ParticlePass;

struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t cameras = 0;
};

// Draws every frame in the Render phase: for each enabled camera by depth, the opaque meshes nearest first,
// then the transparent meshes and particles back to front; then the overlay passes (the UI) in the 2D pass.
// Without a context (the null backend) it draws nothing but still publishes the screen to cameras and UI.
class RenderSystem : public IEngineSystem {
public:
    using OverlayPass = std::function<void(Renderer2D&)>;

    explicit RenderSystem(GlContext* context);
    ~RenderSystem() override;

    GlContext* Context() const { return _context; }
    // The backend hands its context over and takes it back before destroying it; GPU copies go with it.
    void AttachContext(GlContext* context);
    void DetachContext();
    bool HasContext() const { return _context != nullptr; }
    // The browser may take the context away (webglcontextlost) and give it back with no GL object left
    // (webglcontextrestored): nothing is drawn meanwhile, then every pass and texture is made again.
    void ContextLost();
    void ContextRestored();
    // A frame is drawn: there is a context and it is not lost.
    bool Draws() const { return _context != nullptr && !_contextLost; }

    // Read from the context each frame when there is one; set by the platform otherwise.
    const ScreenInfo& Screen() const { return _screen; }
    void SetScreen(const ScreenInfo& screen) { _screen = screen; }

    // Lower sort keys draw first (underneath). Returns a handle for RemoveOverlayPass.
    int AddOverlayPass(int sortKey, OverlayPass pass);
    void RemoveOverlayPass(int handle);

    // Hemisphere ambient: normals facing up get the sky colour, facing down the ground colour.
    glm::vec3 ambientSky{0.52f, 0.55f, 0.60f};
    glm::vec3 ambientGround{0.30f, 0.28f, 0.26f};

    // Draws the current state of the scene now and writes it as a PNG; false with a logged error on failure.
    bool Screenshot(const std::string& path);
    // Draws the current state of the scene and returns RGBA rows top to bottom.
    std::vector<std::uint8_t> CapturePixels(int* width, int* height);

    // Draws the camera's opaque meshes once more, each target with everything below it in a colour of its
    // own, and counts per target the pixels that pass the depth test: how much of it the player sees. The
    // next frame draws over the result. All zero without a context.
    std::vector<std::size_t> CountVisiblePixels(Engine& engine, const Camera& camera,
                                                const std::vector<const GameObject*>& targets);

    const RenderStats& LastStats() const { return _stats; }

    void Render(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    struct OverlayEntry {
        int handle;
        int sortKey;
        std::uint64_t order;
        OverlayPass pass;
    };

    struct Item {
        std::shared_ptr<Mesh> mesh;
        glm::mat4 model;
        const Material* material;
        const GameObject* object;
        float distance;
    };

    void CollectMeshes(Engine& engine, const Camera& camera, std::vector<Item>& opaque,
                       std::vector<Item>& transparent);
    void DrawFrame(Engine& engine);
    void DropPasses();
    void DrawCamera(Engine& engine, Camera& camera);

    GlContext* _context;
    bool _contextLost = false;
    Engine* _engine = nullptr;
    ScreenInfo _screen;
    std::vector<OverlayEntry> _overlays;
    int _nextHandle = 1;
    std::uint64_t _nextOrder = 0;
    std::unique_ptr<MeshPass> _meshPass;
    std::unique_ptr<ParticlePass> _particlePass;
    std::unique_ptr<Renderer2D> _renderer2D;
    RenderStats _stats;
};

} // namespace engine
