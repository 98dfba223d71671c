/*
 * Tests tweens run by a TweenSystem inside a real Engine: the Tweens functions create them, the
 * engine's frames advance them, and the results are read back from transforms, colours or plain
 * floats. The fixture replaces the engine's clock with a counter, so a test decides how much time
 * passes by the number of frames it runs. Other tests cover the system's defaults, killing by
 * target or object, destroyed objects, and exceptions thrown from setters and callbacks.
 */
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

// The smallest component that can be a colour target. Its red, green and blue differ, so a fade
// that disturbed them would show.
class Tinted : public Component, public IColorTarget {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& c) override { color = c; }
    glm::vec4 color{1.0f, 0.5f, 0.25f, 1.0f};
};

// An engine with a tween system and a clock stepped by exact 100 ms frames.
class TweenSystemTest : public ::testing::Test {
protected:
    TweenSystemTest() : tweens(engine.AddSystem(std::make_unique<TweenSystem>())) {
        engine.time().SetClock([this] { return now; });
        // Linear progress lets the tests work out midpoints by hand, such as half the distance
        // after 5 frames of a 1 s tween.
        tweens.SetDefaultEase(Ease::LINEAR);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the frame that follows sees the new time. It counts in
            // microseconds.
            now += 100000;
            engine.RunOneFrame();
        }
    }

    // The order of these members matters: the engine's clock reads the counter, and the reference
    // to the system is initialised from the engine, so each must come after what it uses.
    std::int64_t now = 0;
    Engine engine;
    TweenSystem& tweens;
};

TEST_F(TweenSystemTest, TransformTweensReachTheirTargets) {
    GameObject& object = engine.CreateObject("box");
    Transform& t = object.transform();
    Tweens::Move(t, {10, 0, 0}, 1.0);
    Tweens::Scale(t, {3, 3, 3}, 1.0);

    RunFrames(5);
    EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f);
    // Eleven frames in all, one more than the 1 s tweens need, so the exact comparisons below run
    // after the end.
    RunFrames(6);

    EXPECT_EQ(t.Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(t.LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSystemTest, LocalMoveXChangesOnlyX) {
    GameObject& parent = engine.CreateObject("parent");
    // The offset makes world and local x differ, so a tween that wrote a world position would miss
    // the expected local one.
    parent.transform().SetPosition({100, 0, 0});
    GameObject& child = engine.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 2, 3});

    Tweens::LocalMoveX(child.transform(), 5.0f, 0.5);
    RunFrames(6);

    EXPECT_EQ(child.transform().LocalPosition(), glm::vec3(5, 2, 3));
}

TEST_F(TweenSystemTest, ColourAndFadeDriveAColourTarget) {
    GameObject& object = engine.CreateObject("image");
    auto& image = object.AddComponent<Tinted>();

    Tweens::Fade(image, 0.0f, 1.0);
    RunFrames(5);
    EXPECT_EQ(image.color, glm::vec4(1.0f, 0.5f, 0.25f, 0.5f));

    // The fade still has half its second to go, so the colour tween outlasts it and decides the
    // final alpha.
    Tweens::Color(image, {0, 0, 0, 1}, 1.0);
    RunFrames(11);
    EXPECT_EQ(image.color, glm::vec4(0, 0, 0, 1));
}

