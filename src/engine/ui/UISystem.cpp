/*
 * Walks the canvas hierarchies to lay them out, to list their graphics in paint order and to find
 * the graphic under a point. BeginFrame registers one overlay pass, and each run of it calls
 * BuildDrawList, which lays out, collects the graphics with their clips and lets each add its
 * quads. Drawing and raycasting share DrawnInOrder, so what is painted last is also hit first.
 * Render does the layout alone when the render system does not draw.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

namespace {

// Depth first, narrowing the clip at each enabled mask on the way down.
void CollectGraphics(GameObject& object, std::optional<ScreenRect> clip, std::vector<UISystem::Drawn>& out) {
    // Returning here drops the whole subtree, so children of an inactive object are neither drawn
    // nor hit.
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    // Done before the object's own graphics are collected, so a mask clips those too. The clip is
    // passed by value, so narrowing it does not reach siblings.
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        const ScreenRect own = RectTransform::Of(object).GetScreenRect();
        // Nested masks can only shrink the area: a clip from x 0 to 100 with a mask from 50 to 150
        // leaves 50 to 100.
        clip = clip ? Intersect(*clip, own) : own;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) {
            out.push_back({graphic, clip});
        }
    }
    for (Transform* child : object.transform().Children()) {
        CollectGraphics(child->gameObject(), clip, out);
    }
}

} // namespace

std::vector<Canvas*> UISystem::RootCanvases(Engine& engine) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        // A canvas nested in another canvas's hierarchy is drawn as part of it.
        if (canvas->Enabled() && canvas->gameObject().GetComponent<RectTransform>() &&
            RectTransform::Of(canvas->gameObject()).ParentRect() == nullptr) {
            canvases.push_back(canvas);
        }
    }
    return canvases;
}

// Leaves out world-space canvases that are not visible, while UpdateLayout goes through
// RootCanvases and still lays them out.
std::vector<Canvas*> UISystem::CanvasesInOrder(Engine& engine) const {
    std::vector<std::pair<float, Canvas*>> byDepth;
    std::vector<Canvas*> screen;
    for (Canvas* canvas : RootCanvases(engine)) {
        if (!canvas->IsWorldSpace()) {
            screen.push_back(canvas);
        } else if (canvas->IsVisible()) {
            // A larger z is farther away; the descending sort below puts those first so that
            // nearer cards paint over them.
            byDepth.emplace_back(canvas->WorldScreenPoint().z, canvas);
        }
    }
    // Cards in the scene lie under the screen's own UI, the farthest first.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Stable, so canvases with equal sortOrder keep the order in which RootCanvases found them.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Canvas*> canvases;
    canvases.reserve(byDepth.size() + screen.size());
    for (const auto& entry : byDepth) {
        canvases.push_back(entry.second);
    }
    canvases.insert(canvases.end(), screen.begin(), screen.end());
    return canvases;
}

// Runs top down: the fitter may resize the object, the group then arranges within that size, and
// the children are visited last. Reversing the first two would arrange the group in the old size.
void UISystem::LayoutSubtree(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->ApplyFit();
    }
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        group->ApplyLayout();
    }
    for (Transform* child : object.transform().Children()) {
        LayoutSubtree(child->gameObject());
    }
}

void UISystem::UpdateLayout(Engine& engine) {
    for (Canvas* canvas : RootCanvases(engine)) {
        LayoutSubtree(canvas->gameObject());
    }
}

std::vector<UISystem::Drawn> UISystem::DrawnInOrder(Engine& engine) const {
    std::vector<Drawn> drawn;
    for (Canvas* canvas : CanvasesInOrder(engine)) {
        CollectGraphics(canvas->gameObject(), std::nullopt, drawn);
    }
    return drawn;
}

std::vector<Graphic*> UISystem::GraphicsInDrawOrder(Engine& engine) const {
    std::vector<Graphic*> graphics;
    for (const Drawn& drawn : DrawnInOrder(engine)) {
        graphics.push_back(drawn.graphic);
    }
    return graphics;
}

std::vector<UiDrawItem> UISystem::BuildDrawList(Engine& engine) {
    UpdateLayout(engine);
    std::vector<UiDrawItem> items;
    for (const auto& [graphic, clip] : DrawnInOrder(engine)) {
        // An empty clip can show nothing, so Populate is not called and a text, for one, is not
        // rasterised for it.
        if (clip && (clip->w <= 0.0f || clip->h <= 0.0f)) {
            continue;
        }
        // Populate may add no quad, one or several; this index marks where this graphic's share
        // begins.
        const std::size_t first = items.size();
        // Caught per graphic, so one failure does not stop the rest of the UI from being drawn.
        try {
            graphic->Populate(items);
        } catch (const std::exception& e) {
            EngineLog::Error("Exception in Populate of {}: {}", Engine::OwnerName(*graphic), e.what());
        }
        for (std::size_t i = first; i < items.size(); ++i) {
            // Overwrites whatever clip Populate left, so graphics need not know about the masks
            // above them.
            items[i].clip = clip;
        }
    }
    _lastQuadCount = items.size();
    return items;
}

// Goes backwards through the draw order, so the first match is the topmost. A graphic that fails
// one of the tests does not block those beneath it. No layout runs here; the rectangles are taken
// as they currently stand.
Graphic* UISystem::RaycastGraphic(Engine& engine, const glm::vec2& screenPoint) const {
    const std::vector<Drawn> drawn = DrawnInOrder(engine);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* graphic = it->graphic;
        // The point must lie inside the clip as well as the rectangle, so parts hidden by a mask
        // cannot be hit.
        if (graphic->raycastTarget && (!it->clip || it->clip->Contains(screenPoint.x, screenPoint.y)) &&
            graphic->rectTransform().GetScreenRect().Contains(screenPoint.x, screenPoint.y) &&
            graphic->IsRaycastable() && graphic->IsRaycastLocationValid(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

bool UISystem::IsPointOverUI(Engine& engine, const glm::vec2& screenPoint) const {
    return RaycastGraphic(engine, screenPoint) != nullptr;
}

void UISystem::BeginFrame(Engine& engine) {
    // Registers once. While no render system is found, _render stays null and the next frame tries
    // again.
    if (_render != nullptr) {
        return;
    }
    _render = engine.GetSystem<RenderSystem>();
    if (_render == nullptr) {
        return;
    }
    // The pass runs inside the render system's Render, after LateUpdate, so it sees this frame's changes.
    _overlayHandle = _render->AddOverlayPass(OVERLAY_SORT_KEY, [this, &engine](Renderer2D& renderer) {
        // Mirrors the renderer's scissor, so it is changed only when consecutive quads differ in
        // clip. It starts empty, which assumes that no scissor is set when the pass begins.
        std::optional<ScreenRect> scissor;
        for (const UiDrawItem& item : BuildDrawList(engine)) {
            if (item.clip != scissor) {
                scissor = item.clip;
                scissor ? renderer.SetScissor(*scissor) : renderer.ClearScissor();
            }
            renderer.DrawQuad(item.rect, item.texture, item.tint, item.uv, item.rotation);
        }
        // Keeps the last quad's clip from cutting off whatever is drawn afterwards.
        renderer.ClearScissor();
    });
}

void UISystem::Render(Engine& engine) {
    // Without a GL context (or while it is lost) no 2D pass runs, yet scroll views, taps and scripts still
    // need laid-out rectangles.
    if (_render == nullptr || !_render->Draws()) {
        // Skipped when the pass runs, because BuildDrawList already does the layout there.
        UpdateLayout(engine);
    }
}

void UISystem::Shutdown(Engine& /*engine*/) {
    if (_render != nullptr) {
        // The pass captured this system and the engine by reference, so it must be removed before
        // either is gone. Clearing _render makes a second call harmless and lets BeginFrame
        // register anew.
        _render->RemoveOverlayPass(_overlayHandle);
        _render = nullptr;
    }
}

} // namespace engine
