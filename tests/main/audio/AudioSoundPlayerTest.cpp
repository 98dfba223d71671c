/*
 * Checks the source pool behind effects, loops and music, and the sound asset that picks clip,
 * volume and pitch. A play call takes the source at the front of the ready list; a routine that
 * advances with the frames later reports through the callback and puts the index at the back.
 * Stopping everything frees the sources at once, while the callbacks follow in a later frame. The
 * tests step frames of 1/60 second by hand, so the frame counts follow from the clip lengths.
 */
#include "main/audio/AudioSoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/AudioTestScene.h"
#include "util/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace ov::main::test {
namespace {

class AudioSoundPlayerTest : public AudioScene {
protected:
    // Init has to follow AddComponent, as it is what creates the sources; before it there is no
    // pool to play on.
    AudioSoundPlayer& MakePlayer(const std::string& name, int count, bool loop,
                                 const std::string& group = "Sounds") {
        auto& player = engine->CreateObject(name).AddComponent<AudioSoundPlayer>();
        player.Init(group, count, loop);
        return player;
    }
    // Single-value ranges keep the pitch at 1, so the clip length alone decides when a sound ends.
    std::shared_ptr<AudioSoundSO> Sound(double seconds, const std::string& name = "Pop") {
        return std::make_shared<AudioSoundSO>(name, std::vector{Clip(seconds, name + "Clip")},
                                              util::FloatRange(1.0f, 1.0f), util::FloatRange(1.0f, 1.0f));
    }
    // Appends the tag and the result, so one list shows both what was reported and in which order.
    common::Action<bool> Record(const std::string& tag) {
        return common::Action<bool>::From(
            [this, tag](bool played) { results.push_back(tag + (played ? ":true" : ":false")); });
    }
    // Copies the indexes in their queue order; the tests compare that order and not just which
    // sources are free.
    static std::vector<int> Ready(const AudioSoundPlayer& player) {
        return {player.ReadySoundSourceIndexes().begin(), player.ReadySoundSourceIndexes().end()};
    }

    std::vector<std::string> results;
};

TEST_F(AudioSoundPlayerTest, InitMakesOneNamedChildSourcePerSlotOnTheChannel) {
    for (bool loop : {false, true}) {
        const std::string name = loop ? "LoopPlayer" : "SoundPlayer";
        AudioSoundPlayer& player = MakePlayer(name, 3, loop);
        ASSERT_EQ(player.SourceCount(), 3);
        // A fresh pool is handed out from index 0 upwards.
        EXPECT_EQ(Ready(player), (std::vector<int>{0, 1, 2}));
        const auto& children = player.transform().Children();
        ASSERT_EQ(children.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(children[static_cast<std::size_t>(i)]->gameObject().Name(),
                      name + "Source" + std::to_string(i));
            EXPECT_EQ(player.SourceAt(i).MixerGroup(), "Sounds");
            EXPECT_EQ(player.SourceAt(i).Loop(), loop);
            EXPECT_FALSE(player.SourceAt(i).IsPlaying());
        }
    }
}

TEST_F(AudioSoundPlayerTest, AnEffectReportsTrueOnceItHasPlayedAndFreesItsSource) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 2, false);
    player.PlaySound(Sound(0.25), Record("pop"));
    EXPECT_TRUE(player.SourceAt(0).IsPlaying());
    EXPECT_EQ(Ready(player), (std::vector<int>{1}));
    // Ten frames are about 0.17 seconds, still short of the 0.25 second clip, so no report may
    // have come yet.
    Frames(10);
    EXPECT_TRUE(results.empty());
    FramesUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, (std::vector<std::string>{"pop:true"}));
    // Source 0 goes back behind source 1, which has been free all along.
    EXPECT_EQ(Ready(player), (std::vector<int>{1, 0}));
}

TEST_F(AudioSoundPlayerTest, BusyPoolsDropTheSoundWithAWarningAndReportFalse) {
    AudioSoundPlayer& effects = MakePlayer("SoundPlayer", 2, false);
    AudioSoundPlayer& loops = MakePlayer("LoopPlayer", 1, true);
    effects.PlaySound(Sound(1.0), {});
    effects.PlaySound(Sound(1.0), {});
    effects.PlaySound(Sound(1.0), Record("third"));
    loops.PlayLoopSound(Sound(1.0), false, {});
    // A refused loop returns -1, so callers must tell it from a real index, which starts at 0.
    EXPECT_EQ(loops.PlayLoopSound(Sound(1.0), false, Record("secondLoop")), -1);
    // Both refusals are reported inside the calls, as no frame has run; a dropped sound is not
    // queued for later.
    EXPECT_EQ(results, (std::vector<std::string>{"third:false", "secondLoop:false"}));
    EXPECT_TRUE(log->Has("warning: All audio sources are busy to play a sound in SoundPlayer"));
    EXPECT_TRUE(log->Has("warning: All audio sources are busy to play a loop sound in LoopPlayer"));
}

