/*
 * Builds a full-screen advertisement once, hidden, and reuses it for later showings. Show fills in
 * the texts, stores the two callbacks and the end time, and activates the object. From then on
 * Update compares that end time with the engine's unscaled clock, and when it is reached reveals
 * the close button and runs the countdown callback. A tap on that button leads to Close, which
 * hides the object and runs the close callback. The counting flag ties these steps together: while
 * it is false, Update does nothing and SecondsLeft is 0.
 */
#include "main/ads/TestAdView.h"

#include "common/text/FormatShown.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ov::main {

namespace {

// A test ad looks nothing like the game or a product: a dark stage with a warning stripe.
constexpr glm::vec4 STAGE{0.13f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 STRIPE{0.98f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 STRIPE_INK{0.13f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 GREY{0.72f, 0.71f, 0.76f, 1.0f};
constexpr const char* POSTER = "icons/bushes/blueberrybush.png";
constexpr const char* CLOSE_PICTURE = "icons/ui/close.png";
constexpr float MIN_FONT_SIZE = 36.0f;

engine::Text& Line(engine::GameObject& parent, const char* name, const char* text, float size,
                   const glm::vec4& color, float y, float height) {
    engine::Text& label = MakeLabel(parent, name, text, size, color);
    // The minimum must not exceed the label's own size: 76 gives 36, while a size of 30 would give
    // 30.
    label.minFontSize = std::min(size, MIN_FONT_SIZE);
    engine::RectTransform& rect = engine::RectTransform::Of(label.gameObject());
    rect.sizeDelta = {980.0f, height};
    rect.anchoredPosition = {0.0f, y};
    return label;
}

} // namespace

// The component sits on the root object itself, so activating or deactivating that object shows or
// hides the whole ad, and IsShowing can read the same flag. The root ends up inactive and stays so
// until Show.
TestAdView& TestAdView::Create(engine::Engine& engine, engine::GameObject& parent, PictureLibrary& pictures) {
    engine::GameObject& root = engine.CreateObject(NAME, &parent.transform());
    root.AddComponent<engine::Canvas>().sortOrder = SORT_ORDER;
    engine::RectTransform::Of(root).Stretch();
    engine::RectTransform& stage = MakeRect(root, "Stage");
    stage.Stretch();
    // Takes every tap, so nothing of the game behind it reacts while the ad runs.
    stage.gameObject().AddComponent<engine::Image>().SetColor(STAGE);

    engine::RectTransform& stripe = MakeRect(stage.gameObject(), "Stripe");
    stripe.sizeDelta = {1080.0f, 170.0f};
    stripe.anchoredPosition = {0.0f, -650.0f};
    stripe.gameObject().AddComponent<engine::Image>().SetColor(STRIPE);
    TestAdView& view = root.AddComponent<TestAdView>();
    view.parts.stripe = &Line(stripe.gameObject(), "Label", "", 76.0f, STRIPE_INK, 0.0f, 170.0f);
    view.parts.title = &Line(stage.gameObject(), "Title", "", 58.0f, WHITE, -480.0f, 150.0f);
    view.parts.kind = &Line(stage.gameObject(), "Kind", "", 44.0f, GREY, -350.0f, 110.0f);
    view.parts.kind->bold = false;

    engine::RectTransform& poster = MakeRect(stage.gameObject(), "Poster");
    poster.sizeDelta = {480.0f, 480.0f};
    poster.anchoredPosition = {0.0f, -40.0f};
    engine::Image& posterImage = poster.gameObject().AddComponent<engine::Image>();
    posterImage.preserveAspect = true;
    // The poster is decoration: it stays out of hit testing and leaves taps to the stage behind
    // it.
    posterImage.raycastTarget = false;
    posterImage.SetTexture(pictures.Load(POSTER));

    view.parts.notAProduct = &Line(stage.gameObject(), "NotAProduct", "", 42.0f, GREY, 290.0f, 140.0f);
    view.parts.notAProduct->bold = false;
    view.parts.countdown = &Line(stage.gameObject(), "Countdown", "", 64.0f, STRIPE, 450.0f, 110.0f);
    view.parts.smallPrint = &Line(stage.gameObject(), "SmallPrint", "", 36.0f, GREY, 780.0f, 90.0f);
    view.parts.smallPrint->bold = false;

    engine::RectTransform& close = MakeRect(stage.gameObject(), CLOSE_BUTTON);
    // Anchor and pivot name the same corner of the stage, so the offset below is a margin of 40
    // units from both edges, whatever the screen's size.
    close.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    close.pivot = {1.0f, 0.0f};
    close.sizeDelta = {150.0f, 150.0f};
    close.anchoredPosition = {-40.0f, 40.0f};
    engine::Image& closeImage = close.gameObject().AddComponent<engine::Image>();
    closeImage.preserveAspect = true;
    closeImage.SetTexture(pictures.Load(CLOSE_PICTURE));
    view.parts.closeButton = &close.gameObject().AddComponent<engine::Button>();
    view.parts.closeButton->onClick.AddListener(view, [&view] { view.Close(); });
    close.gameObject().SetActive(false);

    root.SetActive(false);
    return view;
}

// Calling this while an ad is still up starts it over: both callbacks are replaced without being
// run, and the countdown begins anew. With zero or negative seconds the countdown callback still
// waits for the next Update and does not run inside this call.
void TestAdView::Show(bool rewarded, double seconds, const std::string& smallPrint,
                      std::function<void()> onCountdownEnd, std::function<void()> onClose) {
    _rewarded = rewarded;
    _onCountdownEnd = std::move(onCountdownEnd);
    _onClose = std::move(onClose);
    // Unscaled time keeps the countdown running when the game's time scale is changed or zero.
    // Shown at 100.0 for 5 seconds, the ad ends at 105.0.
    _endsAt = gameObject().engine().time().UnscaledTimeSeconds() + seconds;
    _counting = true;
    parts.stripe->SetText(Localized("testad.stripe", "TEST ADVERTISEMENT"));
    parts.title->SetText(Localized("testad.title", "A test advertisement of Orvanta"));
    parts.notAProduct->SetText(
        Localized("testad.notaproduct", "Nothing is sold here: this picture only tests the game's ads."));
    parts.kind->SetText(
        rewarded ? Localized("testad.kind.rewarded", "Rewarded video: watch to the end for your reward")
                 : Localized("testad.kind.interstitial", "Interstitial"));
    parts.smallPrint->SetText(smallPrint);
    parts.closeButton->gameObject().SetActive(false);
    gameObject().SetActive(true);
    // Written here already, since the label would otherwise keep the last showing's text until the
    // first Update.
    ShowCountdown();
}

// A missing translator and an empty translation both end in the English text.
std::string TestAdView::Localized(const std::string& key, const char* english) const {
    std::string text = _translator ? _translator(key) : std::string();
    return text.empty() ? english : text;
}

bool TestAdView::IsShowing() const {
    return !IsDestroyed() && gameObject().ActiveSelf();
}

int TestAdView::SecondsLeft() const {
    if (!_counting) {
        return 0;
    }
    const double left = _endsAt - gameObject().engine().time().UnscaledTimeSeconds();
    // Rounding up keeps the number above 0 until the time is really over: 4.2 seconds left give 5
    // and 0.3 give 1, so Update can take 0 as the end.
    return left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
}

void TestAdView::ShowCountdown() {
    const int left = SecondsLeft();
    if (left > 0) {
        parts.countdown->SetText(common::FormatShown(_rewarded
                                                         ? Localized("testad.reward.in", "Reward in {0}")
                                                         : Localized("testad.close.in", "Close in {0}"),
                                                     left));
        return;
    }
    // An interstitial has no reward to announce, so its line is emptied.
    parts.countdown->SetText(_rewarded ? Localized("testad.reward.earned", "Reward earned") : "");
}

void TestAdView::Update() {
    if (!_counting) {
        return;
    }
    if (SecondsLeft() > 0) {
        ShowCountdown();
        return;
    }
    // Cleared before anything else, so the ending happens once per showing. The callback comes
    // last, when the label and button are final, and is moved out of its field first, so it can
    // call Show without overwriting the function being run.
    _counting = false;
    ShowCountdown();
    parts.closeButton->gameObject().SetActive(true);
    if (auto onEnd = std::exchange(_onCountdownEnd, nullptr)) {
        onEnd();
    }
}

void TestAdView::Close() {
    _counting = false;
    // Hiding comes before the callback: IsShowing is already false inside it, and if it shows
    // another ad, that one is not hidden again on return.
    gameObject().SetActive(false);
    if (auto onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace ov::main
