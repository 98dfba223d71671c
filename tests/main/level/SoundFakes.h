/*
 * Test doubles for the audio interfaces: a sound that carries just a name and a neutral range, and
 * a service that stores what it is asked to play. A test passes the service to the code under
 * test, then reads back the sounds in call order. No call starts real playback or invokes a
 * completion action, so code that waits for a sound to finish will not advance with this service.
 */
#pragma once

#include "audio/IAudioService.h"
#include "audio/IAudioSound.h"
#include "util/floatrange/FloatRange.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main::test {

class NamedSound : public audio::IAudioSound {
public:
    explicit NamedSound(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    util::FloatRange& Volume() override { return _range; }
    // Volume and pitch return the same range object, so changing one through its reference changes
    // the other.
    util::FloatRange& Pitch() override { return _range; }

private:
    std::string _name;
    util::FloatRange _range{1.0f, 1.0f};
};

// Records the effects played and how many went out as UI sounds; loops and music are not recorded.
class RecordingAudioService : public audio::IAudioService {
public:
    std::shared_ptr<audio::IAudioVolumeSettings> Volume() override { return nullptr; }
    void SetVolume(std::shared_ptr<audio::IAudioVolumeSettings>) override {}
    void PlaySound(std::shared_ptr<audio::IAudioSound> sound, common::Action<bool>, bool isUISound) override {
        played.push_back(sound);
        uiSounds += isUISound ? 1 : 0;
    }
    // This overload adds to the played list but leaves the UI count alone, whatever its last flag
    // says.
    void PlaySound(std::shared_ptr<audio::IAudioSound> sound, float, common::Action<bool>, bool) override {
        played.push_back(sound);
    }
    // No loop is started, so every request gets the same -1 and StopLoopSound has nothing to look
    // up.
    int PlayLoopSound(std::shared_ptr<audio::IAudioSound>, bool, common::Action<bool>, bool) override {
        return -1;
    }
    void StopLoopSound(int) override {}
    void StopSounds() override {}
    void PlayMusic(std::shared_ptr<audio::IAudioSound>) override {}
    void StopMusic() override {}
    void SuspendMusic() override {}
    void ResumeMusic() override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> names;
        // Each entry is dereferenced, so a test must not have played a null sound before asking
        // for the names.
        for (const auto& sound : played) {
            names.push_back(sound->Name());
        }
        return names;
    }

    std::vector<std::shared_ptr<audio::IAudioSound>> played;
    int uiSounds = 0;
};

} // namespace ov::main::test
