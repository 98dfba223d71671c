#pragma once

#include "main/audio/AudioSettingsSO.h"
#include "main/audio/AudioSoundSO.h"
#include "main/content/ContentLoader.h"
#include "main/content/ContentReport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Engine;
} // namespace engine

namespace ov::main {

// The sound assets and the audio settings, clips loaded.
struct AudioContent {
    std::vector<std::shared_ptr<AudioSoundSO>> sounds;
    std::shared_ptr<AudioSettingsSO> settings;

    // Null when no sound has that name.
    std::shared_ptr<AudioSoundSO> FindSound(const std::string& name) const;
};

// Reads audio/sounds.json (a "sounds" list of assets with "clips", "volume" and "pitch") and
// audio/audio_settings.json from the content folder, with the same rules as the other content: every
// problem is reported with its file and field. Clip keys are asset keys such as "sounds/ripe_pick_0.wav".
class AudioContentLoader {
public:
    using FileSource = ContentLoader::FileSource;
    // The clip of an asset key; null when there is none.
    using ClipSource = std::function<std::shared_ptr<const engine::AudioClip>(const std::string& key)>;

    static constexpr const char* SOUNDS_FILE = "audio/sounds.json";
    static constexpr const char* AUDIO_SETTINGS_FILE = "audio/audio_settings.json";

    // WAV files looked up under each root in turn (the asset folder, then the generated assets).
    static ClipSource SearchRoots(std::vector<std::filesystem::path> roots);

    // The game's loader: content from the engine's asset folder, clips from there and then from the
    // build's generated assets.
    static AudioContentLoader ForEngine(engine::Engine& engine);

    AudioContentLoader(FileSource files, ClipSource clips);

    // Builds what it can and adds every problem to the report.
    AudioContent Load(ContentReport& report);
    // Throws ContentError listing every problem.
    AudioContent Load();

private:
    void LoadSounds(ContentReport& report, AudioContent& content);
    void LoadSettings(ContentReport& report, AudioContent& content);

    FileSource _files;
    ClipSource _clips;
};

} // namespace ov::main
