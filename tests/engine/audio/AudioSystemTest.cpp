/*
 * Checks how audio behaves inside a running engine: plays end by real time, pausing the
 * application suspends the device, and a component's source follows the life of its object. The
 * fixture replaces the engine's clock with a counter, so time passes only when a test asks for
 * frames.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using test::SineClip;

class AudioInEngine : public ::testing::Test {
protected:
    void SetUp() override {
        engine.time().SetClock([this] { return clock; });
        audio = &engine.AddSystem(AudioSystem::Create(engine, false));
    }

    // The clock moves before the frame runs, so that frame already sees the added time.
    void Frames(int count, std::int64_t micros) {
        for (int i = 0; i < count; ++i) {
            clock += micros;
            engine.RunOneFrame();
        }
    }

    // Declared before the engine so that it outlives it: the engine's time holds a callback that
    // reads this counter.
    std::int64_t clock = 0;
    Engine engine;
    AudioSystem* audio = nullptr;
};

TEST_F(AudioInEngine, PlaysEndByRealTimeWhateverTheTimeScale) {
    ASSERT_TRUE(audio->Device().IsSilent());
    auto source = audio->CreateSource("voice");
    source->SetClip(SineClip(0.5));
    source->Play();
    engine.time().SetTimeScale(0.0f);
    // 24 frames of 20 ms make 480 ms, just short of the 0.5 s clip; two more reach 520 ms.
    Frames(24, 20000);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2, 20000);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioInEngine, ApplicationPauseSuspendsTheDevice) {
    auto source = audio->CreateSource("music");
    source->SetClip(SineClip(0.2));
    source->Play();
    engine.SetPaused(true);
    EXPECT_TRUE(audio->Device().IsSuspended());
    // 400 ms would outlast the 0.2 s clip if the device were not suspended.
    Frames(20, 20000);
    EXPECT_TRUE(source->IsPlaying());
    engine.SetPaused(false);
    EXPECT_FALSE(audio->Device().IsSuspended());
    Frames(11, 20000);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioInEngine, ComponentSourceIsNamedAfterItsObjectAndStopsWhenDisabled) {
    auto& object = engine.CreateObject("PlayerSource0");
    auto& component = object.AddComponent<AudioSourceComponent>("Sounds");
    AudioSource& source = component.Source();
    EXPECT_EQ(source.Name(), "PlayerSource0");
    EXPECT_EQ(source.MixerGroup(), "Sounds");
    EXPECT_EQ(&component.Source(), &source);

    source.SetClip(SineClip(1.0));
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioInEngine, ComponentSourceOfADestroyedObjectIsDropped) {
    auto& object = engine.CreateObject("Shot");
    // A weak pointer, because a shared one held here would itself keep the source alive.
    std::weak_ptr<AudioSource> weak = object.AddComponent<AudioSourceComponent>().SharedSource();
    engine.Destroy(object);
    Frames(1, 20000);
    EXPECT_TRUE(weak.expired());
}

TEST(AudioSourceComponentAlone, NeedsAnAudioSystem) {
    Engine engine;
    auto& component = engine.CreateObject("Lonely").AddComponent<AudioSourceComponent>();
    EXPECT_THROW(component.Source(), std::logic_error);
}

} // namespace
} // namespace engine
