/*
 * Runs the tutorial views on a real engine with a clock the tests move by hand. A step is built
 * from JSON, the factory turns it into a view through a callback, and the fixture then
 * initialises, aims, registers and shows that view the way the game does. Triggers raised on the
 * shared trigger service reach the views registered there. The tests cover reuse of template
 * objects, show and hide rules, the hole cut around a target, focus positions and timed messages.
 */
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "businesslogic/trigger/TriggerService.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "main/content/CharacterSpeechSO.h"
#include "main/content/FieldTable.h"
#include "main/content/TutorialTargetTags.h"
#include "main/menu/PictureLibrary.h"
#include "main/tutorial/CharacterSpeechView.h"
#include "main/tutorial/CutZoneView.h"
#include "main/tutorial/PointerHandView.h"
#include "main/tutorial/TutorialStepMessageView.h"
#include "main/tutorial/TutorialStepRecipeCardView.h"
#include "main/tutorial/TutorialTemplates.h"
#include "main/tutorial/TutorialViewFactory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace ov::main::test {
namespace {

using Json = nlohmann::json;

// Puts a fixed prefix before the key, so a test can tell that a text went through the localisation
// service: "tutorial.test" comes back as "text of tutorial.test".
class EchoTexts : public businesslogic::II18nService {
public:
    std::string GetLocalizedTextByKey(const std::string& key) const override { return "text of " + key; }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// A step as content authors it: its templates, and a focus tag or NoFocus.
template <typename Step = TutorialStepSO>
std::shared_ptr<Step> MakeStep(int id, std::vector<std::string> assets, const std::string& tag = "",
                               bool noFocus = false) {
    Json object = {{"_declaredId", id},
                   {"_assets", assets},
                   {"_triggerID", "NULL"},
                   {"_nextStep", nullptr},
                   {"FocusSettings", {{"_tag", tag}, {"_position", {1.0, 2.0, 3.0}}, {"NoFocus", noFocus}}}};
    // Only the speech step type gets a message and an icon; other steps are read from the common
    // fields alone.
    if constexpr (std::is_same_v<Step, CharacterSpeechSO>) {
        object["_message"] = "tutorial.test";
        object["_icon"] = "icons/tutorial/pip.png";
    }
    auto step = std::make_shared<Step>("Step" + std::to_string(id));
    ContentReport report;
    JsonFields fields(report, "tutorial_steps.json", step->Name(), object);
    FieldReader reader{fields, nullptr};
    Step::Fields().ReadInto(*step, reader);
    // Any problem the reader reports fails the test here, at the content, before it can show up as
    // a confusing view failure later.
    EXPECT_TRUE(report.Empty());
    return step;
}

// The shipped view templates on an engine without GL; the clock steps 1/60 s per frame.
class TutorialViewsTest : public ::testing::Test {
protected:
    // The settings are loaded before the templates are registered because registration takes them.
    // The engine's systems are added first, and the screen is 540 by 960 pixels unless a test
    // changes it.
    TutorialViewsTest() {
        engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr))
            .SetScreen(engine::ScreenInfo{540, 960, 540, 960, 160.0f});
        engine.AddSystem(std::make_unique<engine::UISystem>());
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        // The lambda reads the field on each call, so changing clockMicros is all it takes to move
        // engine time.
        engine.time().SetClock([this] { return clockMicros; });
        settings = TutorialViewSettings::Load(engine.assets().Root());
        TutorialTemplates::Register(engine.assets(), settings, PictureLibrary::ForEngine(engine), nullptr);
        locator->Add<businesslogic::II18nService>(std::make_shared<EchoTexts>())
            .Add<businesslogic::ITriggerService>(triggers);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so the frame sees the new time. Sixty frames
            // add 1,000,020 microseconds, just over a second.
            clockMicros += 16667;
            engine.RunOneFrame();
        }
    }

    // The view the factory reports for the step, after the frame its template loads in.
    template <typename View> View& Create(const std::shared_ptr<TutorialStepSO>& step) {
        std::shared_ptr<adapter::ITutorialStepView> created;
        // The callback writes into a local variable, so the view has to arrive during the frames
        // run below.
        factory->CreateAsync(step, common::Action<std::shared_ptr<adapter::ITutorialStepView>>::From(
                                       [&created](std::shared_ptr<adapter::ITutorialStepView> view) {
                                           created = std::move(view);
                                       }));
        RunFrames(2);
        auto* view = dynamic_cast<View*>(created.get());
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Shown as the step presenter shows a view: initialised, placed, its triggers on the bus.
    template <typename View>
    View& Present(const std::shared_ptr<TutorialStepSO>& step, bool first = false, bool last = false) {
        View& view = Create<View>(step);
        view.Init(locator, first, last);
        factory->SetViewTarget(view, *step);
        // Registering on the same service that Raise uses is what lets a test reach the view with
        // a trigger.
        triggers->RegisterTrigger(static_cast<data::ITriggerListener*>(&view));
        view.Show();
        return view;
    }

    // Makes a button on a canvas of its own. Anchors and pivot are all zero, so topLeft is simply
    // the offset of the button's corner from the canvas corner, in canvas units rather than
    // pixels.
    engine::Button& TaggedButton(const std::string& name, const char* tag, glm::vec2 topLeft) {
        engine::GameObject& canvas = engine.CreateObject(name + "Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = engine.CreateObject(name, &canvas.transform());
        object.SetTag(tag);
        auto& rect = engine::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = topLeft;
        rect.sizeDelta = {200.0f, 160.0f};
        // The image is the graphic a raycast hits; the cut zone test compares the raycast result
        // with it.
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }

    void Raise(data::TriggerType type) { triggers->RaiseTrigger(businesslogic::OVTrigger(type)); }

    // Members are initialised in declaration order, so the engine and the locator must stay above
    // the trigger service and the factory, whose initialisers use them.
    engine::Engine engine;
    std::int64_t clockMicros = 0;
    TutorialViewSettings settings;
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<businesslogic::TriggerService> triggers =
        std::make_shared<businesslogic::TriggerService>(locator);
    std::shared_ptr<TutorialViewFactory> factory = std::make_shared<TutorialViewFactory>(locator, engine);
};

TEST_F(TutorialViewsTest, StepsListingOneTemplateShareOneObjectAndTheSecondGetsItAtOnce) {
    auto& first = Create<CharacterSpeechView>(MakeStep<CharacterSpeechSO>(1, {settings.speech.key}));
    std::shared_ptr<adapter::ITutorialStepView> second;
    factory->CreateAsync(MakeStep<CharacterSpeechSO>(2, {settings.speech.key}),
                         common::Action<std::shared_ptr<adapter::ITutorialStepView>>::From(
                             [&second](std::shared_ptr<adapter::ITutorialStepView> view) { second = view; }));
    // No frame has run since CreateAsync, so the callback must have been called before that
    // function returned.
    EXPECT_EQ(second.get(), static_cast<adapter::ITutorialStepView*>(&first));
    EXPECT_EQ(factory->ShownSteps(), (std::vector<int>{1, 2}));
    // Both steps count as shown, but the shared view now belongs to the step that asked for it
    // last.
    EXPECT_EQ(factory->StepOf(first)->EntityID(), 2);

    // A template whose object went with its scene is made again.
    engine.Destroy(first.gameObject());
    RunFrames(1);
    auto& again = Create<CharacterSpeechView>(MakeStep<CharacterSpeechSO>(3, {settings.speech.key}));
    EXPECT_NE(&again, &first);
}

TEST_F(TutorialViewsTest, FirstAndLastSpeechOfAStageAnimateAMiddleOneComesAndGoesAtOnce) {
    const auto step = MakeStep<CharacterSpeechSO>(1, {settings.speech.key});
    auto& speech = Create<CharacterSpeechView>(step);
    int shows = 0;
    int hides = 0;
    auto* animator = speech.gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The handlers count how often each animation is triggered, which separates an animated show
    // or hide from an immediate one.
    animator->AddTriggerHandler(CharacterSpeechView::SHOW_ANIM_PARAM, [&shows] { ++shows; });
    animator->AddTriggerHandler(CharacterSpeechView::HIDE_ANIM_PARAM, [&hides] { ++hides; });

    // The two flags are first and last, so this speech should animate both when it comes and when
    // it goes.
    speech.Init(locator, true, true);
    speech.UpdateItem("tutorial.test", step->Icon());
    speech.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(speech.message->GetText(), "text of tutorial.test");
    EXPECT_NE(speech.characterImage->GetTexture(), nullptr) << "Pip's picture";
    EXPECT_GE(speech.message->fontSize, 36.0f);
    speech.Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(speech.IsHidden()) << "the Hide animation is still playing";
    // About a second of frames, enough for the Hide animation to finish and the view to turn
    // hidden.
    RunFrames(60);
    EXPECT_TRUE(speech.IsHidden());

    // The same view is set up again as a middle speech. Both counters stay at 1, and Hide takes
    // effect without a frame being run.
    speech.Init(locator, false, false);
    speech.Show();
    EXPECT_EQ(shows, 1);
    speech.Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(speech.IsHidden());
}

TEST_F(TutorialViewsTest, ASpeechDestroyedWhileItFadesTakesItsFadeWithIt) {
    // The first pass destroys the speech two frames into its fade-in. The second lets the fade-in
    // finish during sixty frames, hides the speech and destroys it two frames into the fade-out.
    for (const bool showing : {true, false}) {
        const auto step = MakeStep<CharacterSpeechSO>(1, {settings.speech.key});
        auto& speech = Create<CharacterSpeechView>(step);
        speech.Init(locator, true, true);
        speech.UpdateItem("tutorial.test", step->Icon());
        speech.Show();
        if (!showing) {
            RunFrames(60);
            speech.Hide();
        }
        const auto* fade = speech.gameObject().GetComponentInChildren<engine::CanvasGroup>();
        ASSERT_NE(fade, nullptr);
        RunFrames(2);
        // A scene change destroys the speech mid-fade; a fade left running would write into freed memory.
        engine.Destroy(speech.gameObject());
        RunFrames(2);
        // A result of 0 means no tween was left to stop for the canvas group that went with the
        // speech.
        EXPECT_EQ(engine::Tweens::Kill(fade), 0)
            << (showing ? "the fade-in" : "the fade-out") << " outlived it";
    }
}

TEST_F(TutorialViewsTest, AFullScreenWindowHidesASpeechAndACutZoneButNotAHand) {
    TaggedButton("Storage", TutorialTargetTags::STORAGE_BUTTON, {100.0f, 1500.0f});
    auto& speech = Present<CharacterSpeechView>(MakeStep<CharacterSpeechSO>(1, {settings.speech.key}));
    auto& cut = Present<CutZoneView>(MakeStep(2, {settings.cutout.key}, TutorialTargetTags::STORAGE_BUTTON));
    auto& hand = Present<PointerHandView>(MakeStep(3, {settings.hand.key}));
    ASSERT_FALSE(speech.IsHidden());
    ASSERT_FALSE(cut.IsHidden());
    // The cut zone is aimed at a target here, yet this trigger still hides it, unlike a plain Hide
    // call, which a cut zone with a hole ignores.
    Raise(data::TriggerType::ON_SHOW_FULLSCREEN);
    EXPECT_TRUE(speech.IsHidden());
    EXPECT_TRUE(cut.IsHidden());
    EXPECT_FALSE(hand.IsHidden());
    // A direct call has no effect on the hand either, so its immunity isn't limited to the
    // full-screen trigger.
    hand.Hide();
    EXPECT_FALSE(hand.IsHidden()) << "a hand ignores hiding";
}

TEST_F(TutorialViewsTest, ACutZoneWithItsHoleIgnoresHideAndNextStepAndFitsItsTarget) {
    engine::Button& target = TaggedButton("Storage", TutorialTargetTags::STORAGE_BUTTON, {100.0f, 1500.0f});
    auto& cut = Present<CutZoneView>(MakeStep(2, {settings.cutout.key}, TutorialTargetTags::STORAGE_BUTTON));
    RunFrames(1);
    ASSERT_TRUE(cut.HasHole());
    const engine::ScreenRect button = engine::RectTransform::Of(target.gameObject()).GetScreenRect();
    const auto hole = cut.overlay->Hole();
    ASSERT_TRUE(hole.has_value());
    // The padding is in canvas units and the rects are in pixels. On the fixture's 540 pixel wide
    // screen the canvas is drawn at half scale, so a button 200 units wide covers 100 pixels.
    const float pad = settings.cutout.padding * 0.5f;
    EXPECT_NEAR(hole->x, button.x - pad, 0.5f);
    EXPECT_NEAR(hole->y, button.y - pad, 0.5f);
    // The padding is added on both sides, so the hole is wider and higher than the button by twice
    // the pad while its corner moves out by one.
    EXPECT_NEAR(hole->w, button.w + 2.0f * pad, 0.5f);
    EXPECT_NEAR(hole->h, button.h + 2.0f * pad, 0.5f);
    EXPECT_TRUE(cut.IsBlocking());
    // A tap in the hole reaches the button; one beside it is held back by the dim layer.
    auto* ui = engine.GetSystem<engine::UISystem>();
    // At half scale the button starts at about (50, 750) pixels. The first point lies 5 pixels
    // inside it, and (400, 100) is far outside the hole, where the overlay itself must take the
    // hit.
    EXPECT_EQ(ui->RaycastGraphic(engine, {button.x + 5.0f, button.y + 5.0f}),
              target.gameObject().GetComponent<engine::Image>());
    EXPECT_EQ(ui->RaycastGraphic(engine, {400.0f, 100.0f}), cut.overlay);

    // While the hole is there, neither Hide nor the next-step trigger may close the view;
    // otherwise the player would lose the pointer to the button before pressing it.
    cut.Hide();
    Raise(data::TriggerType::ON_NEXT_STEP);
    EXPECT_FALSE(cut.IsHidden());
    // HideOnClick closes the view even with a hole, and at once, without a frame being run.
    cut.HideOnClick();
    EXPECT_TRUE(cut.IsHidden());
}

// The canvas scales with the screen; the hole follows the button on every shape the game runs on.
TEST_F(TutorialViewsTest, TheHoleStaysOnItsTargetOnEveryScreenSize) {
    engine::Button& target = TaggedButton("Shop", TutorialTargetTags::SHOP_BUTTON, {700.0f, 1700.0f});
    auto& cut = Present<CutZoneView>(MakeStep(2, {settings.cutout.key}, TutorialTargetTags::SHOP_BUTTON));
    auto* render = engine.GetSystem<engine::RenderSystem>();
    // The width to height ratio runs from 0.45 at 1080 by 2400 to 0.75 at 1536 by 2048, so both
    // narrow phones and squarish tablets are covered.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}, std::pair{1536, 2048},
                                        std::pair{720, 1280}, std::pair{1242, 2688}}) {
        // The view is presented once and only the screen changes, so a hole worked out just when
        // the target was set would fail from the second size on. The rects are read after frames
        // have run at the new size.
        render->SetScreen(engine::ScreenInfo{width, height, width, height, 160.0f});
        RunFrames(2);
        const engine::ScreenRect button = engine::RectTransform::Of(target.gameObject()).GetScreenRect();
        const auto hole = cut.overlay->Hole();
        ASSERT_TRUE(hole.has_value());
        // The canvas scale differs from screen to screen, so it is read from the target each time
        // instead of being written as a constant.
        const float pad =
            settings.cutout.padding * engine::RectTransform::Of(target.gameObject()).CanvasScale();
        EXPECT_NEAR(hole->x, button.x - pad, 0.5f) << width << "x" << height;
        EXPECT_NEAR(hole->y, button.y - pad, 0.5f) << width << "x" << height;
        EXPECT_NEAR(hole->w, button.w + 2.0f * pad, 0.5f) << width << "x" << height;
        EXPECT_NEAR(hole->h, button.h + 2.0f * pad, 0.5f) << width << "x" << height;
    }
}

