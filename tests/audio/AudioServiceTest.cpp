/*
 * Checks how the audio service spreads its calls over three players, for effects, loops and music,
 * and when the sound switch holds a call back. The players are strict mocks, so a call without an
 * expectation fails the test, and silence needs no check of its own. The fixture expects the three
 * Init calls and then builds the service; a test states its expectations before it calls the
 * service. Reported outcomes collect in results and log texts in logLines.
 */
#include "audio/impl/AudioService.h"
#include "audio/impl/AudioVolumeSettings.h"
#include "common/log/ILogProvider.h"
#include "common/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::audio {
namespace {

using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrictMock;

class MockPlayer : public IAudioSoundPlayer {
public:
    MOCK_METHOD(void, Init, (const std::string&, int, bool), (override));
    // The two PlaySound overloads differ only by the float, so expectations pick one by their
    // number of arguments.
    MOCK_METHOD(void, PlaySound, (std::shared_ptr<IAudioSound>, float, common::Action<bool>), (override));
    MOCK_METHOD(void, PlaySound, (std::shared_ptr<IAudioSound>, common::Action<bool>), (override));
    MOCK_METHOD(int, PlayLoopSound, (std::shared_ptr<IAudioSound>, bool, common::Action<bool>), (override));
    MOCK_METHOD(void, StopLoopSound, (int), (override));
    MOCK_METHOD(void, StopAllPlayedSounds, (), (override));
    MOCK_METHOD(void, ToggleVolume, (bool), (override));
    MOCK_METHOD(void, SuspendSounds, (), (override));
    MOCK_METHOD(void, ResumeSounds, (), (override));
};

// The limits 6 and 3 and the two group names differ, so swapping them between players would break
// the Init expectations.
class Settings : public IAudioSettings {
public:
    const std::string& SoundsMixerGroup() const override { return _sounds; }
    const std::string& MusicMixerGroup() const override { return _music; }
    int SoundsLimit() const override { return 6; }
    int LoopSoundsLimit() const override { return 3; }

private:
    std::string _sounds = "Sounds";
    std::string _music = "Music";
};

class Sound : public IAudioSound {
public:
    explicit Sound(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    util::FloatRange& Volume() override { return _volume; }
    util::FloatRange& Pitch() override { return _pitch; }

private:
    std::string _name;
    util::FloatRange _volume{1.0f, 1.0f};
    util::FloatRange _pitch{1.0f, 1.0f};
};

// Log and warning lines go into the same list in order of arrival; a missing message is kept as
// "null".
class LogLines : public common::ILogProvider {
public:
    void log(const std::optional<std::string>& message) override {
        lines.push_back(message.value_or("null"));
    }
    void warning(const std::optional<std::string>& message) override {
        lines.push_back(message.value_or("null"));
    }
    std::vector<std::string> lines;
};

class AudioServiceTest : public ::testing::Test {
protected:
    AudioServiceTest() {
        // The log provider is global, so it is installed before the service exists and removed
        // again in the destructor; otherwise later tests would go on writing into this fixture's
        // list.
        common::Log::Init(logLines);
        // These come before the construction because the service's constructor calls Init. The
        // music player gets a limit of 1, which does not come from the settings.
        EXPECT_CALL(*soundPlayer, Init("Sounds", 6, false));
        EXPECT_CALL(*loopPlayer, Init("Sounds", 3, true));
        EXPECT_CALL(*musicPlayer, Init("Music", 1, true));
        service = std::make_unique<AudioService>(soundPlayer, loopPlayer, musicPlayer,
                                                 std::make_shared<Settings>(), nullptr);
    }
    ~AudioServiceTest() override { common::Log::Init(nullptr); }

