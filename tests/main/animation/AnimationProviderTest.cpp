/*
 * Checks the two kinds of step that an animation queue can play, one that runs a script action and
 * one that plays a tween, and then the queue itself. The callbacks write their names to a shared
 * list, so comparing that list checks both that they ran and in which order. Time advances by
 * whole frames, sixty to the second, which lets a test stop one frame before an expected end. A
 * last test covers the behaviour that hides an animated object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "main/animation/AnimationBehaviour.h"
#include "main/animation/AnimationSequencerComponent.h"
#include "main/animation/AnimationTestScene.h"
#include "main/animation/ScriptAnimationProvider.h"
#include "main/animation/TweenAnimationProvider.h"

#include <limits>

namespace ov::main::test {
namespace {

class AnimationProviderTest : public AnimationScene {
protected:
    AnimationProviderTest() {
        host = &engine->CreateObject("Host").AddComponent<engine::test::Recorder>(journal, "h");
    }

    // The text is copied into the callback, as the callback runs long after the argument is gone.
    common::Action<> Note(const std::string& text) {
        return common::Action<>::From([this, text] { notes.push_back(text); });
    }

    engine::Component* host = nullptr;
    std::vector<std::string> notes;
};

TEST_F(AnimationProviderTest, AScriptAnimationOfNoDurationFinishesRightAfterItsAction) {
    ScriptAnimationProvider provider(Note("action"), 0.0f, *host, "instant", Note("finish"));
    EXPECT_FALSE(provider.IsStarted());
    // With no duration both callbacks run inside Play itself: no frame passes before the checks.
    provider.Play();
    EXPECT_TRUE(provider.IsStarted());
    EXPECT_TRUE(provider.IsFinished());
    EXPECT_EQ(notes, (std::vector<std::string>{"action", "finish"}));
}

TEST_F(AnimationProviderTest, AScriptAnimationFinishesAfterItsDurationInGameTime) {
    ScriptAnimationProvider provider(Note("action"), 0.5f, *host, "wait", Note("finish"));
    EXPECT_EQ(provider.Duration(), 0.5f);
    provider.Play();
    EXPECT_EQ(notes, (std::vector<std::string>{"action"}));
    // Half a second is 30 frames, so 29 leave it one short. The 30 frames at time scale zero add
    // nothing, and a single frame at normal speed then completes it.
    Frames(29);
    EXPECT_FALSE(provider.IsFinished());
    engine->time().SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FALSE(provider.IsFinished());
    engine->time().SetTimeScale(1.0f);
    Frames(1);
    EXPECT_TRUE(provider.IsFinished());
    EXPECT_EQ(notes.back(), "finish");
}

// The tolerance is very tight: the smallest float above zero counts as zero, but 1e-30 already
// does not. A negative duration is not taken for zero.
TEST(ScriptAnimationProviderZeroTest, ZeroIsJudgedWithinFloatTolerance) {
    EXPECT_TRUE(ScriptAnimationProvider::IsZeroDuration(0.0f));
    EXPECT_TRUE(ScriptAnimationProvider::IsZeroDuration(-0.0f));
    EXPECT_TRUE(ScriptAnimationProvider::IsZeroDuration(std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(ScriptAnimationProvider::IsZeroDuration(1e-30f));
    EXPECT_FALSE(ScriptAnimationProvider::IsZeroDuration(0.001f));
    EXPECT_FALSE(ScriptAnimationProvider::IsZeroDuration(-0.5f));
}

TEST_F(AnimationProviderTest, ATweenWaitsForItsTurnThenPlaysAndFinishes) {
    auto& target = engine->CreateObject("Card");
    auto tween = engine::Tweens::Scale(target.transform(), glm::vec3(2.0f), 0.25);
    // Two loops of 0.25 s make the 0.5 s that the provider reports, so its duration covers the
    // loops and not just one pass.
    tween->SetLoops(2);
    TweenAnimationProvider provider(tween, "card", Note("start"), Note("finish"));
    EXPECT_NEAR(provider.Duration(), 0.5f, 1e-6f);
    // The tween exists from here on, yet 30 frames must leave the scale at 1: the provider holds
    // it back until Play, or queued tweens would run all at once.
    Frames(30);
    ExpectNear(target.transform().LocalScale(), glm::vec3(1.0f));
    provider.Play();
    EXPECT_EQ(notes, (std::vector<std::string>{"start"}));
    Frames(29);
    EXPECT_FALSE(provider.IsFinished());
    // Makes 31 frames since Play, one more than the 30 that 0.5 s takes, because a tween moves
    // from the frame after its start.
    Frames(2);
    EXPECT_TRUE(provider.IsFinished());
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(AnimationProviderTest, ANullTweenIsRejected) {
    // The null is refused on construction, so the mistake shows where the provider is made and not
    // later, when the queue reaches it.
    EXPECT_THROW(TweenAnimationProvider(nullptr, "none"), std::invalid_argument);
}

TEST_F(AnimationProviderTest, TheSequencerComponentPlaysItsQueueInOrderOnFixedSteps) {
    auto& component = engine->CreateObject("Sequencer").AddComponent<AnimationSequencerComponent>();
    Frame();
    // After its first frame the component's sequencer is the shared instance, so code that goes
    // through Instance() reaches the same queue.
    ASSERT_EQ(animation::AnimationSequencer::Instance().get(), &component.Sequencer());
    component.Sequencer().OnAnimationStop().Add(Note("stop"));
    component.Sequencer().EnqueueAnimation(
        std::make_shared<ScriptAnimationProvider>(Note("first"), 0.2f, *host, "first", Note("first done")));
    component.Sequencer().EnqueueAnimation(std::make_shared<ScriptAnimationProvider>(
        Note("second"), 0.0f, *host, "second", Note("second done")));
    Frames(60);
    // The second action waits for "first done", although it has no duration of its own. The stop
    // is announced once, after the queue has emptied, and not between the two animations.
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "first done", "second", "second done", "stop"}));
    EXPECT_TRUE(component.Sequencer().NoMoreAnimations());
}

TEST_F(AnimationProviderTest, LeavingTheStateHidesTheAnimatedObject) {
    auto& hand = engine->CreateObject("Hand");
    auto& animator = hand.AddComponent<engine::Animator>();
    AnimationBehaviour behaviour;
    // Attached to "Hide", the behaviour leaves the object active on the trigger "Show" and
    // switches it off on "Hide". No frame runs in between, so this happens within SetTrigger.
    behaviour.AttachTo(animator, "Hide");
    animator.SetTrigger("Show");
    EXPECT_TRUE(hand.ActiveSelf());
    animator.SetTrigger("Hide");
    EXPECT_FALSE(hand.ActiveSelf());
}

} // namespace
} // namespace ov::main::test