TEST_F(AudioSoundPlayerTest, TheSourceFreedEarliestIsReusedFirst) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 3, false);
    player.PlaySound(Sound(0.5), {}); // source 0, ends last
    player.PlaySound(Sound(0.1), {}); // source 1, ends first
    player.PlaySound(Sound(0.3), {}); // source 2
    FramesUntil([&] { return player.ReadySoundSourceIndexes().size() == 3; });
    // The sounds end after 0.1, 0.3 and 0.5 seconds, on sources 1, 2 and 0, and the list keeps
    // that order.
    EXPECT_EQ(Ready(player), (std::vector<int>{1, 2, 0}));
    player.PlaySound(Sound(0.1), {});
    // The front of the list is source 1; picking the lowest free index instead would have started
    // source 0.
    EXPECT_TRUE(player.SourceAt(1).IsPlaying());
    EXPECT_FALSE(player.SourceAt(0).IsPlaying());
}

TEST_F(AudioSoundPlayerTest, ASoundWithoutClipsPlaysNothingAndStillReportsCompletion) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 1, false);
    auto empty =
        std::make_shared<AudioSoundSO>("Empty", std::vector<std::shared_ptr<const engine::AudioClip>>{},
                                       util::FloatRange(1.0f, 1.0f), util::FloatRange(1.0f, 1.0f));
    player.PlaySound(empty, Record("empty"));
    EXPECT_FALSE(player.SourceAt(0).IsPlaying());
    // Even with nothing to play, completion arrives a frame later and not inside the call, and its
    // result is true: it means the request was accepted and has ended, not that something was
    // heard.
    Frame();
    EXPECT_EQ(results, (std::vector<std::string>{"empty:true"}));
    EXPECT_EQ(Ready(player), (std::vector<int>{0}));
}

TEST_F(AudioSoundPlayerTest, NullSoundIsNotPlayedAndASoundOfAnotherKindIsRejected) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 1, false);
    player.PlaySound(nullptr, Record("null"));
    EXPECT_EQ(player.PlayLoopSound(nullptr, false, Record("nullLoop")), -1);
    // Null is refused within the call with false, in contrast to the sound without clips above.
    EXPECT_EQ(results, (std::vector<std::string>{"null:false", "nullLoop:false"}));

    // Implements the interface but is not an AudioSoundSO, the one kind of sound this player can
    // play.
    class OtherSound : public audio::IAudioSound {
    public:
        const std::string& Name() const override { return _name; }
        util::FloatRange& Volume() override { return _range; }
        util::FloatRange& Pitch() override { return _range; }

    private:
        std::string _name = "Other";
        util::FloatRange _range;
    };
    EXPECT_THROW(player.PlaySound(std::make_shared<OtherSound>(), {}), std::invalid_argument);
    // Neither the null sounds nor the throwing one may cost a source: with a pool of one, a leaked
    // index would leave the player mute for good.
    EXPECT_EQ(Ready(player), (std::vector<int>{0}));
}

TEST_F(AudioSoundPlayerTest, ALoopPlaysUntilStoppedByItsIndex) {
    AudioSoundPlayer& loops = MakePlayer("LoopPlayer", 2, true);
    const int first = loops.PlayLoopSound(Sound(0.1), false, Record("first"));
    const int second = loops.PlayLoopSound(Sound(0.1), false, Record("second"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Sixty frames are one second, or ten passes of the 0.1 second clip.
    Frames(60); // many passes of the clip
    EXPECT_TRUE(loops.SourceAt(first).IsPlaying());
    loops.StopLoopSound(second);
    loops.StopLoopSound(7); // outside the pool: ignored
    Frame();
    // Stopping a loop counts as its completion, so it reports true; the loop that is still running
    // has reported nothing.
    EXPECT_EQ(results, (std::vector<std::string>{"second:true"}));
    EXPECT_EQ(Ready(loops), (std::vector<int>{1}));
    EXPECT_TRUE(loops.SourceAt(first).IsPlaying());
}

TEST_F(AudioSoundPlayerTest, StopAllFreesEverySourceExactlyOnce) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 3, false);
    player.PlaySound(Sound(1.0), Record("a"));
    player.PlaySound(Sound(1.0), Record("b"));
    player.StopAllPlayedSounds();
    // Sources are free at once, with no frame between. The ready list held just index 2 before, so
    // appending the stopped ones would give 2, 0, 1; the expected order shows that it starts over
    // from index 0.
    EXPECT_EQ(Ready(player), (std::vector<int>{0, 1, 2}));
    Frames(3);
    // Sounds that were cut short still report true, once each, when their routines notice the
    // stop.
    EXPECT_EQ(results, (std::vector<std::string>{"a:true", "b:true"}));
    // The cut-short routines must not hand their sources out a second time.
    EXPECT_EQ(Ready(player), (std::vector<int>{0, 1, 2}));
    // Three more sounds fill the pool exactly. If an index had been listed twice, the fourth would
    // be accepted on a source that is already busy.
    player.PlaySound(Sound(1.0), {});
    player.PlaySound(Sound(1.0), {});
    player.PlaySound(Sound(1.0), {});
    player.PlaySound(Sound(1.0), Record("fourth"));
    EXPECT_EQ(results.back(), "fourth:false");
}

