/*
 * Turns the sound list and the audio settings from JSON into AudioSoundSO and AudioSettingsSO
 * objects with their clips loaded. JSON fields first go through a static field table into a plain
 * struct, and a final object is made only when reading that asset added no problem to the shared
 * report. A bad asset is therefore left out while the rest are still read, so one run collects the
 * problems of both files. Text files and clips come through two injected functions, which
 * ForEngine binds to the engine's folders.
 */
#include "main/audio/AudioContentLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "main/content/FieldTable.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace ov::main {

namespace {

using Json = nlohmann::json;

// {"min": a, "max": b} with a <= b, both within [low, high].
std::function<std::optional<util::FloatRange>(JsonFields&, const std::string&)> Range(float low, float high) {
    // Returns a reader that holds its limits by value, so it stays valid inside the static table
    // that keeps it.
    return [low, high](JsonFields& fields, const std::string& name) -> std::optional<util::FloatRange> {
        const Json* value = fields.Get(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        const auto min = value->is_object() ? value->find("min") : value->end();
        const auto max = value->is_object() ? value->find("max") : value->end();
        // The size test rejects extra keys: {"min": 0.5, "max": 1, "step": 0.1} fails although
        // both ends are present. The object test comes first because the lookups are meaningless
        // for other JSON types.
        if (!value->is_object() || value->size() != 2 || min == value->end() || max == value->end() ||
            !min->is_number() || !max->is_number()) {
            fields.Problem(name, "must be {\"min\": number, \"max\": number}");
            return std::nullopt;
        }
        const float lo = min->get<float>();
        const float hi = max->get<float>();
        // Both limits are inclusive and min may equal max. With limits 0 and 1, {"min": 1, "max":
        // 1} passes, while {"min": 0.8, "max": 0.5} fails on the order. The comparison uses float,
        // so a 0.01 in the content equals the limit 0.01f.
        if (!(lo <= hi && lo >= low && hi <= high)) {
            fields.Problem(name,
                           "must have min <= max within " + Json(low).dump() + " .. " + Json(high).dump());
            return std::nullopt;
        }
        return util::FloatRange(lo, hi);
    };
}

// A sound as the content writes it: clip keys, loaded by the loader.
struct SoundFields {
    std::vector<std::string> clips;
    // Optional only until the table has filled it; LoadSounds dereferences it once the asset has
    // proved free of problems.
    std::optional<util::FloatRange> volume;
    std::optional<util::FloatRange> pitch;
};

// Stops at the first bad entry and returns no keys at all, so the indexes in the result match
// those in the JSON list. An empty list is accepted and gives an empty vector.
std::optional<std::vector<std::string>> ReadClipKeys(JsonFields& fields, const std::string& name) {
    const Json* list = fields.Get(name);
    if (list == nullptr) {
        return std::nullopt;
    }
    if (!list->is_array()) {
        fields.Problem(name, "must be a list of clip keys");
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (std::size_t c = 0; c < list->size(); ++c) {
        if (!(*list)[c].is_string() || (*list)[c].get<std::string>().empty()) {
            fields.Problem(name + "[" + std::to_string(c) + "]", "must be a clip key");
            return std::nullopt;
        }
        keys.push_back((*list)[c].get<std::string>());
    }
    return keys;
}

// Adapts a reader to a member that is itself optional. The outer optional says whether reading
// succeeded, the inner one is the value to store. Returning the inner optional directly would wrap
// an empty one in a filled outer one, and a failed read would look like a success.
template <typename V>
std::function<std::optional<std::optional<V>>(JsonFields&, const std::string&)>
Present(std::function<std::optional<V>(JsonFields&, const std::string&)> read) {
    return [read](JsonFields& fields, const std::string& name) -> std::optional<std::optional<V>> {
        std::optional<V> value = read(fields, name);
        return value.has_value() ? std::optional<std::optional<V>>(std::move(value)) : std::nullopt;
    };
}

// Built on the first call and shared by every sound after that; the table holds no data of a
// particular sound.
const FieldTable<SoundFields>& SoundTable() {
    static const FieldTable<SoundFields> table =
        FieldTable<SoundFields>()
            .Value<std::vector<std::string>>("clips", &SoundFields::clips, ReadClipKeys)
            .Value<std::optional<util::FloatRange>>("volume", &SoundFields::volume,
                                                    Present(Range(0.0f, 1.0f)))
            .Value<std::optional<util::FloatRange>>("pitch", &SoundFields::pitch,
                                                    Present(Range(0.01f, 4.0f)));
    return table;
}

// Accepts 1 and 1024 themselves. 0 is out of range, and 8.0 is rejected too because JSON parses it
// as a floating-point number.
std::optional<int> SourceLimit(JsonFields& fields, const std::string& name) {
    const Json* value = fields.Get(name);
    if (value != nullptr && (!value->is_number_integer() || value->get<std::int64_t>() < 1 ||
                             value->get<std::int64_t>() > 1024)) {
        fields.Problem(name, "must be a whole number from 1 to 1024");
        return std::nullopt;
    }
    return value != nullptr ? std::optional(value->get<int>()) : std::nullopt;
}

struct SettingsFields {
    std::string soundsMixerGroup;
    std::string musicMixerGroup;
    int soundsLimit = 0;
    int loopSoundsLimit = 0;
};

const FieldTable<SettingsFields>& SettingsTable() {
    static const FieldTable<SettingsFields> table =
        FieldTable<SettingsFields>()
            .Text("soundsMixerGroup", &SettingsFields::soundsMixerGroup, true)
            .Text("musicMixerGroup", &SettingsFields::musicMixerGroup, true)
            .Value<int>("soundsLimit", &SettingsFields::soundsLimit, SourceLimit)
            .Value<int>("loopSoundsLimit", &SettingsFields::loopSoundsLimit, SourceLimit)
            .Check([](const SettingsFields& settings, JsonFields& fields) {
                // Two empty names would also compare equal, so the clash is checked only when a
                // name is there.
                if (!settings.soundsMixerGroup.empty() &&
                    settings.soundsMixerGroup == settings.musicMixerGroup) {
                    fields.Problem("musicMixerGroup",
                                   "must differ from soundsMixerGroup, or muting one mutes both");
                }
            });
    return table;
}

} // namespace

// Linear search; LoadSounds admits each name once, so content it built has at most one match.
std::shared_ptr<AudioSoundSO> AudioContent::FindSound(const std::string& name) const {
    for (const auto& sound : sounds) {
        if (sound->Name() == name) {
            return sound;
        }
    }
    return nullptr;
}

AudioContentLoader::ClipSource AudioContentLoader::SearchRoots(std::vector<std::filesystem::path> roots) {
    return [roots = std::move(roots)](const std::string& key) -> std::shared_ptr<const engine::AudioClip> {
        const std::filesystem::path relative(key);
        // Joining a root with an absolute path, or with one naming another drive, can discard the
        // root, so such keys are refused before the join.
        if (key.empty() || relative.is_absolute() || relative.has_root_name()) {
            return nullptr;
        }
        for (const auto& part : relative) {
            // Refuses any ".." part, even in "a/../b.wav" which would stay inside the root.
            if (part == "..") {
                return nullptr;
            }
        }
        for (const auto& root : roots) {
            std::error_code error;
            // The error_code overload turns a file system error into "not found here" instead of
            // an exception. The first root holding the file decides: its load result is returned
            // and later roots are not tried.
            if (std::filesystem::is_regular_file(root / relative, error)) {
                return engine::AudioClip::LoadWav((root / relative).string());
            }
        }
        return nullptr;
    };
}

AudioContentLoader AudioContentLoader::ForEngine(engine::Engine& engine) {
    const std::filesystem::path root = engine.assets().Root();
    ClipSource clips = SearchRoots({root, ORVANTA_GENERATED_ASSETS_DIR});
    auto* audio = engine.GetSystem<engine::AudioSystem>();
    if (audio != nullptr && audio->Device().IsSilent()) {
        // Every clip is still read, so a broken one is reported as on a device that plays it.
        clips = [read =
                     std::move(clips)](const std::string& key) -> std::shared_ptr<const engine::AudioClip> {
            auto clip = read(key);
            return clip ? engine::AudioClip::WithoutSamples(*clip) : nullptr;
        };
    }
    return AudioContentLoader(ContentLoader::DirectorySource(root / "content"), std::move(clips));
}

AudioContentLoader::AudioContentLoader(FileSource files, ClipSource clips)
    : _files(std::move(files)), _clips(std::move(clips)) {}

// All or nothing: a single problem discards the content already built.
AudioContent AudioContentLoader::Load() {
    ContentReport report;
    AudioContent content = Load(report);
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return content;
}

AudioContent AudioContentLoader::Load(ContentReport& report) {
    AudioContent content;
    LoadSounds(report, content);
    LoadSettings(report, content);
    return content;
}

void AudioContentLoader::LoadSounds(ContentReport& report, AudioContent& content) {
    std::set<std::string> names;
    for (const Json& object : ReadAssetList(_files, report, SOUNDS_FILE, "sounds")) {
        const std::string assetName = object.at("name").get<std::string>();
        // The name is recorded before the sound is checked, so a second use is reported even when
        // the first sound was itself rejected.
        if (!names.insert(assetName).second) {
            report.Add(SOUNDS_FILE, assetName, "the asset name is already used by another sound");
            continue;
        }
        // The report is shared with other assets, so the count before reading is the baseline that
        // tells whether this sound added a problem.
        const std::size_t problems = report.Problems().size();
        JsonFields fields(report, SOUNDS_FILE, assetName, object);
        FieldReader reader{fields};
        SoundFields sound;
        SoundTable().ReadInto(sound, reader);
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (std::size_t c = 0; c < sound.clips.size(); ++c) {
            if (auto clip = _clips(sound.clips[c])) {
                clips.push_back(std::move(clip));
            } else {
                // Uses the same index form as ReadClipKeys, and the loop goes on so that each
                // missing clip of the sound is named.
                fields.Problem("clips[" + std::to_string(c) + "]",
                               "no readable clip \"" + sound.clips[c] + "\"");
            }
        }
        // An unchanged count means every clip was found, so clips has the order and length of the
        // key list.
        if (report.Problems().size() == problems) {
            content.sounds.push_back(
                std::make_shared<AudioSoundSO>(assetName, std::move(clips), *sound.volume, *sound.pitch));
        }
    }
}

void AudioContentLoader::LoadSettings(ContentReport& report, AudioContent& content) {
    // Without a document the settings pointer stays null, as it does when a field below is
    // rejected.
    const std::optional<Json> document = ReadSingleAsset(_files, report, AUDIO_SETTINGS_FILE);
    if (!document.has_value()) {
        return;
    }
    const std::size_t problems = report.Problems().size();
    const std::string name = document->at("name").get<std::string>();
    JsonFields fields(report, AUDIO_SETTINGS_FILE, name, *document);
    FieldReader reader{fields};
    SettingsFields settings;
    SettingsTable().ReadInto(settings, reader);
    if (report.Problems().size() == problems) {
        content.settings =
            std::make_shared<AudioSettingsSO>(name, settings.soundsMixerGroup, settings.musicMixerGroup,
                                              settings.soundsLimit, settings.loopSoundsLimit);
    }
}

} // namespace ov::main
