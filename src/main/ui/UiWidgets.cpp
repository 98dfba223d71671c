/*
 * Creates the two basic child objects that other widget builders start from: a bare rectangle, and
 * a label built on such a rectangle with a fixed default look.
 */
#include "main/ui/UiWidgets.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ov::main {

engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    return engine::RectTransform::Of(object);
}

engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, const glm::vec4& color) {
    engine::RectTransform& rect = MakeRect(parent, name);
    engine::Text& widget = rect.gameObject().AddComponent<engine::Text>();
    widget.SetText(text);
    widget.fontSize = fontSize;
    widget.bold = true;
    widget.horizontalAlign = engine::TextHorizontalAlign::CENTER;
    widget.verticalAlign = engine::TextVerticalAlign::MIDDLE;
    // A label laid over a button would otherwise take its taps. A text that needs taps itself has
    // to switch this back on, as HyperlinkOpener does.
    widget.raycastTarget = false;
    widget.SetColor(color);
    return widget;
}

} // namespace ov::main
