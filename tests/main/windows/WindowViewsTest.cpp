/*
 * Tests how the full-screen, modal and warning windows open, close and report themselves.
 * WindowScene supplies an engine with linear tweens and an audio controller, which each test
 * starts when it needs sound, so values halfway through an animation can be worked out exactly.
 * Closing follows one pattern throughout: OnHide is raised inside the Hide call, the animation
 * runs over the next frames, and only then does the window count as hidden. The warning tests add
 * the lookup of texts by message key.
 */
#include "main/windows/FullScreenView.h"
#include "main/windows/ModalWindowView.h"
#include "main/windows/WarningView.h"
#include "main/windows/WindowStack.h"
#include "main/windows/WindowTestScene.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::main::test {
namespace {

// Also the distance the view slides when it closes, which the hide test checks.
constexpr float WINDOW_WIDTH = 1000.0f;

// Sets up one inactive full-screen view with a close sound. Its show and hide events are written
// to the journal, so tests can check what had already happened when each was raised.
class FullScreenViewTest : public WindowScene {
protected:
    FullScreenViewTest() {
        auto& object = engine->CreateObject("Storage");
        engine::RectTransform::Of(object).sizeDelta = {WINDOW_WIDTH, 1700.0f};
        view = &object.AddComponent<FullScreenView>();
        view->closeSound = Sound("CloseSound");
        object.SetActive(false);
        view->OnShow().Add(common::Action<>::From([this] { journal.push_back("shown"); }));
        // The entry captures the position and the number of playing effects at the moment of the
        // event. The cast drops the fraction, so any offset below one unit reads as 0.
        view->OnHide().Add(common::Action<>::From([this] {
            journal.push_back("hidden, x " +
                              std::to_string(static_cast<int>(view->transform().LocalPosition().x)) +
                              ", effects " + std::to_string(EffectsPlaying()));
        }));
    }

    void ExpectNearScale(float scale, float tolerance = 1e-3f) const {
        const glm::vec3 actual = view->transform().LocalScale();
        EXPECT_NEAR(actual.x, scale, tolerance);
        EXPECT_NEAR(actual.y, scale, tolerance);
        EXPECT_NEAR(actual.z, scale, tolerance);
    }

    // Runs 13 frames, well past the end of the growth, so a test starts from a view at rest.
    void ShowAndSettle() {
        view->Show();
        Seconds(0.2);
    }

