/*
 * Builds the widget trees of two window kinds, a small card over a dimming overlay and a panel
 * over a full backdrop, and returns pointers to the parts a view needs. Both start from Root,
 * which leaves the window inactive until a view's Show activates it. The frames hold plain
 * pointers into the canvas's objects and own nothing. Positions are offsets with y growing
 * downwards, so negative values lie above the centre.
 */
#include "main/windows/WindowFrames.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/FitToCanvas.h"

namespace ov::main {

namespace {

constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 PRESSED_TINT{0.86f, 0.80f, 0.86f, 1.0f};

engine::RectTransform& Place(engine::RectTransform& rect, const glm::vec2& size, const glm::vec2& position) {
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, float fontSize,
                    const glm::vec2& size, const glm::vec2& position) {
    engine::Text& text = MakeLabel(parent, name, "", fontSize, WindowFrames::INK);
    // Lets a long translation shrink to this size instead of overflowing its box.
    text.minFontSize = WindowFrames::MIN_FONT_SIZE;
    Place(engine::RectTransform::Of(text.gameObject()), size, position);
    return text;
}

engine::Button& PictureButton(engine::GameObject& parent, const std::string& name,
                              std::shared_ptr<engine::Texture> picture, const glm::vec2& size) {
    engine::RectTransform& rect = MakeRect(parent, name);
    rect.sizeDelta = size;
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.SetTexture(std::move(picture));
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.pressedColor = PRESSED_TINT;
    return button;
}

// The badge sits inside the card's top-right corner, clear of the rounded border.
engine::Button& CloseButton(engine::GameObject& parent, PictureLibrary& pictures) {
    engine::Button& button =
        PictureButton(parent, WindowFrames::CLOSE_BUTTON, pictures.Load(WindowFrames::CLOSE_PICTURE),
                      {WindowFrames::CLOSE_SIZE, WindowFrames::CLOSE_SIZE});
    engine::RectTransform& rect = engine::RectTransform::Of(button.gameObject());
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // The pivot is the same corner as the anchor, so the offset below is the gap between the
    // badge's corner and the parent's.
    rect.pivot = {1.0f, 0.0f};
    // Moves 24 left and 24 down. On the 920 wide card the badge then starts 296 right of the
    // centre (460 - 24 - 140), while the 560 wide title ends at 280; widening the title by more
    // than 32 would make them overlap.
    rect.anchoredPosition = {-24.0f, 24.0f};
    return button;
}

engine::GameObject& Root(engine::GameObject& canvas, const std::string& name) {
    engine::RectTransform& root = MakeRect(canvas, name);
    root.Stretch();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

} // namespace

CardFrame WindowFrames::Card(engine::GameObject& canvas, PictureLibrary& pictures, const std::string& name,
                             const std::string& buttonName) {
    CardFrame frame;
    frame.root = &Root(canvas, name);
    // The overlay is a sibling of the card, not its parent, so scaling the card in leaves the
    // dimming at full size.
    engine::RectTransform& overlay = MakeRect(*frame.root, "Overlay");
    overlay.Stretch();
    frame.overlay = &overlay.gameObject().AddComponent<engine::Image>();
    // Taps on the dimmed background stop there instead of reaching the scene behind.
    frame.overlay->SetColor(DIMMING);

    frame.card = &Place(MakeRect(*frame.root, "Window"), CARD_SIZE, {0.0f, 0.0f});
    engine::Image& cardImage = frame.card->gameObject().AddComponent<engine::Image>();
    cardImage.SetTexture(pictures.Load(CARD_PICTURE));
    engine::GameObject& card = frame.card->gameObject();
    // Clear of the close badge in the top-right corner.
    frame.title = &Label(card, "Title", TITLE_FONT_SIZE, {560.0f, 130.0f}, {0.0f, -300.0f});
    // Spans y from -205 to 125, between the title, which ends at -235, and the button, which
    // starts at 175.
    frame.message = &Label(card, "Message", MESSAGE_FONT_SIZE, {780.0f, 330.0f}, {0.0f, -40.0f});
    frame.message->bold = false;

    frame.button = &PictureButton(card, buttonName, pictures.Load(BUTTON_PICTURE), BUTTON_SIZE);
    engine::RectTransform::Of(frame.button->gameObject()).anchoredPosition = {0.0f, 260.0f};
    // Uses MakeLabel directly because this text is white instead of INK; it gets no MIN_FONT_SIZE
    // here.
    engine::Text& label = MakeLabel(frame.button->gameObject(), "Label", "", BUTTON_FONT_SIZE, WHITE);
    // The text box is as large as the button and sits 6 higher than its middle.
    Place(engine::RectTransform::Of(label.gameObject()), BUTTON_SIZE, {0.0f, -6.0f});

    frame.closeButton = &CloseButton(card, pictures);
    return frame;
}

ScreenFrame WindowFrames::Screen(engine::GameObject& canvas, PictureLibrary& pictures,
                                 const std::string& name) {
    ScreenFrame frame;
    frame.root = &Root(canvas, name);
    frame.root->AddComponent<engine::Image>().SetColor(BACKDROP);
    // The offset moves the 1600 high panel down, so it spans y from -660 to 940 around the canvas
    // centre.
    frame.panel = &Place(MakeRect(*frame.root, "Panel"), SCREEN_SIZE, {0.0f, SCREEN_OFFSET});
    frame.panel->gameObject().AddComponent<engine::Image>().SetTexture(pictures.Load(SCREEN_PICTURE));
    frame.panel->gameObject().AddComponent<FitToCanvas>();
    engine::GameObject& panel = frame.panel->gameObject();
    // The title's centre is 120 below the panel's top edge: -800 + 120 = -680, so it spans -750 to
    // -610.
    frame.title = &Label(panel, "Title", TITLE_FONT_SIZE + 8.0f, {620.0f, 140.0f},
                         {0.0f, -SCREEN_SIZE.y * 0.5f + 120.0f});
    // The area is 900 by 1300 and spans y from -560 to 740, which leaves 50 below the title and 60
    // above the panel's bottom edge.
    frame.content =
        &Place(MakeRect(panel, "Content"), {SCREEN_SIZE.x - 100.0f, SCREEN_SIZE.y - 300.0f}, {0.0f, 90.0f});
    frame.closeButton = &CloseButton(panel, pictures);
    return frame;
}

} // namespace ov::main
