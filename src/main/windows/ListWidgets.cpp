/*
 * Assembles the pieces of a scrolling window list. ScrollList makes a clipped view and returns the
 * content column inside it; groups, headings and entries are then added below that column, and
 * pictures and lines fill an entry. Columns take their height from their children, so the list
 * grows as entries are added, while the entry width stays fixed.
 */
#include "main/windows/ListWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "main/content/SpriteReference.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr const char* ENTRY_PICTURE = "icons/ui/entry.png";
constexpr glm::vec4 ROW_PRESSED_TINT{0.90f, 0.86f, 0.90f, 1.0f};

// Only the vertical fit is set here, so the width has to come from the object's own anchors or
// sizeDelta.
engine::VerticalLayoutGroup& Column(engine::GameObject& object, float spacing) {
    auto& layout = object.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::ChildAlignment::UPPER_CENTER;
    object.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PREFERRED_SIZE;
    return layout;
}

} // namespace

engine::RectTransform& ListWidgets::ScrollList(engine::GameObject& parent, const glm::vec2& size,
                                               const glm::vec2& position) {
    engine::RectTransform& view = MakeRect(parent, "List");
    view.sizeDelta = size;
    view.anchoredPosition = position;
    // The mask needs a graphic to clip by; a clear one takes the drags between entries.
    view.gameObject().AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    // Clamped movement stops the list at its ends instead of letting it be dragged past them.
    scroll.movementType = engine::ScrollMovementType::CLAMPED;

    engine::RectTransform& content = MakeRect(view.gameObject(), "Content");
    // Stretched across the view's width and pinned by its pivot to the y = 0 edge, so the column
    // keeps that edge and grows away from it as entries come in.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {1.0f, 0.0f};
    content.pivot = {0.5f, 0.0f};
    content.sizeDelta = {0.0f, 0.0f};
    Column(content.gameObject(), 24.0f).padding = {0.0f, 0.0f, 8.0f, 24.0f};
    // The scroll moves the content, not the view; the caller gets the content so that whatever it
    // adds scrolls and is clipped.
    scroll.SetContent(&content);
    return content;
}

engine::RectTransform& ListWidgets::Group(engine::GameObject& list, const std::string& name) {
    engine::RectTransform& group = MakeRect(list, name);
    // The zero height is only a start: the fitter added by Column replaces it with the height of
    // the group's rows, spaced 18 apart.
    group.sizeDelta = {ENTRY_WIDTH, 0.0f};
    Column(group.gameObject(), 18.0f);
    return group;
}

engine::Text& ListWidgets::Heading(engine::GameObject& list, const std::string& name) {
    engine::Text& text = MakeLabel(list, name, "", 58.0f, WindowFrames::INK);
    // Overrides the centring that MakeLabel applies. The text starts empty and is left for the
    // caller to fill.
    text.horizontalAlign = engine::TextHorizontalAlign::LEFT;
    engine::RectTransform::Of(text.gameObject()).sizeDelta = {ENTRY_WIDTH, 80.0f};
    return text;
}

engine::Button& ListWidgets::Entry(engine::Transform& parent, PictureLibrary& pictures,
                                   const std::string& name, float height) {
    engine::RectTransform& entry = MakeRect(parent.gameObject(), name);
    entry.sizeDelta = {ENTRY_WIDTH, height};
    engine::Image& tile = entry.gameObject().AddComponent<engine::Image>();
    tile.SetTexture(pictures.Load(ENTRY_PICTURE));
    engine::Button& button = entry.gameObject().AddComponent<engine::Button>();
    button.pressedColor = ROW_PRESSED_TINT;
    return button;
}

engine::Image& ListWidgets::Picture(engine::GameObject& parent, const std::string& name, float size,
                                    const glm::vec2& position) {
    engine::RectTransform& rect = MakeRect(parent, name);
    rect.sizeDelta = {size, size};
    rect.anchoredPosition = position;
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    // A picture inside an entry must not take the taps meant for the entry's button.
    image.raycastTarget = false;
    return image;
}

engine::Text& ListWidgets::Line(engine::GameObject& parent, const std::string& name, float fontSize,
                                const glm::vec2& size, const glm::vec2& position) {
    engine::Text& text = MakeLabel(parent, name, "", fontSize, WindowFrames::INK);
    text.horizontalAlign = engine::TextHorizontalAlign::LEFT;
    text.minFontSize = WindowFrames::MIN_FONT_SIZE;
    engine::RectTransform& rect = engine::RectTransform::Of(text.gameObject());
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return text;
}

void ListWidgets::Show(engine::Image& image, PictureLibrary& pictures,
                       const std::shared_ptr<data::IHaveIcon>& holder) {
    // A missing holder or sprite leaves the image as it was, so a reused item keeps its earlier
    // picture.
    const auto sprite = holder == nullptr ? nullptr : holder->GetIcon<SpriteReference>();
    if (sprite != nullptr) {
        Show(image, pictures, sprite->key);
    }
}

void ListWidgets::Show(engine::Image& image, PictureLibrary& pictures, const std::string& key) {
    image.SetTexture(pictures.Load(key));
}

} // namespace ov::main