    FullScreenView* view = nullptr;
};

TEST_F(FullScreenViewTest, ShowGrowsTheViewFromHalfSizeAndRaisesOnShow) {
    view->Show();
    EXPECT_FALSE(view->IsHidden());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    ExpectNearScale(0.5f);
    // Growth from 0.5 to 1 takes 0.1 s, so halfway through the scale is 0.5 + 0.5 * 0.5 = 0.75.
    // One frame changes it by about 0.083, so the tolerance of 0.02 would notice a slip of a
    // single frame.
    Frames(3); // 0.05 s into the growth
    ExpectNearScale(0.75f, 0.02f);
    Seconds(0.1);
    ExpectNearScale(1.0f);
}

TEST_F(FullScreenViewTest, HideRaisesOnHideAtOnceAndTurnsInactiveWhenTheSlideEnds) {
    // Without this the close sound would have no service to play on and the journal would show 0
    // effects.
    InitAudio();
    ShowAndSettle();
    view->Hide();
    // The sound has started and the slide has not moved yet.
    EXPECT_EQ(journal.back(), "hidden, x 0, effects 1");
    // The view has to stay active during the slide, since it only counts as hidden when the slide
    // has ended.
    EXPECT_FALSE(view->IsHidden());
    Frames(4);
    EXPECT_GT(view->transform().LocalPosition().x, 0.0f);
    Seconds(0.1);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_NEAR(view->transform().LocalPosition().x, WINDOW_WIDTH, 1e-3f);
}

TEST_F(FullScreenViewTest, ShowingAgainPutsTheViewBackWhereItSlidOutFrom) {
    ShowAndSettle();
    view->Hide();
    Seconds(0.2);
    // The finished slide left the view at x 1000; showing it must bring it back to 0, or it would
    // open beside the screen and drift further with each close.
    ShowAndSettle();
    EXPECT_NEAR(view->transform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(view->IsHidden());
}

TEST_F(FullScreenViewTest, AFirstCloseBeforeTheAudioServiceIsReadyPlaysOnceWhenItIsHandedOver) {
    ShowAndSettle();
    view->Hide();
    // The close is remembered, not played, because no sound sources exist until the audio starts.
    EXPECT_EQ(EffectsPlaying(), 0);
    InitAudio();
    EXPECT_EQ(EffectsPlaying(), 1);
    // Further frames must not play the remembered close a second time.
    Frames(2);
    EXPECT_EQ(EffectsPlaying(), 1);

    ShowAndSettle();
    view->Hide();
    // The clip lasts one second and only about a quarter of that has passed, so the first sound
    // still holds its source while the second one plays.
    EXPECT_EQ(EffectsPlaying(), 2);
}

TEST_F(FullScreenViewTest, AFirstCloseAfterTheServiceIsReadyPlaysOnce) {
    InitAudio();
    ShowAndSettle();
    view->Hide();
    EXPECT_EQ(EffectsPlaying(), 1);
}

TEST_F(FullScreenViewTest, EveryCloseThatWaitsForTheServiceGetsItsOwnSound) {
    ShowAndSettle();
    view->Hide();
    Seconds(0.2);
    ShowAndSettle();
    view->Hide();
    // Two closes were waiting by now, and each takes its own source instead of being merged into
    // one sound.
    InitAudio();
    EXPECT_EQ(EffectsPlaying(), 2);
}

TEST_F(FullScreenViewTest, AViewWithoutACloseSoundClosesSilently) {
    InitAudio();
    // A null close sound is a valid setting and must not stop the view from closing.
    view->closeSound = nullptr;
    ShowAndSettle();
    view->Hide();
    Seconds(0.2);
    EXPECT_EQ(EffectsPlaying(), 0);
    EXPECT_TRUE(view->IsHidden());
}

// Builds a card from the parts the modal view works on: a button inside the window, the window
// that is scaled and the overlay that is dimmed.
class ModalWindowViewTest : public WindowScene {
protected:
    ModalWindowViewTest() {
        auto& object = engine->CreateObject("IngredientCard");
        auto& overlayObject = Child(object, "Overlay");
        auto& window = Child(object, "Window");
        auto& buttonObject = Child(window, "OkButton");
        button = &buttonObject.AddComponent<engine::Button>();
        overlay = &overlayObject.AddComponent<engine::Image>();
        // The overlay starts fully opaque, so the alpha of 0 expected right after Show can only
        // come from Show itself.
        overlay->SetColor({0.2f, 0.1f, 0.2f, 1.0f});
        view = &object.AddComponent<ModalWindowView>(
            ModalWindowView::Parts{button, &window.transform(), overlay});
        object.SetActive(false);
    }

    float WindowScale() const { return view->GetParts().window->LocalScale().x; }

    engine::Button* button = nullptr;
    engine::Image* overlay = nullptr;
    ModalWindowView* view = nullptr;
};

TEST_F(ModalWindowViewTest, ShowGrowsTheCardWhileTheOverlayDimsToHalf) {
    view->Show();
    EXPECT_FALSE(view->IsHidden());
    // No frame has run yet, so these are the starting values that Show sets before the tweens move
    // them.
    EXPECT_FLOAT_EQ(WindowScale(), 0.5f);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.0f);
    // Seven frames: six cover the 0.1 s and one more is needed because a tween first moves in the
    // frame after it was made.
    Seconds(0.1);
    EXPECT_NEAR(WindowScale(), 1.0f, 1e-3f);
    EXPECT_NEAR(overlay->GetColor().a, 0.5f, 1e-3f);
}

TEST_F(ModalWindowViewTest, HideRaisesOnHideBeforeTheClosingAnimationRuns) {
    view->Show();
    Seconds(0.2);
    // Records the scale and the active state inside the event. The expected text shows the card
    // still at full size and active, so listeners run before the closing animation changes
    // anything.
    view->OnHide().Add(common::Action<>::From([this] {
        journal.push_back("hidden at scale " + std::to_string(WindowScale()) + ", " +
                          (view->IsHidden() ? "inactive" : "active"));
    }));
    view->Hide();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "hidden at scale 1.000000, active");
    Seconds(0.1);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_NEAR(WindowScale(), 0.5f, 1e-3f);
    EXPECT_NEAR(overlay->GetColor().a, 0.0f, 1e-3f);
}

