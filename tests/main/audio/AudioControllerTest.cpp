/*
 * Checks the audio wiring of the app: AudioController reads the profile's switches, sets the mixer
 * channels, hands actions to the menu and publishes the audio service. Buttons and scene music are
 * clients of that service and may start before or after Init, which is the order these tests vary.
 * The fixture configures the controller but leaves Init to each test, with fakes for the menu and
 * the profile, so a press is just a call of a stored action.
 */
#include "main/audio/AudioController.h"
#include "data/locator/SimpleLocator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "main/audio/AudioSoundPlayer.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/AudioTestScene.h"
#include "main/audio/ButtonSoundController.h"
#include "main/audio/FakeProfileService.h"
#include "main/audio/SceneMusicAutoPlayController.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

// Presses are the actions the controller handed over.
class FakeMenu : public IAudioMenu {
public:
    void InitSoundButton(common::Action<> onClick, bool state) override {
        soundClick = std::move(onClick);
        soundState = state;
    }
    void InitMusicButton(common::Action<> onClick, bool state) override {
        musicClick = std::move(onClick);
        musicState = state;
    }
    common::Action<> soundClick;
    common::Action<> musicClick;
    // Optional, so a menu that was never initialized differs from one that was told "off".
    std::optional<bool> soundState;
    std::optional<bool> musicState;
};

class AudioControllerTest : public AudioScene {
protected:
    AudioControllerTest() {
        auto& app = engine->CreateObject("App");
        controller = &app.AddComponent<AudioController>();
        auto& sounds = engine->CreateObject("SoundPlayer").AddComponent<AudioSoundPlayer>();
        auto& loops = engine->CreateObject("LoopPlayer").AddComponent<AudioSoundPlayer>();
        music = &engine->CreateObject("MusicPlayer").AddComponent<AudioSoundPlayer>();
        // Pool sizes are 4 effects and 2 loops; AnyEffectPlaying and the count of free sources
        // further down depend on the 4.
        controller->Configure(std::make_shared<AudioSettingsSO>("AudioSettings", "Sounds", "Music", 4, 2),
                              sounds, loops, *music);
        locator->Add<businesslogic::IPlayerProfileService>(profiles);
    }

    // The ranges hold a single value, so volume and pitch are fixed at 1 and the sound lasts
    // exactly the given seconds.
    std::shared_ptr<AudioSoundSO> Sound(double seconds) {
        return std::make_shared<AudioSoundSO>("Click", std::vector{Clip(seconds, "click")},
                                              util::FloatRange(1.0f, 1.0f), util::FloatRange(1.0f, 1.0f));
    }

    AudioController* controller = nullptr;
    AudioSoundPlayer* music = nullptr;
    // Sound on and music off: the switches differ, so mixing them up would show in the tests.
    std::shared_ptr<FakeProfileService> profiles = std::make_shared<FakeProfileService>(true, false);
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    FakeMenu menu;
};

TEST_F(AudioControllerTest, InitAppliesTheProfileSwitchesAndShowsThemOnTheMenu) {
    auto service = controller->Init(locator, &menu);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(controller->AudioService(), service);
    EXPECT_TRUE(service->Volume()->SoundOn());
    EXPECT_FALSE(service->Volume()->MusicOn());
    EXPECT_EQ(Mixer().GetLevel("Sounds"), AudioSoundPlayer::MAX_VOLUME);
    EXPECT_EQ(Mixer().GetLevel("Music"), AudioSoundPlayer::MIN_VOLUME);
    EXPECT_EQ(menu.soundState, true);
    EXPECT_EQ(menu.musicState, false);
    // Init builds the music pool with a single source, whatever the limits in the settings.
    EXPECT_EQ(music->SourceCount(), 1);
    // Applying the saved switches is not a change, so it must not write the profile.
    EXPECT_EQ(profiles->saves, 0);
}

