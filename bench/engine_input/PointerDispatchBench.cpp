/*
 * Times a pointer press that misses the interface and lands on a sphere in the world. The scene is
 * built once and stepped for one frame; the loop then sends a press and a cancel for the same
 * pointer at a fixed screen point. A counter on the bush and the event system's last result show
 * afterwards whether the press took the intended path.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// Sits on the bush while the colliders sit on the berries, so a press is counted only if it passes
// from the berry hit to its parent.
class Presses : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& /*eventData*/) override { ++count; }
    int count = 0;
};

// A level-like screen: a canvas with a top bar, a counter, a menu of buttons (about 40 widgets, which the
// press misses), a camera and a bush of 30 berry spheres. One press at a berry: the UI test, one ray, the
// handler. The press is then cancelled, which tests nothing. Target: at most 50 us.
void BM_PointerDispatchUiThenRay(benchmark::State& state) {
    Engine engine;
    engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    auto& input = engine.AddSystem(std::make_unique<InputSystem>(engine));

    GameObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>();

    GameObject& bush = engine.CreateObject("Bush");
    auto& presses = bush.AddComponent<Presses>();
    for (int i = 0; i < 30; ++i) {
        GameObject& berry = engine.CreateObject("Berry" + std::to_string(i), &bush.transform());
        // Five rows of six. Berry 20 is in row 3, column 2, which gives x = 0, y = 0.8 and, from
        // 20 % 3 = 2, z = 0.6.
        const int row = i / 6;
        berry.transform().SetLocalPosition({(static_cast<float>(i % 6) - 2.0f) * 0.8f,
                                            (static_cast<float>(row) - 2.0f) * 0.8f,
                                            static_cast<float>(i % 3) * 0.3f});
        berry.AddComponent<SphereCollider>().SetRadius(0.3f);
    }

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int row = 0; row < 20; ++row) {
        GameObject& item = engine.CreateObject("Item" + std::to_string(row), &canvas.transform());
        RectTransform& rect = RectTransform::Of(item);
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        // Even rows start at x = 20 and odd ones at 900, each 150 wide, so the canvas between 170
        // and 900 stays free for the press.
        rect.anchoredPosition = {row % 2 == 0 ? 20.0f : 900.0f, 20.0f + static_cast<float>(row) * 40.0f};
        rect.sizeDelta = {150.0f, 130.0f};
        item.AddComponent<Image>();
        item.AddComponent<Button>();
        GameObject& label = engine.CreateObject("Label", &item.transform());
        RectTransform::Of(label).Stretch();
        label.AddComponent<Text>().raycastTarget = false;
    }
    // Runs once before timing, so that first-frame work such as the layout is not charged to a
    // press.
    engine.RunOneFrame();

    EventSystem& events = input.Events();
    const glm::vec2 berry{270.0f, 480.0f};
    for (auto _ : state) {
        events.PointerDown(0, berry);
        // Ends the press, so the next round begins with pointer 0 up again.
        events.PointerCancel(0);
    }
    benchmark::DoNotOptimize(presses.count);
    // Both conditions matter: the count shows that the handler ran at least once, the kind that
    // the last press was resolved in the world and not on a widget.
    if (presses.count == 0 || events.LastResult().kind != "world") {
        state.SkipWithError("the press never reached the bush");
    }
}

BENCHMARK(BM_PointerDispatchUiThenRay)->Unit(benchmark::kMicrosecond);

} // namespace