TEST_F(ModalWindowViewTest, UpdateViewLeavesTheButtonOneListenerThatClicksTheCard) {
    int clicks = 0;
    int stale = 0;
    // A listener added from outside; UpdateView has to remove it, so it must never count.
    button->onClick.AddListener([&] { ++stale; });
    view->SetOnClick(common::Action<>::From([&] { ++clicks; }));
    view->UpdateView();
    // The second call checks that listeners are replaced and not stacked, which would give two
    // clicks for one press.
    view->UpdateView();
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stale, 0);
    // UpdateView isn't called again, so the button must look up the current action when it is
    // pressed. An empty action has to be harmless.
    view->SetOnClick({});
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ModalWindowViewTest, TheWindowStackListsOpenWindowsBottomFirst) {
    auto& screen = engine->CreateObject("Storage");
    engine::RectTransform::Of(screen);
    auto& storage = screen.AddComponent<FullScreenView>();
    screen.SetActive(false);
    storage.Show();
    view->Show();
    // This JSON type keeps the order of its keys, so the name must be written before the entries
    // for the two to compare equal.
    EXPECT_EQ(WindowStack::Describe(*engine),
              nlohmann::ordered_json::parse(
                  R"([{"name":"Storage","entries":[]},{"name":"IngredientCard","entries":[]}])"));
    // The card leaves the list as soon as it is hidden, before its closing animation has run.
    view->Hide();
    EXPECT_EQ(WindowStack::Describe(*engine),
              nlohmann::ordered_json::parse(R"([{"name":"Storage","entries":[]}])"));
    storage.Hide();
    Seconds(0.2);
    // A window that closes and opens again must be listed once, not once for each time it was
    // shown.
    storage.Show();
    EXPECT_EQ(WindowStack::Describe(*engine).size(), 1u);
}

// A window that derives from the warning and titles itself from its message key.
class RewardedGoldLikeView : public WarningView {
public:
    using WarningView::WarningView;
    // Returning no default makes the title come from the message's own key, here
    // "warning.restore-gold.title" in place of "warning.general.title".
    std::optional<std::string> DefaultTitle() const override { return std::nullopt; }
};

class WarningViewTest : public WindowScene {
protected:
    // Builds a warning of the given type with its text source already set, because UpdateMessage
    // throws without one. Leaving the button out keeps that part at its default.
    template <typename View = WarningView> View& MakeWarning(bool withButton = true) {
        auto& object = engine->CreateObject("Warning");
        auto& overlayObject = Child(object, "Overlay");
        auto& window = Child(object, "Window");
        WarningView::Parts parts;
        parts.overlay = &overlayObject.AddComponent<engine::Image>();
        parts.window = &window.transform();
        parts.title = &Child(window, "Title").AddComponent<engine::Text>();
        parts.message = &Child(window, "Message").AddComponent<engine::Text>();
        if (withButton) {
            auto& buttonObject = Child(window, "ActionButton");
            parts.actionButton = &buttonObject.AddComponent<engine::Button>();
            // The label is a child of the button, which is where ButtonText looks for the text.
            Child(buttonObject, "Label").AddComponent<engine::Text>();
        }
        View& view = object.AddComponent<View>(parts);
        view.SetDataSource(texts);
        return view;
    }

    // Works only on a warning made with a button, as it goes straight through that part to the
    // label.
    static std::string ButtonText(const WarningView& view) {
        return view.GetParts()
            .actionButton->gameObject()
            .GetComponentInChildren<engine::Text>(true)
            ->GetText();
    }
};

