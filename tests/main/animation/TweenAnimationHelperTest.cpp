/*
 * Checks the window and product animations that one helper runs as tween sequences: growing,
 * playing back, flying to a corner, dropping from the top and sliding aside. The helper keeps
 * state between calls, namely its current sequence and a saved position, and many tests call it
 * twice to see how the second call treats what the first left. Places are compared in screen
 * pixels through a camera, and times by counting frames. The rest covers null targets and views
 * destroyed halfway.
 */
#include "main/animation/TweenAnimationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "main/animation/AnimationTestScene.h"

namespace ov::main::test {
namespace {

class TweenAnimationHelperTest : public AnimationScene {
protected:
    TweenAnimationHelperTest() {
        auto& cameraObject = engine->CreateObject("Camera");
        // The helper is handed no camera by these tests, so the one used for measuring is marked
        // as the main camera.
        cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = &cameraObject.AddComponent<engine::Camera>();
        panel = &engine->CreateObject("Panel");
        panel->transform().SetPosition({0.0f, 0.0f, 10.0f});
        overlay = &engine->CreateObject("Overlay").AddComponent<engine::Image>();
    }

    // Drops the depth and keeps pixels. In these tests y is 0 at the top edge of the screen, and x
    // equals the pixel width at the right edge.
    glm::vec2 OnScreen(const engine::GameObject& object) const {
        return glm::vec2(camera->WorldToScreenPoint(object.transform().Position()));
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Image* overlay = nullptr;
    TweenAnimationHelper helper;
    int completions = 0;
};

TEST_F(TweenAnimationHelperTest, AWindowGrowsFromHalfSizeWhileTheOverlayFadesToHalf) {
    helper.Scale(&panel->transform(), TweenAnimationHelper::DEFAULT_WINDOW_FROM_SIZE, glm::vec3(1.0f),
                 TweenAnimationHelper::DEFAULT_ANIM_DURATION, overlay, false);
    // The starting values are set by the call itself, before a frame runs, so the window is not
    // seen at full size first.
    ExpectNear(panel->transform().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(overlay->GetColor().a, 0.0f);
    Frames(3); // 0.05 s into the move
    // Half of the move is done: the scale is 0.5 + 0.5 * 0.5 = 0.75, and the overlay is halfway
    // from 0 to 0.5. The tolerance is wider than at the end, where the values are exact.
    ExpectNear(panel->transform().LocalScale(), glm::vec3(0.75f), 0.01f);
    EXPECT_NEAR(overlay->GetColor().a, 0.25f, 0.01f);
    Seconds(0.1);
    ExpectNear(panel->transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(overlay->GetColor().a, TweenAnimationHelper::OVERLAY_ALPHA, 1e-4f);
}

TEST_F(TweenAnimationHelperTest, PlayingBackwardsReturnsTheWindowToHalfSizeAndCompletesOnceRewound) {
    // The final false keeps the sequence after it has finished. PlayBackwards needs it, as a
    // sequence that was killed cannot be rewound.
    helper.Scale(&panel->transform(), glm::vec3(0.5f), glm::vec3(1.0f), 0.1f, overlay, false);
    Seconds(0.2);
    helper.PlayBackwards(&panel->transform(), [this] { ++completions; });
    // Three of the six frames of the rewind: the completion must wait for the end and not come
    // with the call.
    Frames(3);
    EXPECT_EQ(completions, 0);
    Seconds(0.1);
    EXPECT_EQ(completions, 1);
    ExpectNear(panel->transform().LocalScale(), glm::vec3(0.5f));
    EXPECT_NEAR(overlay->GetColor().a, 0.0f, 1e-4f);
    // More time passes to show that the completion does not come a second time.
    Seconds(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationHelperTest, PlayingBackwardsWithNothingToRewindCompletesAtOnce) {
    // With nothing to rewind the callback runs inside the call. A caller that waits for it, for
    // instance to close a window, would otherwise wait for ever.
    helper.PlayBackwards(&panel->transform(), [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    helper.Scale(&panel->transform(), glm::vec3(0.5f), glm::vec3(1.0f), 0.1f, nullptr, true);
    Seconds(0.2); // auto-killed once finished
    helper.PlayBackwards(&panel->transform(), [this] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationHelperTest, StartingAnotherAnimationCompletesThePreviousOne) {
    helper.ScaleAndFlyRightTopCorner(&panel->transform(), glm::vec3(0.0f), glm::vec3(1.0f),
                                     {0.0f, 0.0f, 10.0f}, 1.0f, 0.3f, nullptr, true,
                                     [this] { ++completions; });
    Frames(2);
    // Held here because the next call replaces the helper's current sequence, and the old one is
    // examined afterwards.
    auto first = helper.CurrentSequence();
    helper.Scale(&panel->transform(), glm::vec3(0.5f), glm::vec3(2.0f), 0.1f, nullptr, false);
    EXPECT_FALSE(first->IsActive());
    // Two frames in, the first animation was far from its end. It is still completed, callback
    // included, so whoever started it gets their answer even when another animation takes over.
    EXPECT_EQ(completions, 1);
    Seconds(0.1);
    ExpectNear(panel->transform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenAnimationHelperTest, ABoughtProductGrowsPausesAndFliesShrinkingIntoTheTopRightCorner) {
    helper.ScaleAndFlyRightTopCorner(&panel->transform(), glm::vec3(0.0f), glm::vec3(1.0f),
                                     {1.0f, -1.0f, 10.0f}, 1.0f, 0.3f, overlay, true,
                                     [this] { ++completions; });
    Seconds(0.5); // grown
    ExpectNear(panel->transform().LocalScale(), glm::vec3(1.0f));
    // Seconds adds a frame to each call, so 31 + 16 = 47 frames have run, about 0.78 s. That is
    // just inside the pause of 0.3 s that follows the growth.
    Seconds(0.25); // pausing
    ExpectNear(panel->transform().Position(), {1.0f, -1.0f, 10.0f});
    EXPECT_EQ(completions, 0);
    Frames(18); // 0.3 s: the 0.25 s flight is over, the 0.5 s shrink half done
    const glm::vec2 corner = OnScreen(*panel);
    // The full width and a y of zero are the top right corner.
    EXPECT_NEAR(corner.x, static_cast<float>(camera->Screen().pixelWidth), 0.5f);
    EXPECT_NEAR(corner.y, 0.0f, 0.5f);
    // The flight is over but the shrinking is not, and the completion waits for the longer of the
    // two.
    EXPECT_EQ(completions, 0);
    Seconds(0.25);
    EXPECT_EQ(completions, 1);
    ExpectNear(panel->transform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(TweenAnimationHelperTest, ASecondDropStartsAtTheTopAgainAndEndsWhereTheFirstEnded) {
    const glm::vec3 home = panel->transform().Position();
    helper.SlideFromTop(
        &panel->transform(), 1.0f, [this] { ++completions; }, true);
    // Read before a frame has run: the call itself moves the panel to the middle of the top edge.
    const glm::vec2 start = OnScreen(*panel);
    EXPECT_NEAR(start.x, camera->Screen().pixelWidth * 0.5f, 0.5f);
    EXPECT_NEAR(start.y, 0.0f, 0.5f);
    Seconds(0.5);
    // The 1.0 passed in is not the length of the drop in seconds, as the drop has ended after 31
    // frames.
    EXPECT_EQ(completions, 1);
    ExpectNear(panel->transform().Position(), home);

    // Moves the panel away from where the first drop ended. The second drop still lands at home,
    // because the helper goes by the position it saved the first time and not by the panel's place
    // at the call.
    panel->transform().SetPosition({3.0f, 2.0f, 10.0f});
    helper.SlideFromTop(&panel->transform(), 1.0f, {}, true);
    EXPECT_NEAR(OnScreen(*panel).y, 0.0f, 0.5f);
    Seconds(0.5);
    ExpectNear(panel->transform().Position(), home);
    ASSERT_TRUE(helper.SavedPosition().has_value());
    ExpectNear(*helper.SavedPosition(), home);
}

TEST_F(TweenAnimationHelperTest, AFullScreenViewSlidesRightByItsWidthAndResetsToItsPlace) {
    auto& view = engine->CreateObject("FullScreen");
    auto& rect = engine::RectTransform::Of(view);
    // The width of 800 is the distance the view must travel, as checked after the slide.
    rect.sizeDelta = {800.0f, 1200.0f};
    helper.SlideRight(
        &view.transform(), 0.1f, [this] { ++completions; }, true);
    Seconds(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(view.transform().LocalPosition().x, 800.0f, 1e-3f);
    // Uses the position saved before the slide, so the view can be put back without the caller
    // remembering where it was.
    helper.ResetPosition(&view.transform());
    ExpectNear(view.transform().Position(), glm::vec3(0.0f));
}

TEST_F(TweenAnimationHelperTest, AMissingTargetWarnsAndAnimatesNothing) {
    helper.Scale(nullptr, glm::vec3(0.5f), glm::vec3(1.0f), 0.1f, overlay, false);
    helper.SlideRight(
        nullptr, 0.1f, [this] { ++completions; }, true);
    helper.SlideFromTop(
        nullptr, 0.1f, [this] { ++completions; }, true);
    helper.ResetPosition(nullptr);
    Seconds(0.2);
    EXPECT_EQ(completions, 0);
    // Four calls with a null target leave three warnings, so one of them says nothing. None of the
    // completions run either.
    EXPECT_EQ(warnings->lines, (std::vector<std::string>(3, "Animation target is null")));
    // Even without a target, the overlay ends at the alpha that an opened window gives it.
    EXPECT_NEAR(overlay->GetColor().a, TweenAnimationHelper::OVERLAY_ALPHA, 1e-4f);
}

TEST_F(TweenAnimationHelperTest, ADestroyedViewTakesItsSequenceAndCompletionWithIt) {
    helper.SlideFromTop(
        &panel->transform(), 1.0f, [this] { ++completions; }, true);
    engine->Destroy(*panel);
    Seconds(1.0);
    // The second that passed is well beyond the end of the drop. Work that must happen even when
    // the view is destroyed cannot be left to the completion.
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace ov::main::test
