#pragma once

#include "businesslogic/i18n/II18nService.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/audio/AudioController.h"
#include "main/audio/AudioSettingsSO.h"
#include "main/audio/AudioSoundPlayer.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/AudioTestScene.h"
#include "main/audio/FakeProfileService.h"

#include <map>
#include <memory>
#include <string>

namespace ov::main::test {

// A text table in memory; a missing key comes back bracketed, as the real service does.
class TableTexts : public businesslogic::II18nService {
public:
    explicit TableTexts(std::map<std::string, std::string> table) : _table(std::move(table)) {}
    std::string GetLocalizedTextByKey(const std::string& key) const override {
        const auto found = _table.find(key);
        return found == _table.end() ? "[" + key + "]" : found->second;
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

private:
    std::map<std::string, std::string> _table;
};

// A headless engine with tweens on linear eases and a silent audio device; the scene's audio controller is
// configured but not initialised until a test says so.
class WindowScene : public AudioScene {
protected:
    WindowScene() {
        engine->AddSystem(std::make_unique<engine::TweenSystem>()).SetDefaultEase(engine::Ease::LINEAR);
        auto& app = engine->CreateObject("App");
        audioController = &app.AddComponent<AudioController>();
        soundPlayer = &engine->CreateObject("SoundPlayer").AddComponent<AudioSoundPlayer>();
        auto& loops = engine->CreateObject("LoopPlayer").AddComponent<AudioSoundPlayer>();
        auto& music = engine->CreateObject("MusicPlayer").AddComponent<AudioSoundPlayer>();
        audioController->Configure(
            std::make_shared<AudioSettingsSO>("AudioSettings", "Sounds", "Music", SOUND_SOURCES, 2),
            *soundPlayer, loops, music);
        locator->Add<businesslogic::IPlayerProfileService>(std::make_shared<FakeProfileService>(true, true));
    }

    void InitAudio() { audioController->Init(locator, nullptr); }

    // Effects playing now: sources of the effects player that are taken (none before the audio starts).
    int EffectsPlaying() const {
        return soundPlayer->SourceCount() - static_cast<int>(soundPlayer->ReadySoundSourceIndexes().size());
    }

    std::shared_ptr<AudioSoundSO> Sound(const std::string& name, double seconds = 1.0) {
        return std::make_shared<AudioSoundSO>(name, std::vector{Clip(seconds, name)},
                                              util::FloatRange(1.0f, 1.0f), util::FloatRange(1.0f, 1.0f));
    }

    // Frames covering the seconds, plus one: a tween made in a frame moves from the next.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5) + 1); }

    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine->CreateObject(name, &parent.transform());
    }

    static constexpr int SOUND_SOURCES = 4;
    AudioController* audioController = nullptr;
    AudioSoundPlayer* soundPlayer = nullptr;
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<TableTexts> texts = std::make_shared<TableTexts>(std::map<std::string, std::string>{
        {"warning.general.title", "Oops!"},
        {"warning.nogold.message", "You don't have enough gold for this yet."},
        {"warning.nogold.button", "OK"},
        {"warning.restore-gold.title", "Free gold"},
        {"warning.restore-gold.message", "Watch a short ad for gold."},
        {"warning.restore-gold.button", "Watch"},
        {"warning.recipe.lockedby.message", "Cook {0} first."},
        {"recipe.1.title", "Lemonade"}});
};

} // namespace ov::main::test
