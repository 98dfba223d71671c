/*
 * Builds a canvas with two text lines and attaches the component that drives each of them. The
 * caller gets back the playing-time counter.
 */
#include "main/analytics/DiagnosticsOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/analytics/FpsCounterController.h"
#include "main/analytics/PlayingTimeCounter.h"
#include "main/ui/UiWidgets.h"

#include <glm/vec4.hpp>

namespace ov::main {

namespace {

constexpr glm::vec4 LINE_COLOR{0.30f, 0.22f, 0.36f, 0.55f};
constexpr float LINE_FONT_SIZE = 26.0f;
constexpr float LINE_HEIGHT = 40.0f;
constexpr float LINE_WIDTH = 640.0f;
constexpr float LINE_TOP_MARGIN = 4.0f;

// Anchor and pivot both sit at the middle of the top edge, so the margin is the exact gap between
// the screen's edge and the line.
engine::Text& TopLine(engine::GameObject& parent, const char* name) {
    engine::Text& text = MakeLabel(parent, name, "", LINE_FONT_SIZE, LINE_COLOR);
    text.bold = false;
    engine::RectTransform& rect = engine::RectTransform::Of(text.gameObject());
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {LINE_WIDTH, LINE_HEIGHT};
    rect.anchoredPosition = {0.0f, LINE_TOP_MARGIN};
    return text;
}

} // namespace

PlayingTimeCounter& DiagnosticsOverlay::Create(engine::GameObject& parent) {
    engine::GameObject& root = parent.engine().CreateObject(OBJECT_NAME, &parent.transform());
    root.AddComponent<engine::Canvas>().sortOrder = SORT_ORDER;
    engine::Text& playingTime = TopLine(root, "PlayingTime");
    engine::Text& fps = TopLine(root, "Fps");
    // Moves this line below the first: 4 of margin plus 40 of line height puts it at 44, where the
    // other ends.
    engine::RectTransform::Of(fps.gameObject()).anchoredPosition = {0.0f, LINE_TOP_MARGIN + LINE_HEIGHT};
    root.AddComponent<FpsCounterController>().fpsText = &fps;
    // The counter must sit on the text's own object, since its Awake looks for the Text there.
    return playingTime.gameObject().AddComponent<PlayingTimeCounter>();
}

} // namespace ov::main
