/*
 * Builds a long vertical list of buttons inside a clipped scroll view, with helpers to drag it and
 * let frames pass. Each button adds its index to `clicked`, so a test can tell which entries a
 * gesture really clicked and in what order.
 */
#pragma once

#include "InputTestScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>
#include <vector>

namespace engine::test {

// A list of 50 buttons of 200 canvas units in a viewport of 800x1000 at (100, 200); the screen's canvas
// scale is 0.5, so the viewport covers screen pixels x 50..450, y 100..600 and each entry 100 pixels.
class ScrollListScene : public InputTestScene {
protected:
    static constexpr int ENTRIES = 50;
    static constexpr float ENTRY_HEIGHT = 200.0f;
    static constexpr float VIEW_HEIGHT = 1000.0f;

    ScrollListScene() {
        GameObject& view = engine.CreateObject("List", &canvas->transform());
        RectTransform& viewRect = RectTransform::Of(view);
        viewRect.anchorMin = viewRect.anchorMax = viewRect.pivot = glm::vec2(0.0f);
        viewRect.anchoredPosition = {100.0f, 200.0f};
        viewRect.sizeDelta = {800.0f, VIEW_HEIGHT};
        view.AddComponent<Image>();
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();

        GameObject& content = engine.CreateObject("Content", &view.transform());
        RectTransform& contentRect = RectTransform::Of(content);
        // The anchors span the viewport's width, so a sizeDelta of 0 gives the content its full
        // 800 units. The pivot on the top edge makes it grow downwards when the fitter sets its
        // height; 50 entries of 200 units need 10000, ten times the view.
        contentRect.anchorMin = {0.0f, 0.0f};
        contentRect.anchorMax = {1.0f, 0.0f};
        contentRect.pivot = {0.5f, 0.0f};
        contentRect.sizeDelta = {0.0f, 0.0f};
        auto& layout = content.AddComponent<VerticalLayoutGroup>();
        layout.childControlWidth = true;
        layout.childForceExpandWidth = true;
        content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PREFERRED_SIZE;
        for (int i = 0; i < ENTRIES; ++i) {
            GameObject& entry = engine.CreateObject("Entry" + std::to_string(i), &content.transform());
            RectTransform::Of(entry).sizeDelta = {800.0f, ENTRY_HEIGHT};
            entry.AddComponent<Image>();
            auto& button = entry.AddComponent<Button>();
            // The index is captured by value, so each button keeps its own number after the loop.
            button.onClick.AddListener([this, i] { clicked.push_back(i); });
            entries.push_back(&button);
        }
        scroll->SetContent(&contentRect);
        // One frame lets the layout place the entries before a test reads or touches them.
        RunFrame();
    }

    RectTransform& EntryRect(int i) {
        // The index must lie from 0 to ENTRIES - 1; it is not checked.
        return *entries[static_cast<std::size_t>(i)]->gameObject().GetComponent<RectTransform>();
    }

    // A finger pressed at `from`, moved to `to` in `steps` frames and released there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        std::vector<glm::vec2> path{from};
        for (int s = 1; s <= steps; ++s) {
            // Evenly spaced points, one a frame: from y 500 to 100 in 4 steps the finger passes
            // 400, 300 and 200. With 0 steps the path is just `from`, which makes a tap.
            path.push_back(from + (to - from) * (static_cast<float>(s) / steps));
        }
        Gesture(path);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    ScrollRect* scroll = nullptr;
    std::vector<Button*> entries;
    std::vector<int> clicked;
};

} // namespace engine::test
