/*
 * Checks the play rules of an audio source by stepping its device by hand through simulated time.
 * The parameterised tests run twice, on a loopback device and on a silent one. The fixture opens
 * the device and creates one source on it; a test gives that source a clip, calls Play and
 * advances the device in 10 ms steps. Ends and completions show up on those steps, so durations
 * are compared with a tolerance of two steps.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace engine {

// Readable parameter in test names and failure messages; found by argument lookup, so outside the unnamed
// namespace.
void PrintTo(AudioDeviceKind kind, std::ostream* os) {
    *os << (kind == AudioDeviceKind::LOOPBACK ? "loopback"
            : kind == AudioDeviceKind::SILENT ? "silent"
                                              : "playback");
}

namespace {

using test::Advance;
using test::SecondsUntil;
using test::SineClip;
using test::STEP_SECONDS;

// The same play rules hold whether OpenAL mixes the sound or a silent device keeps time for it.
class SourcePlayback : public ::testing::TestWithParam<AudioDeviceKind> {
protected:
    static std::shared_ptr<AudioDevice> Open(AudioDeviceKind kind) {
        return kind == AudioDeviceKind::LOOPBACK ? AudioDevice::OpenLoopback()
                                                 : AudioDevice::OpenSilent("test without output");
    }

    // A fatal failure here skips the test body, so results can't be credited to the wrong kind of
    // device.
    void SetUp() override { ASSERT_EQ(device->Kind(), GetParam()); }

    // Steps the device until the source stops playing and returns the time stepped, in multiples
    // of 10 ms. A source that never stops yields about 5 seconds, the helper's default limit,
    // instead of hanging the test.
    double PlayTime() {
        return SecondsUntil(*device, [&] { return !source->IsPlaying(); });
    }

    std::shared_ptr<AudioDevice> device = Open(GetParam());
    std::shared_ptr<AudioSource> source = device->CreateSource("voice");
};

TEST_P(SourcePlayback, PitchScalesThePlayingTime) {
    struct Case {
        float pitch;
        double seconds;
    };
    // The expected time is clip length divided by pitch: 0.5 s at pitch 2 takes 0.25 s. The source
    // is reused, so each case relies on the previous play having run out.
    for (const Case& c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
        source->SetClip(SineClip(0.5));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_NEAR(PlayTime(), c.seconds, 2 * STEP_SECONDS) << "pitch " << c.pitch;
    }
}

TEST_P(SourcePlayback, CompletionFiresOncePerPlayThatReachesTheEnd) {
    int completions = 0;
    source->SetOnComplete([&] { ++completions; });
    source->SetClip(SineClip(0.1));
    source->Play();
    Advance(*device, 0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    Advance(*device, 0.5);
    EXPECT_EQ(completions, 2);
}

TEST_P(SourcePlayback, AbandonedPlaysDoNotComplete) {
    struct Case {
        const char* action;
        std::function<void()> abandon;
        int completions; // a restarted play completes once; the abandoned first play never does
    };
    const Case cases[] = {
        {"stop", [&] { source->Stop(); }, 0},
        {"clip change", [&] { source->SetClip(SineClip(0.2, "other")); }, 0},
        {"restart", [&] { source->Play(); }, 1},
    };
    const auto clip = SineClip(0.2);
    for (const Case& c : cases) {
        int completions = 0;
        source->SetOnComplete([&] { ++completions; });
        source->SetClip(clip);
        source->Play();
        // Halfway into the 0.2 s clip, so the first play is still under way when it is abandoned.
        // The 0.5 s that follow leave room for a restarted play to finish.
        Advance(*device, 0.1);
        c.abandon();
        Advance(*device, 0.5);
        EXPECT_EQ(completions, c.completions) << c.action;
        EXPECT_FALSE(source->IsPlaying()) << c.action;
    }
}

TEST_P(SourcePlayback, LoopKeepsPlayingUntilStoppedAndNeverCompletes) {
    int completions = 0;
    source->SetOnComplete([&] { ++completions; });
    source->SetClip(SineClip(0.1));
    source->SetLoop(true);
    source->Play();
    Advance(*device, 0.55);
    EXPECT_TRUE(source->IsPlaying());
    // 0.55 s over a 0.1 s clip is five full passes plus 0.05 s, so the reported position has to
    // wrap with the loop.
    EXPECT_NEAR(source->PlaybackTime(), 0.05, 2 * STEP_SECONDS);
    source->Stop();
    Advance(*device, 0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_P(SourcePlayback, TurningTheLoopOffFinishesTheCurrentPassAndCompletes) {
    int completions = 0;
    source->SetOnComplete([&] { ++completions; });
    source->SetClip(SineClip(0.2));
    source->SetLoop(true);
    source->Play();
    Advance(*device, 0.3);
    source->SetLoop(false);
    // 0.3 s is 0.1 s into the second pass of a 0.2 s clip, which leaves 0.1 s to play.
    EXPECT_NEAR(PlayTime(), 0.1, 2 * STEP_SECONDS);
    EXPECT_EQ(completions, 1);
}

TEST_P(SourcePlayback, PausedPlayHoldsItsPlaceAndDoesNotEnd) {
    source->SetClip(SineClip(0.2));
    source->Play();
    Advance(*device, 0.1);
    source->Pause();
    // Longer than the 0.1 s still to play, so a pause that let time run on would end the play
    // here.
    Advance(*device, 0.5);
    EXPECT_TRUE(source->IsPaused());
    source->UnPause();
    EXPECT_NEAR(PlayTime(), 0.1, 2 * STEP_SECONDS);
}

TEST_P(SourcePlayback, PlayWithoutClipDoesNothing) {
    int completions = 0;
    source->SetOnComplete([&] { ++completions; });
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    Advance(*device, 0.1);
    EXPECT_EQ(completions, 0);
}

TEST_P(SourcePlayback, CallbacksMayPlayAgainAndAFailingOneIsLoggedWithoutStoppingOthers) {
    auto other = device->CreateSource("other");
    int replays = 0;
    int otherCompletions = 0;
    source->SetOnComplete([&] {
        // The first completion starts a second play, whose completion brings the count to 2.
        // Without this guard the source would keep restarting for as long as the device advances.
        if (++replays == 1) {
            source->Play();
        }
    });
    other->SetOnComplete([&] {
        ++otherCompletions;
        throw std::runtime_error("boom");
    });
    source->SetClip(SineClip(0.1));
    other->SetClip(SineClip(0.1, "other"));
    LogCapture log;
    source->Play();
    other->Play();
    Advance(*device, 0.5);
    EXPECT_EQ(replays, 2);
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Audio source other: completion callback failed: boom"), 1u);
}

TEST_P(SourcePlayback, SettingsAreClampedAndGainFollowsTheMixerChain) {
    struct Case {
        float volume;
        float musicLevel;
        float expectedGain;
    };
    source->SetMixerGroup("Music");
    // Gain is the volume clamped to 0 to 1, times 10^(dB/20): volume 2 at -20 dB gives 1 x 0.1. At
    // -80 dB the formula alone gives 0.0001, outside the 1e-5 tolerance, so that level has to
    // count as silence.
    for (const Case& c : {Case{0.5f, 0.0f, 0.5f}, Case{2.0f, -20.0f, 0.1f}, Case{-1.0f, 0.0f, 0.0f},
                          Case{1.0f, -80.0f, 0.0f}}) {
        source->SetVolume(c.volume);
        device->Mixer().SetLevel("Music", c.musicLevel);
        EXPECT_NEAR(source->EffectiveGain(), c.expectedGain, 1e-5)
            << c.volume << " at " << c.musicLevel << " dB";
    }
    source->SetPitch(0.0f);
    EXPECT_EQ(source->Pitch(), AudioSource::MIN_PITCH);
}

INSTANTIATE_TEST_SUITE_P(Devices, SourcePlayback,
                         ::testing::Values(AudioDeviceKind::LOOPBACK, AudioDeviceKind::SILENT),
                         [](const ::testing::TestParamInfo<AudioDeviceKind>& param) {
                             return param.param == AudioDeviceKind::LOOPBACK ? "Loopback" : "Silent";
                         });

} // namespace
} // namespace engine
