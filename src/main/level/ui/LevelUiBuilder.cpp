/*
 * Builds the level's UI tree in one call and hands its widgets to the three components that run
 * it. The berry icon, count and countdown hang directly from the canvas object, while the dim and
 * the card hang from the win panel. The result texts start as localisation keys or empty, and
 * UIGameOver swaps in the final words when the level ends. The components are added last because
 * they take references to widgets that must already exist.
 */
#include "main/level/ui/LevelUiBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/level/ui/UIBerriesCounter.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/ui/UILevel.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"

#include <string>
#include <utility>

namespace ov::main {

namespace {

constexpr int LEVEL_UI_SORT_ORDER = 100;
constexpr glm::vec4 INK{0.36f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 COUNTDOWN_COLOR{0.91f, 0.40f, 0.42f, 1.0f};
constexpr glm::vec4 OVERLAY_COLOR{1.0f, 0.9f, 0.78f, 0.3f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float COUNTER_ICON_SIZE = 150.0f;
constexpr float COUNTER_FONT_SIZE = 100.0f;
constexpr float COUNTDOWN_FONT_SIZE = 320.0f;
constexpr float CARD_SIZE = 920.0f;
constexpr glm::vec2 BUTTON_SIZE{720.0f, 176.0f};
constexpr int REWARD_ICONS = 3;
constexpr float REWARD_ICON_SIZE = 140.0f;

// Sets only size and offset; anchors and pivot stay as they were. Offsets grow downwards, so the
// title's -290 lies above the button's 250.
void Place(engine::Component& widget, const glm::vec2& size, const glm::vec2& position) {
    engine::RectTransform& rect = engine::RectTransform::Of(widget.gameObject());
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
}

} // namespace

engine::GameObject& LevelUiBuilder::Create(engine::Engine& engine, std::shared_ptr<PictureLibrary> pictures,
                                           const Sounds& sounds) {
    engine::GameObject& root = engine.CreateObject("LevelUI");
    root.AddComponent<engine::Canvas>().sortOrder = LEVEL_UI_SORT_ORDER;

    // Anchors and pivot at (0, 0) pin the icon's own corner to the top left, so it spans 40 to 190
    // units on both axes whatever the canvas size.
    engine::RectTransform& iconRect = MakeRect(root, "BerryIcon");
    iconRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    iconRect.pivot = {0.0f, 0.0f};
    iconRect.sizeDelta = {COUNTER_ICON_SIZE, COUNTER_ICON_SIZE};
    iconRect.anchoredPosition = {40.0f, 40.0f};
    // No texture is set here: UIBerriesCounter shows the berry's picture on it, and UIGameOver
    // later copies that picture to the reward icons.
    engine::Image& berryIcon = iconRect.gameObject().AddComponent<engine::Image>();
    berryIcon.preserveAspect = true;
    berryIcon.raycastTarget = false;

    engine::Text& collected = MakeLabel(root, "CollectedCount", "0", COUNTER_FONT_SIZE, INK);
    collected.horizontalAlign = engine::TextHorizontalAlign::LEFT;
    engine::RectTransform& collectedRect = engine::RectTransform::Of(collected.gameObject());
    collectedRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    collectedRect.pivot = {0.0f, 0.0f};
    collectedRect.sizeDelta = {360.0f, COUNTER_ICON_SIZE};
    // 40 + 150 + 20 puts the number at x = 210, 20 units right of the icon.
    collectedRect.anchoredPosition = {40.0f + COUNTER_ICON_SIZE + 20.0f, 40.0f};

    engine::Text& countdown = MakeLabel(root, "StartTimer", "", COUNTDOWN_FONT_SIZE, COUNTDOWN_COLOR);
    Place(countdown, {900.0f, 420.0f}, {0.0f, -120.0f});

    engine::RectTransform& panel = MakeRect(root, "WinPanel");
    panel.Stretch();
    engine::RectTransform& dim = MakeRect(panel.gameObject(), "Dim");
    dim.Stretch();
    engine::Image& dimImage = dim.gameObject().AddComponent<engine::Image>();
    // UIGameOver::Awake stores this alpha of 0.3 as the end value of the fade, so the colour has
    // to be set before it runs.
    dimImage.SetColor(OVERLAY_COLOR);
    engine::RectTransform& card = MakeRect(panel.gameObject(), "Card");
    card.sizeDelta = {CARD_SIZE, CARD_SIZE};
    engine::Image& cardImage = card.gameObject().AddComponent<engine::Image>();
    cardImage.SetTexture(pictures->Load(CARD_PICTURE));

    UIGameOver::Widgets widgets;
    widgets.winPanel = &panel.gameObject();
    widgets.card = &card.transform();
    widgets.dim = &dimImage;
    // Two lines of room: the words for a poor harvest are longer than those for a good one.
    engine::Text& title = MakeLabel(card.gameObject(), "Title", "", 80.0f, INK);
    Place(title, {820.0f, 240.0f}, {0.0f, -290.0f});
    // The key is stored as the label's text: GameOver reads it back, translates it and writes the
    // result over it.
    widgets.scoreText = &MakeLabel(card.gameObject(), "Picked", RESULT_PICKED_KEY, 64.0f, INK);
    Place(*widgets.scoreText, {800.0f, 100.0f}, {0.0f, -90.0f});
    widgets.looseText =
        &MakeLabel(card.gameObject(), "Missed", RESULT_MISSED_KEY, 56.0f, INK * glm::vec4(1, 1, 1, 0.75f));
    Place(*widgets.looseText, {800.0f, 100.0f}, {0.0f, 20.0f});

    engine::RectTransform& buttonRect = MakeRect(card.gameObject(), "ResultButton");
    buttonRect.sizeDelta = BUTTON_SIZE;
    buttonRect.anchoredPosition = {0.0f, 250.0f};
    engine::Image& buttonImage = buttonRect.gameObject().AddComponent<engine::Image>();
    buttonImage.SetTexture(pictures->Load(BUTTON_PICTURE));
    widgets.button = &buttonRect.gameObject().AddComponent<engine::Button>();
    engine::Text& label = MakeLabel(buttonRect.gameObject(), "Label", RESULT_BUTTON_KEY, 56.0f, WHITE);
    Place(label, BUTTON_SIZE, {0.0f, -6.0f});
    widgets.title = &title;
    widgets.labels = {&label};
    widgets.berryIcon = &berryIcon;
    // The factor (i - 1) * 154 gives x = -154, 0 and 154, a row that is centred only for three
    // icons. The y of -470 is 10 units above the card's top edge at -460. The order of insertion
    // is the order in which the icons pop in.
    for (int i = 0; i < REWARD_ICONS; ++i) {
        engine::RectTransform& rewardRect = MakeRect(card.gameObject(), "Reward" + std::to_string(i));
        rewardRect.sizeDelta = {REWARD_ICON_SIZE, REWARD_ICON_SIZE};
        // They sit on the card's top edge, above the title.
        rewardRect.anchoredPosition = {(static_cast<float>(i) - 1.0f) * REWARD_ICON_SIZE * 1.1f,
                                       -CARD_SIZE * 0.5f - 10.0f};
        engine::Image& reward = rewardRect.gameObject().AddComponent<engine::Image>();
        reward.preserveAspect = true;
        reward.raycastTarget = false;
        widgets.rewardIcons.push_back(&reward);
    }

    root.AddComponent<UILevel>(countdown, sounds.countdownTick, sounds.countdownGo);
    // The pictures pointer is moved away here, so textures must be loaded before this line.
    root.AddComponent<UIBerriesCounter>(collected, berryIcon, std::move(pictures));
    root.AddComponent<UIGameOver>(std::move(widgets), sounds.resultOpen);
    return root;
}

} // namespace ov::main