TEST_F(WarningViewTest, APlainWarningTakesTheGeneralTitleAndTheMessagesOwnTexts) {
    WarningView& view = MakeWarning();
    // The short name is expanded into full keys: "nogold" looks up "warning.nogold.message" and
    // "warning.nogold.button".
    view.UpdateMessage("nogold");
    EXPECT_EQ(view.GetParts().title->GetText(), "Oops!");
    EXPECT_EQ(view.GetParts().message->GetText(), "You don't have enough gold for this yet.");
    EXPECT_EQ(ButtonText(view), "OK");
}

// A message's {0} takes the text of a key; a message without the field keeps its text.
TEST_F(WarningViewTest, AMessageArgumentFillsTheMessagesFieldWithTheTextOfItsKey) {
    WarningView& view = MakeWarning();
    struct Case {
        const char* message;
        const char* shown;
    };
    // One view goes through both cases in turn. The first resolves "recipe.1.title" to "Lemonade"
    // and puts it in "Cook {0} first."; the second must show no trace of it.
    for (const Case c : {Case{"recipe.lockedby", "Cook Lemonade first."},
                         Case{"nogold", "You don't have enough gold for this yet."}}) {
        view.UpdateMessage(c.message);
        view.UpdateMessageArgument("recipe.1.title");
        EXPECT_EQ(view.GetParts().message->GetText(), c.shown) << c.message;
    }
}

TEST_F(WarningViewTest, AWindowWithoutADefaultTitleTakesItFromTheMessageKey) {
    auto& view = MakeWarning<RewardedGoldLikeView>();
    view.UpdateMessage("restore-gold");
    EXPECT_EQ(view.GetParts().title->GetText(), "Free gold");
    EXPECT_EQ(view.GetParts().message->GetText(), "Watch a short ad for gold.");
    EXPECT_EQ(ButtonText(view), "Watch");
}

TEST_F(WarningViewTest, MissingTextsShowTheirKeysAndAWarningWithoutButtonStillShowsItsTexts) {
    WarningView& view = MakeWarning(false);
    view.UpdateMessage("nogardenspace");
    EXPECT_EQ(view.GetParts().title->GetText(), "Oops!");
    // The brackets come from the text table and hold the whole key, so a missing text can be
    // recognised on screen.
    EXPECT_EQ(view.GetParts().message->GetText(), "[warning.nogardenspace.message]");
}

TEST_F(WarningViewTest, UpdateActionReplacesTheButtonsAction) {
    WarningView& view = MakeWarning();
    Frame(); // Start wires the button
    std::vector<std::string> actions;
    view.UpdateAction(common::Action<>::From([&] { actions.push_back("first"); }));
    view.UpdateAction(common::Action<>::From([&] { actions.push_back("second"); }));
    view.GetParts().actionButton->onClick.Invoke();
    // Had the actions piled up, the list would hold both "first" and "second".
    EXPECT_EQ(actions, (std::vector<std::string>{"second"}));
}

TEST_F(WarningViewTest, HideRewindsTheCardRaisingOnHideAtOnce) {
    WarningView& view = MakeWarning();
    view.UpdateMessage("nogold");
    view.Show();
    Seconds(0.2);
    EXPECT_NEAR(view.GetParts().overlay->GetColor().a, 0.5f, 1e-3f);
    int hides = 0;
    view.OnHide().Add(common::Action<>::From([&] { ++hides; }));
    view.Hide();
    // The event has been raised although no frame has run since Hide, and the card stays visible
    // until it has shrunk back to half size.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(view.IsHidden());
    Seconds(0.1);
    EXPECT_TRUE(view.IsHidden());
    EXPECT_NEAR(view.GetParts().window->LocalScale().x, 0.5f, 1e-3f);
}

TEST_F(WarningViewTest, AMessageBeforeTheTextSourceIsAProgrammingError) {
    WarningView& view = MakeWarning();
    // Takes away the source that MakeWarning set. The call must then throw instead of showing an
    // empty card.
    view.SetDataSource(nullptr);
    EXPECT_THROW(view.UpdateMessage("nogold"), std::logic_error);
}

} // namespace
} // namespace ov::main::test
