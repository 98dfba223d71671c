#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine::test {

// An engine without GL: the render system only publishes the screen, the clock steps 1/60 s per frame.
class UiTestScene : public ::testing::Test {
protected:
    UiTestScene() {
        render = &engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
        ui = &engine.AddSystem(std::make_unique<UISystem>());
        SetScreen(540, 960);
        engine.time().SetClock([this] { return clockMicros; });
    }

    void SetScreen(int width, int height, float dpi = 160.0f) {
        render->SetScreen(ScreenInfo{width, height, width, height, dpi});
    }

    void RunFrame() {
        clockMicros += 16667;
        engine.RunOneFrame();
    }

    GameObject& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
        GameObject& object = engine.CreateObject(name);
        object.AddComponent<Canvas>().sortOrder = sortOrder;
        return object;
    }

    // A widget under parent with the given rectangle in canvas units, anchored at the parent's top-left.
    RectTransform& MakeWidget(GameObject& parent, const std::string& name, glm::vec2 topLeft,
                              glm::vec2 size) {
        GameObject& object = engine.CreateObject(name, &parent.transform());
        RectTransform& rect = RectTransform::Of(object);
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = topLeft;
        rect.sizeDelta = size;
        return rect;
    }

    Engine engine;
    RenderSystem* render = nullptr;
    UISystem* ui = nullptr;
    std::int64_t clockMicros = 0;
};

} // namespace engine::test