TEST_F(TutorialViewsTest, NoFocusTakesTheHoleAwayAndLeavesTheViewWhereItIs) {
    TaggedButton("Storage", TutorialTargetTags::STORAGE_BUTTON, {100.0f, 1500.0f});
    auto& cut = Present<CutZoneView>(MakeStep(2, {settings.cutout.key}, TutorialTargetTags::STORAGE_BUTTON));
    ASSERT_TRUE(cut.HasHole());
    const glm::vec3 before = cut.transform().LocalPosition();
    // This step still names the tag of an existing button, which shows that NoFocus wins over a
    // tag.
    const auto plain = MakeStep(4, {settings.cutout.key}, TutorialTargetTags::STORAGE_BUTTON, true);
    EXPECT_TRUE(factory->SetViewTarget(cut, *plain));
    RunFrames(1);
    EXPECT_FALSE(cut.HasHole());
    EXPECT_FALSE(cut.overlay->Hole().has_value());
    // The step also carries the authored point (1, 2, 3); an unchanged position shows that this
    // isn't applied either.
    EXPECT_EQ(cut.transform().LocalPosition(), before);
    cut.Hide();
    EXPECT_TRUE(cut.IsHidden()) << "without a hole Hide works";
}

TEST_F(TutorialViewsTest, FocusFallsBackToTheAuthoredPointOrTheOrigin) {
    // With no tag the focus is the _position that MakeStep writes into each step.
    EXPECT_EQ(factory->GetFocusPosition(*MakeStep(1, {})), (data::OVVector3{1.0f, 2.0f, 3.0f}));
    // A tag that no object carries gives the origin, not the authored point (1, 2, 3) the step
    // also holds.
    EXPECT_EQ(factory->GetFocusPosition(*MakeStep(2, {}, TutorialTargetTags::GARDEN_BUSH)),
              (data::OVVector3{0.0f, 0.0f, 0.0f}))
        << "no object carries the tag";
    // The object is made after the earlier lookups and is still found, so the tag is resolved at
    // the time of the call. It has no parent, so its local position is also its world position.
    engine.CreateObject("Bush").SetTag(TutorialTargetTags::GARDEN_BUSH);
    engine.FindObjectWithTag(TutorialTargetTags::GARDEN_BUSH)
        ->transform()
        .SetLocalPosition({4.0f, 0.0f, -2.0f});
    EXPECT_EQ(factory->GetFocusPosition(*MakeStep(3, {}, TutorialTargetTags::GARDEN_BUSH)),
              (data::OVVector3{4.0f, 0.0f, -2.0f}));
}