    // The callback writes into this fixture, so it must not be called after the test ends.
    common::Action<bool> Recorder() {
        return common::Action<bool>::From([this](bool played) { results.push_back(played); });
    }
    // One switch drives two players: sound covers effects and loops, music only the music player.
    // The expectations are set first, as SetVolume toggles the players at once.
    void SetSwitches(bool soundOn, bool musicOn) {
        EXPECT_CALL(*soundPlayer, ToggleVolume(soundOn));
        EXPECT_CALL(*loopPlayer, ToggleVolume(soundOn));
        EXPECT_CALL(*musicPlayer, ToggleVolume(musicOn));
        service->SetVolume(std::make_shared<AudioVolumeSettings>(soundOn, musicOn));
    }

    std::shared_ptr<LogLines> logLines = std::make_shared<LogLines>();
    std::shared_ptr<StrictMock<MockPlayer>> soundPlayer = std::make_shared<StrictMock<MockPlayer>>();
    std::shared_ptr<StrictMock<MockPlayer>> loopPlayer = std::make_shared<StrictMock<MockPlayer>>();
    std::shared_ptr<StrictMock<MockPlayer>> musicPlayer = std::make_shared<StrictMock<MockPlayer>>();
    // A pointer, because the service can be built only after the Init expectations are in place.
    std::unique_ptr<AudioService> service;
    std::shared_ptr<Sound> sound = std::make_shared<Sound>("Pop");
    std::vector<bool> results;
};

TEST_F(AudioServiceTest, VolumeDefaultsToBothSwitchesOnWithoutTouchingTheChannels) {
    auto volume = service->Volume();
    EXPECT_TRUE(volume->SoundOn());
    EXPECT_TRUE(volume->MusicOn());
    // The default is created once and handed out again, not built anew on each call.
    EXPECT_EQ(volume, service->Volume());
}

// The two calls flip both switches in opposite directions, so crossed wiring between sound and
// music would fail in either.
TEST_F(AudioServiceTest, SettingVolumeMutesEffectsAndLoopsBySoundAndMusicByMusic) {
    SetSwitches(false, true);
    EXPECT_FALSE(service->Volume()->SoundOn());
    SetSwitches(true, false);
    EXPECT_FALSE(service->Volume()->MusicOn());
}

TEST_F(AudioServiceTest, NullVolumeIsRejected) {
    // The strict players also show that no channel was toggled before the exception.
    EXPECT_THROW(service->SetVolume(nullptr), std::invalid_argument);
}

TEST_F(AudioServiceTest, ConstructionWithoutAPlayerOrSettingsThrows) {
    // Nice mocks accept unexpected calls quietly, so only the exception decides the result here.
    auto player = std::make_shared<NiceMock<MockPlayer>>();
    EXPECT_THROW(AudioService(player, nullptr, player, std::make_shared<Settings>(), nullptr),
                 std::invalid_argument);
    EXPECT_THROW(AudioService(player, player, player, nullptr, nullptr), std::invalid_argument);
}

// One row of the table: what is asked for, how the sound switch stands, and whether the call
// should reach a player.
struct GateCase {
    const char* name;
    bool hasSound;
    bool soundOn;
    bool isUISound;
    bool plays;
};

// Readable parameter in test names and failure messages.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioServiceGateTest : public AudioServiceTest, public ::testing::WithParamInterface<GateCase> {};

// Sends one case through the three ways to play an effect. With plays true each must reach its
// player once; otherwise the strict mocks reject any such call and the service has to answer
// itself.
TEST_P(AudioServiceGateTest, EffectsPlayOnlyWithASoundAndSoundOnOrAsUISounds) {
    const GateCase& c = GetParam();
    SetSwitches(c.soundOn, true);
    std::shared_ptr<IAudioSound> played = c.hasSound ? sound : nullptr;
    if (c.plays) {
        // The callback is matched by a wildcard, since an action is not compared here.
        EXPECT_CALL(*soundPlayer, PlaySound(played, _)).Times(1);
        EXPECT_CALL(*soundPlayer, PlaySound(played, 1.5f, _)).Times(1);
        EXPECT_CALL(*loopPlayer, PlayLoopSound(played, true, _)).WillOnce(Return(2));
    }
    service->PlaySound(played, Recorder(), c.isUISound);
    service->PlaySound(played, 1.5f, Recorder(), c.isUISound);
    const int loop = service->PlayLoopSound(played, true, Recorder(), c.isUISound);
    if (c.plays) {
        EXPECT_EQ(loop, 2);
        // The service leaves reporting to the player, and the mocked players never call back, so
        // the list stays empty.
        EXPECT_TRUE(results.empty());
    } else {
        // A refused loop returns -1 in place of a loop number, and each of the three callbacks
        // hears false once.
        EXPECT_EQ(loop, -1);
        EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    }
}

// A UI sound passes while sound is off: SoundOffUISound has soundOn false and isUISound true, and
// plays. A missing sound is refused in both rows that have one, even as a UI sound. The row names
// become parts of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AudioServiceGateTest,
                         ::testing::Values(GateCase{"SoundOn", true, true, false, true},
                                           GateCase{"SoundOff", true, false, false, false},
                                           GateCase{"SoundOffUISound", true, false, true, true},
                                           GateCase{"NoSound", false, true, false, false},
                                           GateCase{"NoSoundUISound", false, true, true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AudioServiceTest, EffectsPlayBeforeAnyVolumeWasSet) {
    // The sound is converted to the interface pointer because that is the type the mocked method
    // takes.
    EXPECT_CALL(*soundPlayer, PlaySound(std::shared_ptr<IAudioSound>(sound), _));
    service->PlaySound(sound, {}, false);
}

TEST_F(AudioServiceTest, NotPlayingWithoutCallbackIsQuiet) {
    SetSwitches(false, false);
    // The empty action is legal: a refused call must check for it before reporting.
    service->PlaySound(sound, {}, false);
    EXPECT_EQ(service->PlayLoopSound(sound, false, {}, false), -1);
}

TEST_F(AudioServiceTest, StopSoundsStopsEffectsThenLoopsAndLeavesTheMusic) {
    // The sequence makes the order part of the check, and the strict music player fails the test
    // if it is stopped too.
    InSequence order;
    EXPECT_CALL(*soundPlayer, StopAllPlayedSounds());
    EXPECT_CALL(*loopPlayer, StopAllPlayedSounds());
    service->StopSounds();
}

TEST_F(AudioServiceTest, StopLoopSoundGoesToTheLoopPlayer) {
    EXPECT_CALL(*loopPlayer, StopLoopSound(3));
    service->StopLoopSound(3);
}

TEST_F(AudioServiceTest, PlayMusicLogsStopsTheOldMusicAndLoopsTheNewOneEvenWithSoundOff) {
    SetSwitches(false, false);
    {
        InSequence order;
        EXPECT_CALL(*musicPlayer, StopAllPlayedSounds());
        EXPECT_CALL(*musicPlayer, PlayLoopSound(std::shared_ptr<IAudioSound>(sound), false, _))
            .WillOnce(Return(0));
    }
    // With music off the player is still told to start; its channel was muted by ToggleVolume
    // instead, so the music switch does not gate this call the way the sound switch gates effects.
    service->PlayMusic(sound);
    EXPECT_EQ(logLines->lines.back(), "PlayMusic Pop");
}

TEST_F(AudioServiceTest, MusicStopSuspendAndResumeGoToTheMusicPlayer) {
    // The calls below have to arrive in this order, each at the music player alone.
    InSequence order;
    EXPECT_CALL(*musicPlayer, SuspendSounds());
    EXPECT_CALL(*musicPlayer, ResumeSounds());
    EXPECT_CALL(*musicPlayer, StopAllPlayedSounds());
    service->SuspendMusic();
    service->ResumeMusic();
    service->StopMusic();
}

} // namespace
} // namespace ov::audio