TEST_F(TweenSystemTest, PunchScaleReturnsToTheStartScale) {
    GameObject& object = engine.CreateObject("gold");
    object.transform().SetLocalScale({2, 2, 2});
    Tweens::PunchScale(object.transform(), {0.8f, 0.8f, 0.8f}, 1.0, 4, 0.0f);

    // One frame proves that the scale moves at all; without that check, a punch that did nothing
    // would also end at the start scale.
    RunFrames(1);
    EXPECT_NE(object.transform().LocalScale(), glm::vec3(2, 2, 2));
    RunFrames(10);

    EXPECT_EQ(object.transform().LocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(TweenSystemTest, GenericTweenDrivesAnyValue) {
    glm::vec3 v{0.0f};
    Tweens::To([&] { return v; }, [&](const glm::vec3& x) { v = x; }, glm::vec3(2, 4, 6), 1.0);

    RunFrames(5);

    EXPECT_NEAR(glm::distance(v, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
}

TEST_F(TweenSystemTest, IndependentTweensRunWhileTheGameIsPaused) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](const float& x) { scaled = x; }, 1.0f, 1.0);
    Tweens::To([&] { return unscaled; }, [&](const float& x) { unscaled = x; }, 1.0f, 1.0)->SetUpdate(true);
    // Scaled time stands still from here on, while the tween set to independent update goes on
    // with real time and reaches half in 5 frames.
    engine.time().SetTimeScale(0.0f);

    RunFrames(5);

    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

// The first tween keeps the defaults it was created with and is removed at its end. The later one
// also finishes within the 11 frames but stays, because auto kill was off when it was made, which
// leaves a count of 1.
TEST_F(TweenSystemTest, DefaultsApplyToTweensCreatedAfterThem) {
    Tweens::To([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0);
    tweens.SetDefaultIndependentUpdate(true);
    tweens.SetDefaultAutoKill(false);
    auto later = Tweens::To([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0);

    EXPECT_TRUE(later->IsIndependentUpdate());
    EXPECT_FALSE(later->AutoKill());
    EXPECT_EQ(later->GetEase(), Ease::LINEAR);
    RunFrames(11);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_TRUE(later->IsActive());
}

TEST_F(TweenSystemTest, TweenOfADestroyedObjectDiesSilently) {
    GameObject& object = engine.CreateObject("berry");
    int completed = 0;
    auto tween = Tweens::Move(object.transform(), {10, 0, 0}, 1.0);
    tween->OnComplete([&] { ++completed; });
    RunFrames(2);

    engine.Destroy(object);
    RunFrames(20);
    // Kill(true) would normally run the completion; on a tween that has already died with its
    // object it must do nothing.
    tween->Kill(true);

    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSystemTest, SequenceChildOfADestroyedObjectDropsOutAndTheRestRuns) {
    GameObject& doomed = engine.CreateObject("doomed");
    GameObject& kept = engine.CreateObject("kept");
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::Move(doomed.transform(), {10, 0, 0}, 1.0))
        .Join(Tweens::Move(kept.transform(), {10, 0, 0}, 1.0));
    RunFrames(2);

    engine.Destroy(doomed);
    // Thirteen frames in all take the sequence past its 1 s length, so it finishes and ends itself
    // although one child is gone.
    RunFrames(11);

    EXPECT_EQ(kept.transform().Position(), glm::vec3(10, 0, 0));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenSystemTest, KillByTargetAndObject) {
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    auto image = &b.AddComponent<Tinted>();
    auto move = Tweens::Move(a.transform(), {1, 0, 0}, 1.0);
    auto scale = Tweens::Scale(a.transform(), {2, 2, 2}, 1.0);
    auto fade = Tweens::Fade(*image, 0.0f, 1.0);

    // No frame has run, so the scale can be at its target only because the kill completes the
    // tweens. Two are counted, the move and the scale, since both have this transform as target.
    EXPECT_EQ(tweens.Kill(&a.transform(), true), 2);
    EXPECT_EQ(a.transform().LocalScale(), glm::vec3(2, 2, 2));
    // Killing by object also finds the fade, whose target is a component on that object.
    EXPECT_EQ(tweens.Kill(b), 1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The bad setter would throw on each of the ten frames if it were still called, yet one error is
// expected. The second tween ends normally after 0.5 s, and the exception from its completion
// callback must not undo the value it reached.
TEST_F(TweenSystemTest, ExceptionsAreLoggedAndOtherTweensGoOn) {
    LogCapture log;
    float good = 0.0f;
    Tweens::To([] { return 0.0f; }, [](const float&) { throw std::runtime_error("setter failed"); }, 1.0f,
               1.0);
    Tweens::To([&] { return good; }, [&](const float& x) { good = x; }, 1.0f, 0.5)->OnComplete([] {
        throw std::runtime_error("callback failed");
    });

    RunFrames(10);

    EXPECT_EQ(log.Count(LogLevel::ERROR, "setter failed"), 1u);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "callback failed"), 1u);
    EXPECT_FLOAT_EQ(good, 1.0f);
}

TEST_F(TweenSystemTest, CallbackThatKillsAllTweensDuringAStepIsSafe) {
    float x = 0.0f;
    // This tween ends on the first frame, so KillAll runs from inside the system's own update,
    // while the five tweens created after it are still registered.
    Tweens::To([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 0.1)->OnComplete([this] {
        tweens.KillAll();
    });
    for (int i = 0; i < 5; ++i) {
        Tweens::To([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0);
    }

    RunFrames(2);

    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Tweens::Sequence is not handed an engine, so the lack of a system can only show when it is
// called.
TEST(TweensFacadeTest, ThrowsWhenTheEngineHasNoTweenSystem) {
    Engine bare;
    EXPECT_THROW(Tweens::Sequence(), std::logic_error);
}

} // namespace
} // namespace engine