TEST_F(TutorialViewsTest, AMessageShowsItsTextAndGoesAfterItsSeconds) {
    const auto& authored = settings.messages.front();
    auto& message = Present<TutorialStepMessageView>(MakeStep(-10, {authored.key}));
    EXPECT_EQ(message.message->GetText(), "text of " + authored.text);
    EXPECT_FALSE(message.Triggers().has_value()) << "shown by its step's trigger alone";
    // Seconds become frames at 60 per second, and the two checks stand 10 frames either side of
    // the deadline. A message of 3 seconds would last 180 frames and be checked after 170 and 190.
    RunFrames(static_cast<int>(authored.seconds * 60.0f) - 10);
    EXPECT_FALSE(message.IsHidden());
    RunFrames(20);
    EXPECT_TRUE(message.IsHidden());
}

TEST_F(TutorialViewsTest, TheRecipeHintPutsTheCardsCloseAwayUntilTheCookButtonIsPressed) {
    // Both buttons exist before the hint is presented, because the hint finds them by tag.
    engine::Button& close = TaggedButton("Close", TutorialTargetTags::RECIPE_CARD_CLOSE, {900.0f, 100.0f});
    engine::Button& cook = TaggedButton("Cook", TutorialTargetTags::RECIPE_CARD_COOK, {400.0f, 1400.0f});
    RunFrames(1);
    auto& hint = Present<TutorialStepRecipeCardView>(MakeStep(-25, {settings.recipeHints.front().key}));
    RunFrames(1);
    EXPECT_FALSE(close.gameObject().ActiveSelf());
    const engine::ScreenRect cookRect = engine::RectTransform::Of(cook.gameObject()).GetScreenRect();
    const engine::ScreenRect hand = hint.handTransform->GetScreenRect();
    // The fingertip (the pivot) touches the button near its top, right of its middle, where a centred label
    // leaves room: the hand stands above the button's top third.
    const glm::vec2 tip{hand.x + hand.w * hint.handTransform->pivot.x,
                        hand.y + hand.h * hint.handTransform->pivot.y};
    EXPECT_TRUE(cookRect.Contains(tip.x, tip.y));
    // At half scale the cook button spans x 200 to 300 and y 700 to 780, so the tip must lie right
    // of 275 and above about 726.
    EXPECT_GT(tip.x, cookRect.x + cookRect.w * 0.75f);
    EXPECT_LT(tip.y, cookRect.y + cookRect.h * 0.33f);

    // Invoking the event directly skips the raycast. The hint must hide and bring the close button
    // back within this call, as no frame runs before the checks.
    cook.onClick.Invoke();
    EXPECT_TRUE(hint.IsHidden());
    EXPECT_TRUE(close.gameObject().ActiveSelf());
}

} // namespace
} // namespace ov::main::test
