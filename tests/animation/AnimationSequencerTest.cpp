/*
 * Drives the sequencer one FixedStep at a time and compares what happened with an expected list.
 * The fake animations and the sequencer's start and stop events write into one shared journal, so
 * it shows their order relative to each other. A step makes a queued animation current, plays the
 * current one, or clears a finished one, so an animation needs three steps with its Finish before
 * the last. The start event comes from queuing, the stop event from the step that clears the last
 * animation.
 */
#include "animation/AnimationSequencer.h"
#include "animation/BaseAnimationProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ov::animation {
namespace {

// Finishes when the test says so; writes "<name>.start", "<name>.play" and "<name>.finish" into a journal.
class FakeProvider : public BaseAnimationProvider {
public:
    // The actions outlive this call, so they copy name; journal is held by reference and must
    // outlive the provider.
    FakeProvider(std::vector<std::string>& journal, const std::string& name)
        : BaseAnimationProvider(
              common::Action<>::From([&journal, name] { journal.push_back(name + ".start"); }),
              common::Action<>::From([&journal, name] { journal.push_back(name + ".finish"); }), name),
          _journal(journal) {}

    // The entry is written before the start action runs, which is why the expected lists have
    // "a.play" ahead of "a.start".
    void Play() override {
        _isStarted = true;
        _journal.push_back(Name() + ".play");
        _onStartAction();
    }
    float Duration() const override { return 1.0f; }
    // Lets the test end the animation; the base then runs the finish action, which writes the
    // ".finish" entry.
    void Finish() { OnFinish(); }

private:
    std::vector<std::string>& _journal;
};

class AnimationSequencerTest : public ::testing::Test {
protected:
    AnimationSequencerTest() {
        sequencer.OnAnimationStart().Add(
            common::Action<>::From([this] { journal.push_back("OnAnimationStart"); }));
        sequencer.OnAnimationStop().Add(
            common::Action<>::From([this] { journal.push_back("OnAnimationStop"); }));
    }

    std::shared_ptr<FakeProvider> Make(const std::string& name) {
        return std::make_shared<FakeProvider>(journal, name);
    }

    // Declared before sequencer so that it is destroyed after it, since the sequencer's handlers
    // and queued providers refer to it.
    std::vector<std::string> journal;
    AnimationSequencer sequencer;
};

TEST_F(AnimationSequencerTest, AnimationsRunOneAfterAnotherEachAStepAfterBecomingCurrent) {
    auto a = Make("a");
    auto b = Make("b");
    sequencer.EnqueueAnimation(a);
    sequencer.EnqueueAnimation(b);
    // Two animations were queued but only the first found the sequencer idle, and the event came
    // without waiting for a step.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnAnimationStart"}));

    sequencer.FixedStep(); // a becomes current
    EXPECT_EQ(sequencer.CurrentAnimation(), a);
    EXPECT_FALSE(a->IsStarted());
    sequencer.FixedStep(); // a plays
    EXPECT_TRUE(a->IsStarted());
    sequencer.FixedStep(); // still running: nothing
    a->Finish();
    sequencer.FixedStep(); // a cleared, b queued: no stop
    // Nothing is current now, yet b still waits in the queue, so the sequencer is not done and
    // must not raise its stop event.
    EXPECT_EQ(sequencer.CurrentAnimation(), nullptr);
    EXPECT_FALSE(sequencer.NoMoreAnimations());
    sequencer.FixedStep(); // b current
    sequencer.FixedStep(); // b plays
    b->Finish();
    sequencer.FixedStep(); // b cleared, queue empty: stop
    EXPECT_TRUE(sequencer.NoMoreAnimations());

    EXPECT_EQ(journal, (std::vector<std::string>{"OnAnimationStart", "a.play", "a.start", "a.finish",
                                                 "b.play", "b.start", "b.finish", "OnAnimationStop"}));
}

TEST_F(AnimationSequencerTest, QueuingWhileAnAnimationIsCurrentRaisesNoSecondStart) {
    auto a = Make("a");
    sequencer.EnqueueAnimation(a);
    sequencer.FixedStep();
    sequencer.FixedStep();
    // At this point the queue is empty but a is still playing, so deciding by the queue alone
    // would raise a second start.
    sequencer.EnqueueAnimation(Make("b"));
    a->Finish();
    sequencer.FixedStep();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnAnimationStart"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnAnimationStop"), 0);
}

TEST_F(AnimationSequencerTest, AnIdleSequencerStartsAgainAfterItStopped) {
    auto a = Make("a");
    sequencer.EnqueueAnimation(a);
    sequencer.FixedStep();
    sequencer.FixedStep();
    a->Finish();
    // Clears a with nothing queued, which raises the stop event and makes the sequencer idle
    // again.
    sequencer.FixedStep();
    sequencer.EnqueueAnimation(Make("b"));
    // The new animation has not been stepped, so the list ends with the second start and holds no
    // entry from b.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnAnimationStart", "a.play", "a.start", "a.finish",
                                                 "OnAnimationStop", "OnAnimationStart"}));
}

// The stop event marks the end of a run; stepping while idle must not raise it.
TEST_F(AnimationSequencerTest, StepsOfAnEmptySequencerDoNothing) {
    sequencer.FixedStep();
    sequencer.FixedStep();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(sequencer.NoMoreAnimations());
}

TEST_F(AnimationSequencerTest, NullAnimationIsRejected) {
    EXPECT_THROW(sequencer.EnqueueAnimation(nullptr), std::invalid_argument);
    // The check comes before the start event, so a rejected call leaves no trace.
    EXPECT_TRUE(journal.empty());
}

TEST(AnimationSequencerInstanceTest, InstanceIsTheLatestSetAndGoesWithIt) {
    auto first = std::make_shared<AnimationSequencer>();
    auto second = std::make_shared<AnimationSequencer>();
    AnimationSequencer::SetInstance(first);
    AnimationSequencer::SetInstance(second);
    EXPECT_EQ(AnimationSequencer::Instance(), second);
    // Drops the last owner: the sequencer class keeps no ownership of its instance. It does not
    // fall back to first either, although that one is still alive.
    second.reset();
    EXPECT_EQ(AnimationSequencer::Instance(), nullptr);
}

} // namespace
} // namespace ov::animation