TEST_F(AudioControllerTest, MenuButtonsFlipTheSavedSwitchesAndMuteAtOnce) {
    auto service = controller->Init(locator, &menu);
    struct Press {
        bool sound;
        bool soundOn;
        bool musicOn;
    };
    // Starting from sound on and music off, the presses give off/off, off/on, on/on and on/off.
    // Each switch goes both ways, the other one must stay put, and the last press restores the
    // start.
    const std::vector<Press> presses{
        {true, false, false}, {false, false, true}, {true, true, true}, {false, true, false}};
    int saves = 0;
    for (const Press& press : presses) {
        (press.sound ? menu.soundClick : menu.musicClick)();
        ++saves;
        // One save for each press, made within the press itself, so a switch survives if the game
        // ends right after it.
        EXPECT_EQ(profiles->saves, saves);
        EXPECT_EQ(profiles->profile->SoundOn(), press.soundOn);
        EXPECT_EQ(profiles->profile->MusicOn(), press.musicOn);
        EXPECT_EQ(Mixer().GetLevel("Sounds"), press.soundOn ? 0.0f : -80.0f);
        EXPECT_EQ(Mixer().GetLevel("Music"), press.musicOn ? 0.0f : -80.0f);
        EXPECT_EQ(service->Volume()->SoundOn(), press.soundOn);
    }
}

TEST_F(AudioControllerTest, SoundOffStopsNewEffectsAndOnAgainPlaysThem) {
    auto service = controller->Init(locator, &menu);
    std::vector<bool> results;
    const auto record = common::Action<bool>::From([&](bool played) { results.push_back(played); });
    menu.soundClick();
    service->PlaySound(Sound(0.1), record, false);
    // With sound off the callback gets false inside the call, before any frame has run.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    menu.soundClick();
    service->PlaySound(Sound(0.1), record, false);
    // True arrives only when the 0.1 second sound has finished, so frames must pass first.
    FramesUntil([&] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AudioControllerTest, WithoutAMenuOnlyTheSwitchesAreApplied) {
    // Turned off against the fixture's default, so the muted channel proves that Init read the
    // profile even with a null menu.
    profiles->profile->SetSoundOn(false);
    auto service = controller->Init(locator, nullptr);
    EXPECT_EQ(Mixer().GetLevel("Sounds"), AudioSoundPlayer::MIN_VOLUME);
}

TEST_F(AudioControllerTest, InitWithoutTheProfileServiceFailsWithTheLocatorsError) {
    // The locator here is empty, unlike the fixture's, so the lookup of the profile service is
    // what throws.
    EXPECT_THROW(controller->Init(std::make_shared<data::SimpleLocator>(), &menu), std::logic_error);
}

TEST_F(AudioControllerTest, ServiceRequestsAreAnsweredAtOnceOrWhenInitFinishes) {
    std::vector<std::shared_ptr<audio::IAudioService>> early;
    controller->GetAudioServiceAsync(AudioController::ServiceReady::From(
        [&](const std::shared_ptr<audio::IAudioService>& service) { early.push_back(service); }));
    // An early request is kept waiting, not answered with null.
    EXPECT_TRUE(early.empty());
    auto service = controller->Init(locator, &menu);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0], service);

    std::vector<std::shared_ptr<audio::IAudioService>> late;
    controller->GetAudioServiceAsync(AudioController::ServiceReady::From(
        [&](const std::shared_ptr<audio::IAudioService>& s) { late.push_back(s); }));
    // A late request is answered within the call, with no frame in between, and gets the same
    // service as the early one.
    EXPECT_EQ(late, (std::vector<std::shared_ptr<audio::IAudioService>>{service}));
}

class ButtonSoundControllerTest : public AudioControllerTest {
protected:
    engine::GameObject& MakeButton() {
        auto& object = engine->CreateObject("PlayButton");
        button = &object.AddComponent<engine::Button>();
        buttonSound = &object.AddComponent<ButtonSoundController>();
        buttonSound->buttonSound = Sound(0.2);
        return object;
    }
    // Busy sources leave the ready list, so fewer than the 4 configured means that at least one
    // effect is playing. Needs Init to have built the pool.
    bool AnyEffectPlaying() {
        auto* players = engine->FindObjectByName("SoundPlayer")->GetComponent<AudioSoundPlayer>();
        return players->ReadySoundSourceIndexes().size() < 4;
    }

    engine::Button* button = nullptr;
    ButtonSoundController* buttonSound = nullptr;
};

