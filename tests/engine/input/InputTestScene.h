/*
 * Builds the scene shared by the input tests and the helpers that play pointer gestures in it. The
 * constructor adds the systems, the camera, a berry inside a bush and an empty canvas; tests add
 * buttons with MakeButton. Gesture and Tap inject pointer events and run a frame after each, so
 * their effects can be read as soon as they return.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// Counts clicks reaching a 3D object.
class ClickCounter : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override {
        ++clicks;
        // Keeps a copy, so a test can look at the event after the dispatch is over.
        last = eventData;
    }
    int clicks = 0;
    PointerEventData last;
};

// A 540x960 screen without GL, a camera at z -10 looking at a unit sphere at the origin (the screen centre),
// and a canvas; the clock steps 1/60 s per frame.
class InputTestScene : public ::testing::Test {
protected:
    InputTestScene() {
        render = &engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
        render->SetScreen(ScreenInfo{540, 960, 540, 960, 160.0f});
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        ui = &engine.AddSystem(std::make_unique<UISystem>());
        input = &engine.AddSystem(std::make_unique<InputSystem>(engine));
        engine.time().SetClock([this] { return clockMicros; });

        GameObject& cameraObject = engine.CreateObject("Camera");
        cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();

        GameObject& bush = engine.CreateObject("Bush");
        GameObject& berry = engine.CreateObject("Berry", &bush.transform());
        // The collider is on the child and the click counter on the parent, so a hit on the berry
        // has to climb to the bush to be counted.
        berry.AddComponent<SphereCollider>().SetRadius(1.0f);
        bushClicks = &bush.AddComponent<ClickCounter>();

        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    void RunFrame() {
        // The clock moves before the frame, so the frame sees the new time; 16667 microseconds is
        // 1/60 s rounded up.
        clockMicros += 16667;
        engine.RunOneFrame();
    }

    // A button in canvas units (reference pixels), anchored top-left.
    Button& MakeButton(const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
        GameObject& object = engine.CreateObject(name, &canvas->transform());
        RectTransform& rect = RectTransform::Of(object);
        // With both anchors and the pivot in one corner, anchoredPosition is that corner of the
        // button and sizeDelta its full size.
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = topLeft;
        rect.sizeDelta = size;
        // Added before the button, whose target graphic is read by the tint test.
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    // A finger pressed, moved through `path` one point a frame, and released at the last point.
    void Gesture(const std::vector<glm::vec2>& path, int pointerId = 0) {
        // The path needs at least one point, as front and back of an empty vector are undefined. A
        // path of n points takes n + 1 frames: the press, n - 1 moves and the release.
        input->InjectPointerDown(path.front(), pointerId);
        RunFrame();
        for (std::size_t i = 1; i < path.size(); ++i) {
            input->InjectPointerMove(path[i], pointerId);
            RunFrame();
        }
        input->InjectPointerUp(path.back(), pointerId);
        RunFrame();
    }

    void Tap(glm::vec2 point, int pointerId = 0) { Gesture({point}, pointerId); }

    static constexpr glm::vec2 CENTRE{270.0f, 480.0f};

    Engine engine;
    // These pointers own nothing; they refer to systems, components and objects created through
    // the engine above.
    RenderSystem* render = nullptr;
    UISystem* ui = nullptr;
    InputSystem* input = nullptr;
    Camera* camera = nullptr;
    ClickCounter* bushClicks = nullptr;
    GameObject* canvas = nullptr;
    std::int64_t clockMicros = 0;
};

} // namespace engine::test
