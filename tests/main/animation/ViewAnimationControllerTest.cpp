/*
 * Checks the components that animate a view's scale or its material colour, both at once and after
 * a delay. A test sets the public fields, calls AnimateView, counts frames at sixty to the second,
 * and often calls ResetAnimation to get back what was there before. The delayed kinds share one
 * rule: the delay is the moment at which the animation ends, so the wait is the delay less the
 * duration. The expected frame numbers follow from that.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "main/animation/AnimationTestScene.h"
#include "main/animation/ViewDelayMaterialAnimationController.h"
#include "main/animation/ViewDelayScaleAnimationController.h"

namespace ov::main::test {
namespace {

class ViewAnimationControllerTest : public AnimationScene {
protected:
    engine::GameObject& Berry() {
        auto& object = engine->CreateObject("Berry");
        // This scale differs from the end values the tests animate to, so a reset to 0.2 cannot be
        // mistaken for the end of an animation.
        object.transform().SetLocalScale(glm::vec3(0.2f));
        return object;
    }
};

TEST_F(ViewAnimationControllerTest, ScaleGrowsFromToOverItsDurationAndResetRestoresTheScaleBefore) {
    auto& berry = Berry();
    auto& scale = berry.AddComponent<ViewScaleAnimationController>();
    scale.from = glm::vec3(0.0f);
    scale.to = glm::vec3(1.0f);
    scale.duration = 0.5f;
    Frame();
    scale.AnimateView();
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.0f));
    // 15 frames are 0.25 s, half of the duration, so a linear move from 0 to 1 stands at 0.5.
    Frames(15);
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.5f), 0.01f);
    scale.ResetAnimation();
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.2f));
    // Runs to where the animation would have ended. A reset that restored the scale but left the
    // tween alive would fail here.
    Frames(30);
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.2f));
}

TEST_F(ViewAnimationControllerTest, ScaleCanAnimateWhenItsObjectStarts) {
    auto& berry = Berry();
    auto& scale = berry.AddComponent<ViewScaleAnimationController>();
    scale.from = glm::vec3(0.5f);
    scale.to = glm::vec3(2.0f);
    scale.duration = 0.25f;
    // Set before the first frame, since the object starts in that frame. Nothing calls AnimateView
    // here, and 20 frames cover the 15 that 0.25 s takes.
    scale.animateOnStart = true;
    Frames(20);
    ExpectNear(berry.transform().LocalScale(), glm::vec3(2.0f));
}

struct DelayCase {
    const char* name;
    float delay;
    float duration;
    // When the scale first moves and when it arrives, in frames after AnimateView.
    int firstMovingFrame;
    int arrivalFrame;
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.name;
}

class DelayedScaleTest : public ViewAnimationControllerTest,
                         public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedScaleTest, TheTweenEndsWhenTheStatesTimeIsUp) {
    const DelayCase& c = GetParam();
    auto& berry = Berry();
    auto& scale = berry.AddComponent<ViewDelayScaleAnimationController>();
    scale.to = glm::vec3(1.0f);
    scale.duration = c.duration;
    Frame();
    scale.SetDelay(c.delay);
    EXPECT_EQ(scale.Delay(), c.delay);
    scale.AnimateView();
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.2f));
    // Checks both sides of the two limits. For 91 and 120, 90 frames pass without a move, the next
    // one moves, 28 more reach frame 119 just short of the end, and the last one arrives. For a
    // first move in frame 1 this runs no frames.
    Frames(c.firstMovingFrame - 1);
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.2f));
    Frame();
    EXPECT_GT(berry.transform().LocalScale().x, 0.2f);
    Frames(c.arrivalFrame - c.firstMovingFrame - 1);
    EXPECT_LT(berry.transform().LocalScale().x, 1.0f);
    Frame();
    ExpectNear(berry.transform().LocalScale(), glm::vec3(1.0f));
}

// A delay of 2.0 s less a duration of 0.5 s leaves a wait of 1.5 s, or 90 frames, so the move
// starts in frame 91 and ends in frame 120. With equal times there is no wait. A delay of 0.25 s
// is shorter than the duration, so the move starts at once and is cut to 15 frames.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedScaleTest,
                         ::testing::Values(DelayCase{"DelayLongerThanDuration", 2.0f, 0.5f, 91, 120},
                                           DelayCase{"DelayEqualsDuration", 0.5f, 0.5f, 1, 30},
                                           DelayCase{"DelayShorterThanDuration", 0.25f, 0.5f, 1, 15}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ViewAnimationControllerTest, DelayedScaleResetsToTheScaleOfTheLatestRun) {
    auto& berry = Berry();
    auto& scale = berry.AddComponent<ViewDelayScaleAnimationController>();
    scale.to = glm::vec3(1.0f);
    scale.duration = 0.1f;
    scale.SetDelay(0.1f);
    scale.AnimateView();
    Frames(10);
    // The object gets a new scale between the two runs. The reset must return to 0.7 and not to
    // the 0.2 of the first run, so the scale to restore is taken anew by each AnimateView.
    berry.transform().SetLocalScale(glm::vec3(0.7f));
    scale.AnimateView();
    // Three of six frames, so the reset comes in the middle of the second run.
    Frames(3);
    scale.ResetAnimation();
    ExpectNear(berry.transform().LocalScale(), glm::vec3(0.7f));
}

class MaterialAnimationTest : public ViewAnimationControllerTest {
protected:
    MaterialAnimationTest() {
        auto& object = engine->CreateObject("Berry");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        // Set before a test adds its controller, so this is the colour that a backup finds unless
        // the test changes it.
        renderer->material.color = ORIGINAL;
        host = &object;
    }
    static constexpr glm::vec4 ORIGINAL{0.2f, 0.3f, 0.8f, 1.0f};
    engine::MeshRenderer* renderer = nullptr;
    engine::GameObject* host = nullptr;
};

TEST_F(MaterialAnimationTest, TintsFromTheFromColourToYellowAndResetsToTheOriginal) {
    auto& tint = host->AddComponent<ViewMaterialAnimationController>();
    tint.duration = 0.25f;
    tint.from = engine::Material{glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)};
    tint.ResetAnimation(); // nothing taken yet: nothing to restore
    EXPECT_EQ(renderer->material.color, ORIGINAL);
    tint.AnimateView();
    EXPECT_EQ(renderer->material.color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // One frame more than the 15 that 0.25 s takes, so the colour has arrived and can be compared
    // exactly.
    Frames(16);
    EXPECT_EQ(renderer->material.color, ViewMaterialAnimationController::HIGHLIGHT_COLOR);
    tint.ResetAnimation();
    EXPECT_EQ(renderer->material.color, ORIGINAL);
}

TEST_F(MaterialAnimationTest, WithoutFromTheTintStartsFromTheOriginalColour) {
    auto& tint = host->AddComponent<ViewMaterialAnimationController>();
    tint.duration = 0.5f;
    renderer->material.color = glm::vec4(0.0f);
    tint.AnimateView(); // the backup was taken from the renderer at first use: the colour set just now
    EXPECT_EQ(renderer->material.color, glm::vec4(0.0f));
    // The reset comes early in a tint of 30 frames. The 40 frames after it run past the planned
    // end and would show a tween that was still alive.
    Frames(5);
    tint.ResetAnimation();
    Frames(40);
    EXPECT_EQ(renderer->material.color, glm::vec4(0.0f));
}

TEST_F(MaterialAnimationTest, DelayedTintReachesTheToColourWhenTheDelayEnds) {
    auto& tint = host->AddComponent<ViewDelayMaterialAnimationController>();
    tint.duration = 0.5f;
    tint.to = engine::Material{glm::vec4(0.5f, 0.1f, 0.1f, 1.0f)};
    tint.SetDelay(1.0f);
    tint.AnimateView();
    // The delay of 1.0 s less the duration of 0.5 s is a wait of 30 frames, during which the
    // colour must not change. Frame 45 is in the middle of the tint and frame 60 is its end.
    Frames(30);
    EXPECT_EQ(renderer->material.color, ORIGINAL);
    Frames(15);
    EXPECT_NE(renderer->material.color, ORIGINAL);
    Frames(15);
    EXPECT_NEAR(renderer->material.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->material.color.b, 0.1f, 1e-4f);
}

TEST_F(ViewAnimationControllerTest, TintWithoutARendererWarnsAndDoesNothing) {
    auto& berry = Berry();
    auto& tint = berry.AddComponent<ViewMaterialAnimationController>();
    tint.AnimateView();
    tint.ResetAnimation();
    // Both calls meet the missing renderer, but a single warning is written. It gives the object's
    // name so that the wrongly set up view can be found.
    EXPECT_EQ(warnings->lines, (std::vector<std::string>{"No mesh renderer to animate on Berry"}));
}

} // namespace
} // namespace ov::main::test
