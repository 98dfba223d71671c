/*
 * Assembles the MetaUI canvas from code: a bar along the bottom edge with a coin, the gold figure
 * and three buttons, plus two sets of hidden pictures that later fly as rewards. Create leaves
 * pointers to the live widgets in the UIMainMenu it is given, which drives them from then on. The
 * buttons start inactive and their labels hold text keys, which the menu's Init methods swap for
 * localized words. Positions are in canvas units with y growing downwards, so an anchor of y 1 is
 * the bottom edge.
 */
#include "main/meta/MetaUiBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/meta/UIMainMenu.h"
#include "main/ui/UiWidgets.h"

#include <string>
#include <vector>

namespace ov::main {

namespace {

// Under the pop-up menu, above the garden.
constexpr int BAR_SORT_ORDER = 100;
constexpr float BAR_HEIGHT = 230.0f;
constexpr float COIN_SIZE = 116.0f;
constexpr float COIN_LEFT = 36.0f;
// The counter has the bar's room left of the buttons; a long figure shrinks ("123.4k$" is the longest shown).
constexpr float GOLD_FONT_SIZE = 84.0f;
constexpr float GOLD_MIN_FONT_SIZE = 56.0f;
// The counter starts at 36 + 116 + 14 = 166 and so ends at 466 from the bar's left edge; widening
// it takes room from the storage button, the leftmost of the three.
constexpr float GOLD_WIDTH = 300.0f;
constexpr float BUTTON_SIZE = 170.0f;
// Distance from one button to the next: 192 - 170 leaves a gap of 22 between them.
constexpr float BUTTON_STEP = 192.0f;
constexpr float LABEL_FONT_SIZE = 40.0f;
constexpr float LABEL_MIN_FONT_SIZE = 36.0f;
// A gold rise launches every coin, so this number also sets the flight's length: the sixth leaves
// 5 * 0.07 = 0.35 s after the first.
constexpr int FLYING_COINS = 6;
constexpr int FLYING_BERRIES = 5;
constexpr const char* BERRY_PICTURE = "icons/berries/blueberry.png";
constexpr glm::vec4 INK{0.36f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 PRESSED_TINT{0.86f, 0.80f, 0.86f, 1.0f};

// x is measured from the bar's right edge, so the buttons keep their distance to it at any width,
// and negative values go left.
engine::Button& MakeBarButton(engine::GameObject& bar, PictureLibrary& pictures, const std::string& name,
                              const char* titleKey, const char* picture, float x) {
    engine::RectTransform& rect = MakeRect(bar, name);
    rect.gameObject().SetTag(name);
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.sizeDelta = {BUTTON_SIZE, BUTTON_SIZE};
    rect.anchoredPosition = {x, -20.0f};
    rect.gameObject().AddComponent<engine::Image>().SetTexture(pictures.Load(picture));
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.pressedColor = PRESSED_TINT;
    engine::Text& label = MakeLabel(rect.gameObject(), "Label", titleKey, LABEL_FONT_SIZE, INK);
    label.minFontSize = LABEL_MIN_FONT_SIZE;
    // The word under the picture is part of the button: a tap on it opens the window too.
    label.raycastTarget = true;
    engine::RectTransform& labelRect = engine::RectTransform::Of(label.gameObject());
    labelRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Labels are wider than their buttons, 188 against 170, and still leave 4 units between
    // neighbours at the step of 192.
    labelRect.sizeDelta = {BUTTON_STEP - 4.0f, 50.0f};
    labelRect.anchoredPosition = {0.0f, 20.0f};
    // Shown once the window it opens is part of the game.
    rect.gameObject().SetActive(false);
    return button;
}

// Hidden pictures over the whole bar canvas that a reward's flight moves.
std::vector<engine::RectTransform*> Flyers(engine::GameObject& root, PictureLibrary& pictures,
                                           const std::string& name, const char* picture, int count) {
    engine::RectTransform& flight = MakeRect(root, name + "s");
    flight.Stretch();
    std::vector<engine::RectTransform*> flyers;
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& flyer = MakeRect(flight.gameObject(), name);
        engine::Image& image = flyer.gameObject().AddComponent<engine::Image>();
        image.preserveAspect = true;
        // A coin or berry passing over a button must not catch the tap meant for it.
        image.raycastTarget = false;
        image.SetTexture(pictures.Load(picture));
        flyer.gameObject().SetActive(false);
        flyers.push_back(&flyer);
    }
    return flyers;
}

} // namespace

engine::GameObject& MetaUiBuilder::Create(engine::Engine& engine, PictureLibrary& pictures,
                                          UIMainMenu& menu) {
    engine::GameObject& root = engine.CreateObject("MetaUI");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = BAR_SORT_ORDER;
    menu.barCanvas = &canvas;

    engine::RectTransform& bar = MakeRect(root, "BottomBar");
    // Both anchors lie on the bottom edge and span its width, so a sizeDelta.x of 0 makes the bar
    // exactly as wide as the canvas.
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {0.0f, BAR_HEIGHT};
    engine::Image& barImage = bar.gameObject().AddComponent<engine::Image>();
    barImage.SetTexture(pictures.Load(BAR_PICTURE));

    engine::RectTransform& coin = MakeRect(bar.gameObject(), "Coin");
    coin.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    coin.pivot = {0.0f, 0.5f};
    coin.sizeDelta = {COIN_SIZE, COIN_SIZE};
    coin.anchoredPosition = {COIN_LEFT, 8.0f};
    engine::Image& coinImage = coin.gameObject().AddComponent<engine::Image>();
    coinImage.preserveAspect = true;
    coinImage.raycastTarget = false;
    coinImage.SetTexture(pictures.Load(COIN_PICTURE));

    engine::Text& gold = MakeLabel(bar.gameObject(), "GoldText", "0$", GOLD_FONT_SIZE, INK);
    gold.horizontalAlign = engine::TextHorizontalAlign::LEFT;
    gold.wrap = false;
    gold.minFontSize = GOLD_MIN_FONT_SIZE;
    engine::RectTransform& goldRect = engine::RectTransform::Of(gold.gameObject());
    goldRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    goldRect.pivot = {0.0f, 0.5f};
    goldRect.sizeDelta = {GOLD_WIDTH, COIN_SIZE};
    goldRect.anchoredPosition = {COIN_LEFT + COIN_SIZE + 14.0f, 8.0f};

    menu.goldText = &gold;
    menu.goldIcon = &coin;
    // The flyers hang under the canvas root and not the bar, since RewardFlight measures from the
    // middle of the whole screen.
    menu.coins.flyers = Flyers(root, pictures, "FlyingCoin", COIN_PICTURE, FLYING_COINS);
    menu.berries.flyers = Flyers(root, pictures, "FlyingBerry", BERRY_PICTURE, FLYING_BERRIES);
    // From the right edge the three sit at -494, -302 and -110, one step apart.
    menu.storageButton = &MakeBarButton(bar.gameObject(), pictures, STORAGE_BUTTON, STORAGE_TITLE_KEY,
                                        "icons/ui/storage.png", -110.0f - 2.0f * BUTTON_STEP);
    menu.shopButton = &MakeBarButton(bar.gameObject(), pictures, SHOP_BUTTON, SHOP_TITLE_KEY,
                                     "icons/ui/shop.png", -110.0f - BUTTON_STEP);
    menu.recipesButton = &MakeBarButton(bar.gameObject(), pictures, RECIPES_BUTTON, RECIPES_TITLE_KEY,
                                        "icons/ui/recipes.png", -110.0f);
    return root;
}

} // namespace ov::main