// The garden's music after each level: every source stopped, the loop played again on the same source. The
// first loop's routine must end then, or one more routine would wait for every scene change of a session.
TEST_F(AudioSoundPlayerTest, ALoopStoppedWithEverySourceEndsEvenWhenItsSourcePlaysAgain) {
    AudioSoundPlayer& loops = MakePlayer("LoopPlayer", 1, true);
    const int first = loops.PlayLoopSound(Sound(0.25), false, Record("first"));
    Frames(3);
    loops.StopAllPlayedSounds();
    // The new loop starts in the same frame as the stop, before the first routine has run again.
    // That routine therefore finds its source playing and cannot take this as a sign that its own
    // loop is still alive.
    EXPECT_EQ(loops.PlayLoopSound(Sound(0.25), false, Record("second")), first);
    Frames(3);
    // The first loop reports its end, and the second must not be reported as ended along with it.
    EXPECT_EQ(results, (std::vector<std::string>{"first:true"}));
    EXPECT_TRUE(loops.SourceAt(first).IsPlaying());
    EXPECT_TRUE(Ready(loops).empty()) << "the ended routine does not hand the playing source out";
}

TEST_F(AudioSoundPlayerTest, TogglingTheVolumeMutesTheChannelOfPlayingSounds) {
    AudioSoundPlayer& player = MakePlayer("SoundPlayer", 1, false);
    player.PlaySound(Sound(1.0), {});
    player.ToggleVolume(false);
    EXPECT_EQ(Mixer().GetLevel("Sounds"), AudioSoundPlayer::MIN_VOLUME);
    // The gain has to be exactly zero, not merely small. Muting does not stop the sound: the same
    // source is audible again after the next toggle.
    EXPECT_EQ(player.SourceAt(0).EffectiveGain(), 0.0f);
    player.ToggleVolume(true);
    EXPECT_EQ(Mixer().GetLevel("Sounds"), AudioSoundPlayer::MAX_VOLUME);
    EXPECT_GT(player.SourceAt(0).EffectiveGain(), 0.0f);
}

TEST_F(AudioSoundPlayerTest, ResumeRestoresTheLevelTheChannelHadBeforeSuspend) {
    AudioSoundPlayer& music = MakePlayer("MusicPlayer", 1, true, "Music");
    // The muted pass matters most: resuming must bring back the muted level and not full volume,
    // or music the player had switched off would start to sound after a pause.
    for (bool on : {true, false}) {
        music.ToggleVolume(on);
        const float before = Mixer().GetLevel("Music");
        music.SuspendSounds();
        EXPECT_EQ(Mixer().GetLevel("Music"), AudioSoundPlayer::MIN_VOLUME);
        music.ResumeSounds();
        EXPECT_EQ(Mixer().GetLevel("Music"), before);
    }
}

TEST_F(AudioSoundPlayerTest, AVaryingLoopGetsAFreshPitchAndVolumeEveryClipLength) {
    AudioSoundPlayer& loops = MakePlayer("LoopPlayer", 1, true);
    auto sound = std::make_shared<AudioSoundSO>("Hum", std::vector{Clip(0.25, "Hum")},
                                                util::FloatRange(0.2f, 0.9f), util::FloatRange(0.5f, 1.5f));
    // A fixed seed makes the draws repeatable, so the counts of distinct values below cannot fail
    // by chance.
    util::Random::Seed(3);
    const int index = loops.PlayLoopSound(sound, true, {});
    engine::AudioSource& source = loops.SourceAt(index);
    std::set<float> pitches{source.Pitch()};
    std::set<float> volumes{source.Volume()};
    int frame = 0;
    // A 0.25 second clip is 15 frames. The first pass runs 14 frames and finds the old pitch, then
    // 2 more, reaching frame 16 with the new one; the second runs 13 to reach frame 29, then 2
    // more to frame 31. The period stays at 15 frames although the pitch alters how fast the clip
    // plays.
    for (int pass = 1; pass <= 4; ++pass) {
        const float pitch = source.Pitch();
        // The change comes one clip length (15 frames) after the last, not before.
        Frames(15 * pass - 1 - frame);
        EXPECT_EQ(source.Pitch(), pitch);
        Frames(2);
        frame = 15 * pass + 1;
        pitches.insert(source.Pitch());
        volumes.insert(source.Volume());
    }
    // The starting value plus one fresh draw in each of the 4 passes.
    EXPECT_EQ(pitches.size(), 5u);
    EXPECT_EQ(volumes.size(), 5u);
    for (float p : pitches) {
        EXPECT_GE(p, 0.5f);
        EXPECT_LE(p, 1.5f);
    }
    loops.StopLoopSound(index);
    Frame();
    const float stopped = source.Pitch();
    // Forty frames cover more than two clip lengths, so a routine that outlived the stop would
    // have changed the pitch by now.
    Frames(40);
    EXPECT_EQ(source.Pitch(), stopped);
}

