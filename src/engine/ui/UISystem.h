#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/ui/UiDrawItem.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class RenderSystem;

// Lays the canvases out and hands their quads to the render system's 2D pass each frame, in hierarchy order:
// canvases by sort order (then creation order), each depth first with an object's graphics before its
// children. Also answers which graphic is under a screen point, for the event system.
class UISystem : public IEngineSystem {
public:
    // Above anything else drawn in the 2D pass by default.
    static constexpr int OVERLAY_SORT_KEY = 100;

    // Content size fitters, then layout groups, from the canvases down.
    void UpdateLayout(Engine& engine);
    // The canvases drawn, in draw order: visible world-space cards (farthest first), then screen-space
    // canvases by sort order.
    std::vector<Canvas*> CanvasesInOrder(Engine& engine) const;
    std::vector<Graphic*> GraphicsInDrawOrder(Engine& engine) const;
    // Lays out and returns this frame's quads; a graphic that fails is logged and left out.
    std::vector<UiDrawItem> BuildDrawList(Engine& engine);

    // The topmost raycast target whose rectangle holds the point, or nullptr.
    Graphic* RaycastGraphic(Engine& engine, const glm::vec2& screenPoint) const;
    bool IsPointOverUI(Engine& engine, const glm::vec2& screenPoint) const;

    std::size_t LastQuadCount() const { return _lastQuadCount; }

    void BeginFrame(Engine& engine) override;
    void Render(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    std::vector<Canvas*> RootCanvases(Engine& engine) const;
    void LayoutSubtree(GameObject& object);

    RenderSystem* _render = nullptr;
    int _overlayHandle = 0;
    std::size_t _lastQuadCount = 0;
};

} // namespace engine