TEST_F(ButtonSoundControllerTest, AButtonMadeBeforeInitGetsTheServiceOnceInitFinishes) {
    MakeButton();
    Frame(); // Start runs: no service yet
    EXPECT_FALSE(buttonSound->HasAudioService());
    // A press without a service must do no harm, and it is not remembered: no effect starts when
    // the service arrives below.
    button->onClick.Invoke();
    controller->Init(locator, &menu);
    EXPECT_TRUE(buttonSound->HasAudioService());
    EXPECT_FALSE(AnyEffectPlaying());
    button->onClick.Invoke();
    EXPECT_TRUE(AnyEffectPlaying());
}

TEST_F(ButtonSoundControllerTest, TheClickSoundIsRegisteredOnceAndSurvivesClearedListeners) {
    controller->Init(locator, &menu);
    MakeButton();
    Frame();
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    // A repeated call must not add a second listener, or one press would play two clicks.
    buttonSound->InitButton();
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->onClick.RemoveAllListeners();
    // After the listeners were cleared the same call has to register again, so remembering that it
    // once ran would not be enough: the count would stay at 0.
    buttonSound->InitButton();
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->onClick.Invoke();
    auto* players = engine->FindObjectByName("SoundPlayer")->GetComponent<AudioSoundPlayer>();
    // One of the 4 sources is taken by the press; a doubled listener would leave 2 free instead of
    // 3.
    EXPECT_EQ(players->ReadySoundSourceIndexes().size(), 3u);
}

TEST_F(ButtonSoundControllerTest, WithoutAnAudioControllerTheButtonWarnsAndStaysSilent) {
    // The controller is removed and a frame passes before the button is made, so the button's
    // start finds no controller at all, not one that is merely waiting for Init.
    engine->Destroy(controller->gameObject());
    Frame();
    MakeButton();
    Frame();
    EXPECT_TRUE(log->Has("warning: Can't locate AudioService in PlayButton"));
    button->onClick.Invoke();
    EXPECT_FALSE(buttonSound->HasAudioService());
}

TEST_F(AudioControllerTest, EachSceneStartsItsMusicFromTheBeginning) {
    // The fixture starts with music off; it has to be on before Init for the theme to be audible.
    profiles->profile->SetMusicOn(true);
    controller->Init(locator, &menu);
    auto theme = std::make_shared<AudioSoundSO>("GardenMusic", std::vector{Clip(2.0, "theme")},
                                                util::FloatRange(0.5f, 0.5f), util::FloatRange(1.0f, 1.0f));
    auto& garden = engine->CreateObject("MetaController").AddComponent<SceneMusicAutoPlayController>();
    garden.sceneMusic = theme;
    Frame();
    engine::AudioSource& source = music->SourceAt(0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), theme->Current());
    EXPECT_TRUE(log->Has("PlayMusic GardenMusic"));
    // Thirty frames at 60 a second are 0.5 seconds; the check for 0.4 leaves room for the frame in
    // which the music started.
    Frames(30);
    const double before = source.PlaybackTime();
    EXPECT_GT(before, 0.4);
    auto& level = engine->CreateObject("LevelController").AddComponent<SceneMusicAutoPlayController>();
    level.sceneMusic = theme;
    Frame();
    EXPECT_TRUE(source.IsPlaying());
    // Had the theme simply gone on, the position would be past 0.5, and the 2 second clip is too
    // long to have wrapped around. A value under 0.1 therefore means a restart, even though both
    // scenes use the same sound.
    EXPECT_LT(source.PlaybackTime(), 0.1);
    // One source: the old music is not left playing somewhere else.
    EXPECT_EQ(music->SourceCount(), 1);
}

TEST_F(AudioControllerTest, SceneMusicWithoutAServiceWarnsAndStaysSilent) {
    // The controller exists but Init was never called. A button in that state gets the service
    // later, whereas scene music warns in its first frame.
    engine->CreateObject("MetaController").AddComponent<SceneMusicAutoPlayController>();
    Frame();
    EXPECT_TRUE(log->Has("warning: Can't locate AudioService in MetaController"));
}

} // namespace
} // namespace ov::main::test
