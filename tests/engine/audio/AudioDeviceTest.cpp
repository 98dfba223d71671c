/*
 * Tests audio devices and their sources without sound hardware. On a loopback device the test
 * itself pulls the mix: Advance, Step and SecondsUntil move time forward, and the level Advance
 * returns tells sound from silence. The fixture covers playing, muting, pausing and suspending.
 * The remaining tests open their own devices, to check the silent fallback and sources or clips
 * that are let go.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

using test::Advance;
using test::SecondsUntil;
using test::SineClip;
using test::Step;

// Silence is checked as exactly 0, so a played sine only has to pass this loose lower bound.
constexpr float AUDIBLE = 0.05f;

// OpenAL reads its driver list once, at its first call, so this must be set before any test runs.
const bool NULL_DRIVER_ONLY = ::setenv("ALSOFT_DRIVERS", "null", 1) == 0;

// GoogleTest builds a new fixture for each test, so mixer levels and suspended states do not carry
// over.
class LoopbackAudio : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test runs on a device of another kind.
    void SetUp() override { ASSERT_EQ(device->Kind(), AudioDeviceKind::LOOPBACK); }

    // Must stay declared before source, which is created from it; members are also destroyed in
    // reverse, the source first.
    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    std::shared_ptr<AudioSource> source = device->CreateSource("voice");
};

TEST_F(LoopbackAudio, PlayedSineIsRenderedAndIdleDeviceIsSilent) {
    source->SetClip(SineClip(0.5));
    // Setting a clip must not start it: the device stays at exact silence until Play.
    EXPECT_EQ(Advance(*device, 0.05), 0.0f);
    source->Play();
    EXPECT_GT(Advance(*device, 0.1), AUDIBLE);
}

TEST_F(LoopbackAudio, Int16LoopbackRendersTheSound) {
    auto shortDevice = AudioDevice::OpenLoopback(LoopbackSampleType::INT16);
    ASSERT_EQ(shortDevice->Kind(), AudioDeviceKind::LOOPBACK);
    auto voice = shortDevice->CreateSource("short");
    voice->SetClip(SineClip(0.5));
    voice->Play();
    std::vector<std::int16_t> out(static_cast<std::size_t>(test::STEP_FRAMES) *
                                  AudioDevice::LOOPBACK_CHANNELS);
    shortDevice->RenderSamples(out.data(), test::STEP_FRAMES);
    // 1000 of 32767 is about 0.03 of full scale.
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 1000);
    // The sample type is fixed when the device is opened, so asking this one for floats must
    // throw. The temporary vector lives until the call has ended.
    EXPECT_THROW(shortDevice->RenderSamples(std::vector<float>(out.size()).data(), test::STEP_FRAMES),
                 std::logic_error);
}

TEST_F(LoopbackAudio, MutedGroupSilencesPlayingSourceAtOnceAndUnmutingRestoresIt) {
    source->SetMixerGroup("Sounds");
    source->SetClip(SineClip(2.0));
    // Loops so that the silence below cannot come from the clip running out.
    source->SetLoop(true);
    source->Play();
    EXPECT_GT(Advance(*device, 0.05), AUDIBLE);

    device->Mixer().SetLevel("Sounds", AudioMixer::MIN_LEVEL);
    Step(*device); // OpenAL ramps a gain change over the first mixed block
    EXPECT_EQ(Advance(*device, 0.1), 0.0f);
    // Muting changes only the gain; the play goes on underneath, so unmuting needs no new Play.
    EXPECT_TRUE(source->IsPlaying());

    device->Mixer().SetLevel("Sounds", AudioMixer::MAX_LEVEL);
    EXPECT_GT(Advance(*device, 0.05), AUDIBLE);
}

TEST_F(LoopbackAudio, MutedParentSilencesSourcesOfChildGroups) {
    device->Mixer().AddGroup("Sounds", "Effects");
    // Only the parent is lowered. "Sounds" keeps its own full level, so the silence must come
    // through the chain.
    device->Mixer().SetLevel("Effects", -90.0f);
    source->SetMixerGroup("Sounds");
    source->SetClip(SineClip(0.5));
    source->Play();
    EXPECT_EQ(Advance(*device, 0.1), 0.0f);
}

TEST_F(LoopbackAudio, SuspendHoldsPlaysAndResumeContinuesThem) {
    source->SetClip(SineClip(0.2));
    source->Play();
    Advance(*device, 0.05);
    device->Suspend();
    Step(*device);
    // Half a second is more than the 0.15 s left of the clip, so a source still playing afterwards
    // proves that its time stood still.
    EXPECT_EQ(Advance(*device, 0.5), 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "nothing ends while suspended";

    auto late = device->CreateSource("late");
    late->SetClip(SineClip(0.2));
    late->Play();
    EXPECT_EQ(Advance(*device, 0.05), 0.0f) << "a play started while suspended waits for the resume";

    device->Resume();
    EXPECT_GT(Advance(*device, 0.05), AUDIBLE);
    // 0.2 s less the 0.05 s before the suspend and the 0.05 s after the resume leaves 0.1 s; the
    // suspended time does not count.
    EXPECT_NEAR(SecondsUntil(*device, [&] { return !source->IsPlaying(); }), 0.1, 0.03);
}

TEST_F(LoopbackAudio, SourcePausedBeforeSuspendStaysPausedAfterResume) {
    source->SetClip(SineClip(1.0));
    source->Play();
    Advance(*device, 0.05);
    source->Pause();
    device->Suspend();
    // Resume may continue only what the suspend held, so a source paused by its user waits for its
    // own UnPause.
    device->Resume();
    Step(*device);
    EXPECT_EQ(Advance(*device, 0.1), 0.0f);
    EXPECT_TRUE(source->IsPaused());

    source->UnPause();
    EXPECT_GT(Advance(*device, 0.05), AUDIBLE);
}

TEST_F(LoopbackAudio, PlayAfterPauseStartsOverWhileUnPauseContinues) {
    source->SetClip(SineClip(1.0));
    source->Play();
    Advance(*device, 0.3);
    source->Pause();
    source->UnPause();
    EXPECT_NEAR(source->PlaybackTime(), 0.3, 0.03);
    // Paused again so that Play, like UnPause above, is called on a paused source: one keeps the
    // 0.3 s, the other goes back to 0.
    source->Pause();
    source->Play();
    EXPECT_NEAR(source->PlaybackTime(), 0.0, 0.01);
}

TEST(AudioDeviceOpen, NullDriverGivesOneWarningAndSilentDeviceThatKeepsTime) {
    // The variable is set during static initialisation, before main; this confirms that setenv
    // succeeded.
    ASSERT_TRUE(NULL_DRIVER_ONLY);
    // Opened before the device, because the expected warning is logged while opening.
    LogCapture log;
    auto device = AudioDevice::OpenDefault();
    EXPECT_EQ(device->Kind(), AudioDeviceKind::SILENT);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "runs silent"), 1u);

    auto source = device->CreateSource("quiet", "Sounds");
    int completions = 0;
    source->SetOnComplete([&] { ++completions; });
    source->SetClip(SineClip(0.3));
    source->Play();
    device->Mixer().SetLevel("Sounds", -20.0f);
    device->Suspend();
    device->Resume();
    EXPECT_EQ(Advance(*device, 0.1), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.3 s less the 0.1 s already advanced. The silent device must run its plays to their end so
    // that completion callbacks still come.
    EXPECT_NEAR(SecondsUntil(*device, [&] { return !source->IsPlaying(); }), 0.2, 0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "nothing else is logged by a silent device";
}

TEST(AudioDeviceLifetime, SourceOutlivingItsDeviceStaysStoppedAndSafe) {
    const std::function<std::shared_ptr<AudioDevice>()> opens[] = {
        [] { return AudioDevice::OpenLoopback(); },
        [] { return AudioDevice::OpenSilent("test without output"); },
    };
    for (const auto& open : opens) {
        auto device = open();
        // Read now, since the device is gone by the time the messages below need it.
        const bool silent = device->IsSilent();
        auto source = device->CreateSource("orphan");
        source->SetClip(SineClip(0.5));
        source->Play();
        device.reset();
        EXPECT_FALSE(source->IsPlaying()) << "silent " << silent;
        // Calls on an orphaned source must neither fail nor revive it: it stays stopped with a
        // gain of 0.
        source->Play();
        source->SetVolume(0.5f);
        source->SetPitch(2.0f);
        source->SetMixerGroup("Music");
        EXPECT_FALSE(source->IsPlaying()) << "silent " << silent;
        EXPECT_EQ(source->EffectiveGain(), 0.0f) << "silent " << silent;
    }
}

TEST(AudioDeviceLifetime, ClipReleasedByAllSourcesCanBeReplacedByAnother) {
    auto device = AudioDevice::OpenLoopback();
    auto source = device->CreateSource("voice");
    for (int round = 0; round < 3; ++round) {
        // The lengths 0.2, 0.3 and 0.4 s differ by more than the tolerance, so a clip left over
        // from the round before would show in the time.
        source->SetClip(SineClip(0.2 + 0.1 * round));
        source->Play();
        EXPECT_NEAR(SecondsUntil(*device, [&] { return !source->IsPlaying(); }), 0.2 + 0.1 * round, 0.03)
            << "round " << round;
    }
}

} // namespace
} // namespace engine
