/*
 * Times the building of the UI draw list while a long masked list scrolls and five world-space
 * cards stand in a crowded scene. The set-up creates the camera, the cards and the list, then runs
 * one engine frame and one draw list build untimed. An iteration changes the scroll offset and
 * builds the list again; it runs no engine frame and draws nothing.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace engine;

// Creates a child whose anchors and pivot all sit on the parent's zero corner, so callers place it
// by anchoredPosition from that corner and sizeDelta carries the size itself.
RectTransform& Widget(Engine& engine, GameObject& parent, const std::string& name, glm::vec2 size) {
    GameObject& object = engine.CreateObject(name, &parent.transform());
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.sizeDelta = size;
    return rect;
}

void Label(Engine& engine, GameObject& parent, const std::string& text) {
    GameObject& object = engine.CreateObject("Label", &parent.transform());
    RectTransform::Of(object).Stretch();
    object.AddComponent<Text>().SetText(text);
}

// A recipe-list-sized window: 50 entries of a card and a label in a masked scroll view, and, in a garden of
// 1,000 other objects, five world-space bush cards of a background, a title and two buttons each. Each
// iteration is the UI's work of one frame with the list moving: a scroll step, the layout, the draw list
// (clip rectangles and card projections included). Texts are rasterised once, before timing. Target: at most
// 0.5 ms.
void BM_ScrollListAndWorldCardsFrame(benchmark::State& state) {
    Engine engine;
    std::int64_t clock = 0;
    // The clock is captured by reference, so engine time moves only when this function changes the
    // variable, not with the real time a run takes.
    engine.time().SetClock([&] { return clock; });
    // Given no GL context, since the draw list is built here but not rendered.
    engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
    auto& ui = engine.AddSystem(std::make_unique<UISystem>());
    GameObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject.transform().SetPosition({0.0f, 6.0f, -12.0f});
    cameraObject.AddComponent<Camera>();
    for (int i = 0; i < 1000; ++i) {
        engine.CreateObject("Leaf" + std::to_string(i));
    }
    for (int card = 0; card < 5; ++card) {
        GameObject& object = engine.CreateObject("BushCard" + std::to_string(card));
        // The cards stand at x = -4, -2, 0, 2 and 4 and step back by 1.5 in z.
        object.transform().SetPosition(
            {static_cast<float>(card) * 2.0f - 4.0f, 1.0f, static_cast<float>(card) * 1.5f});
        object.AddComponent<Canvas>().SetWorldSpace({500.0f, 300.0f}, 0.005f);
        object.AddComponent<Image>();
        Label(engine, object, "Blueberry");
        for (int b = 0; b < 2; ++b) {
            RectTransform& button = Widget(engine, object, "Button" + std::to_string(b), {200.0f, 130.0f});
            // The buttons start at x = 30 and x = 270. With a width of 200 they end at 230 and
            // 470, inside the card's 500.
            button.anchoredPosition = {30.0f + static_cast<float>(b) * 240.0f, 150.0f};
            button.gameObject().AddComponent<Image>();
            Label(engine, button.gameObject(), b == 0 ? "Play" : "Close");
        }
    }
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& view = Widget(engine, canvas, "RecipeList", {900.0f, 1400.0f});
    view.anchoredPosition = {90.0f, 300.0f};
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    GameObject& content = engine.CreateObject("Content", &view.transform());
    RectTransform& contentRect = RectTransform::Of(content);
    // The anchors span the parent's width and have no height between them. The height is left to
    // the size fitter below, which follows the entries.
    contentRect.anchorMin = {0.0f, 0.0f};
    contentRect.anchorMax = {1.0f, 0.0f};
    contentRect.pivot = {0.5f, 0.0f};
    contentRect.sizeDelta = glm::vec2(0.0f);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childControlWidth = layout.childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PREFERRED_SIZE;
    for (int i = 0; i < 50; ++i) {
        RectTransform& entry = Widget(engine, content, "RecipeCard" + std::to_string(i), {900.0f, 180.0f});
        entry.gameObject().AddComponent<Image>();
        Label(engine, entry.gameObject(), "Recipe " + std::to_string(i + 1));
    }
    scroll.SetContent(&contentRect);
    clock += 16667;
    // This frame and the first draw list absorb the one-time work, so the loop sees a UI that is
    // already set up.
    engine.RunOneFrame();
    ui.BuildDrawList(engine);

    float offset = 0.0f;
    std::size_t quads = 0;
    for (auto _ : state) {
        // The offset climbs by 37 to 5032, the first value above 5000, then returns to 0. The
        // entries and gaps add up to 50 * 180 + 49 * 20 = 9980, so in a view of 1400 the list
        // still has room to scroll at 5032.
        offset = offset > 5000.0f ? 0.0f : offset + 37.0f;
        scroll.SetScrollOffset(offset);
        quads = ui.BuildDrawList(engine).size();
        benchmark::DoNotOptimize(quads);
    }
    // This is the size of the last list built, not a mean over the run.
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_ScrollListAndWorldCardsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