TEST_F(AudioSoundPlayerTest, ALoopWithoutVariationKeepsItsPitch) {
    AudioSoundPlayer& loops = MakePlayer("LoopPlayer", 1, true);
    auto sound = std::make_shared<AudioSoundSO>("Hum", std::vector{Clip(0.25, "Hum")},
                                                util::FloatRange(0.2f, 0.9f), util::FloatRange(0.5f, 1.5f));
    const int index = loops.PlayLoopSound(sound, false, {});
    const float pitch = loops.SourceAt(index).Pitch();
    // Four clip lengths pass, the span in which a varying loop would have drawn four new pitches.
    Frames(60);
    EXPECT_EQ(loops.SourceAt(index).Pitch(), pitch);
}

class AudioSoundSOTest : public AudioScene {};

TEST_F(AudioSoundSOTest, PlaysARandomClipAtAVolumeAndPitchFromItsRanges) {
    auto& object = engine->CreateObject("Source");
    auto& component = object.AddComponent<engine::AudioSourceComponent>("Sounds");
    engine::AudioSource& source = component.Source();
    std::vector<std::shared_ptr<const engine::AudioClip>> clips{Clip(0.1, "a"), Clip(0.1, "b"),
                                                                Clip(0.1, "c")};
    AudioSoundSO sound("Pick", clips, util::FloatRange(0.3f, 0.6f), util::FloatRange(0.8f, 1.25f));
    // There is no current clip until the first play picks one.
    EXPECT_EQ(sound.Current(), nullptr);

    // Seeds the generator, plays 60 times and returns what was drawn, so two runs can be compared.
    // The clips are recorded as raw pointers, which stay valid because the clips vector above owns
    // them.
    const auto draws = [&](std::uint64_t seed) {
        util::Random::Seed(seed);
        std::vector<std::tuple<const engine::AudioClip*, float, float>> seen;
        for (int i = 0; i < 60; ++i) {
            sound.Play(source);
            EXPECT_TRUE(source.IsPlaying());
            EXPECT_EQ(source.Clip(), sound.Current());
            EXPECT_GE(source.Volume(), 0.3f);
            EXPECT_LE(source.Volume(), 0.6f);
            EXPECT_GE(source.Pitch(), 0.8f);
            EXPECT_LE(source.Pitch(), 1.25f);
            // The drawn volume stays readable in the sound's range, and it must be the value the
            // source really got.
            EXPECT_EQ(source.Volume(), sound.Volume().CurrentValue());
            seen.emplace_back(source.Clip().get(), source.Volume(), source.Pitch());
        }
        return seen;
    };
    const auto first = draws(42);
    std::set<const engine::AudioClip*> chosen;
    for (const auto& draw : first) {
        chosen.insert(std::get<0>(draw));
    }
    // All three clips must turn up in the 60 draws, so a pick that never reaches the first or the
    // last one would be caught.
    EXPECT_EQ(chosen.size(), 3u);
    // The same seed repeats clip, volume and pitch exactly, so the draws depend on the shared
    // generator alone and not on what was played before.
    EXPECT_EQ(draws(42), first);

    // The given pitch of 2 lies outside the range of 0.8 to 1.25, so it can only have come from
    // the argument and not from a draw.
    sound.Play(source, 2.0f);
    EXPECT_EQ(source.Pitch(), 2.0f);
}

TEST_F(AudioSoundSOTest, ANullClipIsRejected) {
    // The constructor refuses the null clip, so the mistake shows where the sound is built and not
    // at some later random pick.
    EXPECT_THROW(AudioSoundSO("Broken", {nullptr}, util::FloatRange(), util::FloatRange()),
                 std::invalid_argument);
}

} // namespace
} // namespace ov::main::test
