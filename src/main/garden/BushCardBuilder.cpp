/*
 * Assembles the bush card's object tree in code and returns the view wired to it. The root carries
 * the view, a raised child holds the world-space canvas, and a stretched panel under that holds
 * the pictures, the count, the slider and the buttons. The local helpers place these parts by
 * pixel offsets from their parent's top-left corner. The view's raw pointers lead into this tree,
 * and the root is switched off only after all of it is built, so the caller gets a complete but
 * hidden card.
 */
#include "main/garden/BushCardBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "main/garden/BushCardView.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"

namespace ov::main {

namespace {

constexpr glm::vec2 CARD_SIZE{620.0f, 440.0f};
// Turns the pixel layout into world units: 620 by 440 pixels become about 3.22 by 2.29 units.
constexpr float UNITS_PER_PIXEL = 0.0052f;
constexpr glm::vec2 BUTTON_SIZE{500.0f, 150.0f};
constexpr glm::vec2 TIMER_SIZE{206.0f, 150.0f};
constexpr float TIMER_MIN_FONT_SIZE = 48.0f;
constexpr glm::vec2 AD_BUTTON_SIZE{370.0f, 150.0f};
constexpr float AD_LABEL_INSET = 18.0f;
constexpr float AD_LABEL_MIN_FONT_SIZE = 30.0f;
constexpr glm::vec4 INK{0.36f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 ACCENT{0.91f, 0.40f, 0.42f, 1.0f};
constexpr glm::vec4 LABEL_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 TRACK{0.93f, 0.86f, 0.80f, 1.0f};
constexpr glm::vec4 FILL{0.47f, 0.74f, 0.35f, 1.0f};
constexpr glm::vec4 PRESSED_TINT{0.86f, 0.80f, 0.86f, 1.0f};

// Top-left placement inside the parent, y down.
engine::RectTransform& Place(engine::RectTransform& rect, const glm::vec2& position, const glm::vec2& size) {
    // Anchors and pivot all sit in the top-left corner, so the position is the distance between
    // the two top-left corners and sizeDelta is the plain size. With spread anchors sizeDelta
    // would be added to the parent's size instead.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Image& Picture(engine::GameObject& parent, const char* name, const glm::vec2& position, float size) {
    engine::RectTransform& rect = Place(MakeRect(parent, name), position, {size, size});
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    // The pictures only decorate, so they must not catch taps.
    image.raycastTarget = false;
    return image;
}

engine::Slider& MakeSlider(engine::GameObject& parent, const glm::vec2& position, const glm::vec2& size) {
    engine::RectTransform& root = Place(MakeRect(parent, "BerriesSlider"), position, size);
    root.gameObject().AddComponent<engine::Image>().SetColor(TRACK);
    engine::Slider& slider = root.gameObject().AddComponent<engine::Slider>();
    engine::RectTransform& fillArea = MakeRect(root.gameObject(), "FillArea");
    fillArea.Stretch();
    engine::RectTransform& fill = MakeRect(fillArea.gameObject(), "Fill");
    // Both anchors lie on the left edge and span the full height, so with a zero sizeDelta the
    // fill begins with no width.
    fill.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fill.sizeDelta = glm::vec2(0.0f);
    fill.gameObject().AddComponent<engine::Image>().SetColor(FILL);
    slider.SetFillRect(&fill);
    slider.SetWholeNumbers(true);
    // It shows the berries; it is not a control.
    slider.SetInteractable(false);
    return slider;
}

} // namespace

BushCardView& BushCardBuilder::Create(engine::Engine& engine, const std::shared_ptr<PictureLibrary>& pictures,
                                      const char* name, const char* playButtonName, const char* playTitleKey,
                                      const char* adButtonName, const char* adTitleKey) {
    engine::GameObject& root = engine.CreateObject(name);
    engine::GameObject& cardObject = engine.CreateObject("Card", &root.transform());
    // The lift is local to the root, so wherever the root is placed the card keeps its height
    // above that point.
    cardObject.transform().SetLocalPosition({0.0f, HEIGHT_OVER_SLOT, 0.0f});
    engine::Canvas& canvas = cardObject.AddComponent<engine::Canvas>();
    canvas.SetWorldSpace(CARD_SIZE, UNITS_PER_PIXEL);
    // The card's bottom edge stands at its point, so it rises over the bush.
    engine::RectTransform::Of(cardObject).pivot = {0.5f, 1.0f};

    // The panel is kept apart from the canvas object because the view grows the panel but slides
    // the canvas, and each movement needs its own transform.
    engine::RectTransform& panel = MakeRect(cardObject, "Panel");
    panel.Stretch();
    engine::Image& face = panel.gameObject().AddComponent<engine::Image>();
    face.SetTexture(pictures->Load(CARD_PICTURE));

    BushCardView& view = root.AddComponent<BushCardView>();
    view.pictures = pictures;
    view.panel = &panel.transform();
    view.canvas = &canvas;
    engine::GameObject& content = panel.gameObject();
    view.bushCardIcon = &Picture(content, "BushIcon", {34.0f, 30.0f}, 170.0f);
    view.berryIcon = &Picture(content, "BerryIcon", {226.0f, 34.0f}, 84.0f);
    // The text is a placeholder until the view writes the real count.
    view.berriesCountText = &MakeLabel(content, "BerriesCount", "0/0", 72.0f, INK);
    view.berriesCountText->horizontalAlign = engine::TextHorizontalAlign::LEFT;
    Place(engine::RectTransform::Of(view.berriesCountText->gameObject()), {322.0f, 30.0f}, {270.0f, 92.0f});
    // The small icon and the slider share a line: their middles lie at 138 + 28 = 166 and 150 + 17
    // = 167 pixels.
    view.progressIcon = &Picture(content, "ProgressIcon", {226.0f, 138.0f}, 56.0f);
    view.berriesCountSlider = &MakeSlider(content, {296.0f, 150.0f}, {280.0f, 34.0f});

    // Centred on the card, as 60 + 500 + 60 = 620. The row runs from 244 to 394 pixels, inside the
    // height of 440.
    engine::RectTransform& buttonRect =
        Place(MakeRect(content, playButtonName), {60.0f, 244.0f}, BUTTON_SIZE);
    engine::Image& buttonImage = buttonRect.gameObject().AddComponent<engine::Image>();
    buttonImage.SetTexture(pictures->Load(BUTTON_PICTURE));
    view.playButton = &buttonRect.gameObject().AddComponent<engine::Button>();
    view.playButton->pressedColor = PRESSED_TINT;
    engine::Text& label = MakeLabel(buttonRect.gameObject(), "Label", playTitleKey, 60.0f, LABEL_WHITE);
    engine::RectTransform::Of(label.gameObject()).Stretch();
    // With y running down, -6 lifts the label six pixels above the button's middle.
    engine::RectTransform::Of(label.gameObject()).anchoredPosition = {0.0f, -6.0f};

    // While the bush regrows, the countdown and the advertisement that shortens it share the button's row.
    view.timerText = &MakeLabel(content, "TimerText", "", 64.0f, ACCENT);
    // The countdown has to stay on one line in its narrow box; its font may go from 64 down to 48,
    // but no further.
    view.timerText->wrap = false;
    view.timerText->minFontSize = TIMER_MIN_FONT_SIZE;
    Place(engine::RectTransform::Of(view.timerText->gameObject()), {16.0f, 244.0f}, TIMER_SIZE);
    // The play button covers the same row as the countdown and the advertisement button, so these
    // two start inactive and only the play button is on at first.
    view.timerText->gameObject().SetActive(false);

    // The countdown ends at 16 + 206 = 222 pixels and this button spans 226 to 596, so widening
    // either one makes them overlap or crowds the card's edge.
    engine::RectTransform& adRect = Place(MakeRect(content, adButtonName), {226.0f, 244.0f}, AD_BUTTON_SIZE);
    engine::Image& adImage = adRect.gameObject().AddComponent<engine::Image>();
    adImage.SetTexture(pictures->Load(BUTTON_PICTURE));
    view.adButton = &adRect.gameObject().AddComponent<engine::Button>();
    view.adButton->pressedColor = PRESSED_TINT;
    // It says that it plays an advertisement, which takes two lines in some languages.
    engine::Text& adLabel = MakeLabel(adRect.gameObject(), "Label", adTitleKey, 44.0f, LABEL_WHITE);
    adLabel.minFontSize = AD_LABEL_MIN_FONT_SIZE;
    engine::RectTransform& adLabelRect = engine::RectTransform::Of(adLabel.gameObject());
    adLabelRect.Stretch();
    // On a stretched rect a negative sizeDelta shrinks it: the 370 by 150 button leaves 334 by 114
    // pixels for the text, 18 free on each side.
    adLabelRect.sizeDelta = {-2.0f * AD_LABEL_INSET, -2.0f * AD_LABEL_INSET};
    adLabelRect.anchoredPosition = {0.0f, -6.0f};
    adRect.gameObject().SetActive(false);

    root.SetActive(false);
    return view;
}

} // namespace ov::main
