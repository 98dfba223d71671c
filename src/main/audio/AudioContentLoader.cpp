#include "main/audio/AudioContentLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "main/content/JsonFields.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace ov::main {

namespace {

using Json = nlohmann::json;

// A text that must not be empty.
std::optional<std::string> NonEmptyText(JsonFields& fields, const std::string& name) {
    const Json* value = fields.Get(name);
    if (value != nullptr && (!value->is_string() || value->get<std::string>().empty())) {
        fields.Problem(name, "must be a non-empty text");
        return std::nullopt;
    }
    return value != nullptr ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<int> PositiveInt(JsonFields& fields, const std::string& name) {
    const Json* value = fields.Get(name);
    if (value != nullptr && (!value->is_number_integer() || value->get<std::int64_t>() < 1 ||
                             value->get<std::int64_t>() > 1024)) {
        fields.Problem(name, "must be a whole number from 1 to 1024");
        return std::nullopt;
    }
    return value != nullptr ? std::optional(value->get<int>()) : std::nullopt;
}

// {"min": a, "max": b} with a <= b, both within [low, high].
std::optional<util::FloatRange> Range(JsonFields& fields, const std::string& name, float low, float high) {
    const Json* value = fields.Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    const auto min = value->is_object() ? value->find("min") : value->end();
    const auto max = value->is_object() ? value->find("max") : value->end();
    if (!value->is_object() || value->size() != 2 || min == value->end() || max == value->end() ||
        !min->is_number() || !max->is_number()) {
        fields.Problem(name, "must be {\"min\": number, \"max\": number}");
        return std::nullopt;
    }
    const float lo = min->get<float>();
    const float hi = max->get<float>();
    if (lo > hi || lo < low || hi > high) {
        fields.Problem(name, "must have min <= max within " + Json(low).dump() + " .. " + Json(high).dump());
        return std::nullopt;
    }
    return util::FloatRange(lo, hi);
}

} // namespace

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
        if (key.empty() || relative.is_absolute() || relative.has_root_name()) {
            return nullptr;
        }
        for (const auto& part : relative) {
            if (part == "..") {
                return nullptr;
            }
        }
        for (const auto& root : roots) {
            std::error_code error;
            if (std::filesystem::is_regular_file(root / relative, error)) {
                return engine::AudioClip::LoadWav((root / relative).string());
            }
        }
        return nullptr;
    };
}

AudioContentLoader AudioContentLoader::ForEngine(engine::Engine& engine) {
    const std::filesystem::path root = engine.assets().Root();
    return AudioContentLoader(ContentLoader::DirectorySource(root / "content"),
                              SearchRoots({root, ORVANTA_GENERATED_ASSETS_DIR}));
}

AudioContentLoader::AudioContentLoader(FileSource files, ClipSource clips)
    : _files(std::move(files)), _clips(std::move(clips)) {}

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
        if (!names.insert(assetName).second) {
            report.Add(SOUNDS_FILE, assetName, "the asset name is already used by another sound");
            continue;
        }
        JsonFields fields(report, SOUNDS_FILE, assetName, object);
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        bool clipsOk = true;
        if (const Json* clipList = fields.Get("clips"); clipList == nullptr || !clipList->is_array()) {
            if (clipList != nullptr) {
                fields.Problem("clips", "must be a list of clip keys");
            }
            clipsOk = false;
        } else {
            for (std::size_t c = 0; c < clipList->size(); ++c) {
                const Json& clipKey = (*clipList)[c];
                const std::string field = "clips[" + std::to_string(c) + "]";
                if (!clipKey.is_string()) {
                    fields.Problem(field, "must be a clip key");
                    clipsOk = false;
                    continue;
                }
                auto clip = _clips(clipKey.get<std::string>());
                if (!clip) {
                    fields.Problem(field, "no readable clip \"" + clipKey.get<std::string>() + "\"");
                    clipsOk = false;
                    continue;
                }
                clips.push_back(std::move(clip));
            }
        }
        const auto volume = Range(fields, "volume", 0.0f, 1.0f);
        const auto pitch = Range(fields, "pitch", 0.01f, 4.0f);
        fields.ReportUnknown();
        if (clipsOk && volume.has_value() && pitch.has_value()) {
            content.sounds.push_back(
                std::make_shared<AudioSoundSO>(assetName, std::move(clips), *volume, *pitch));
        }
    }
}

void AudioContentLoader::LoadSettings(ContentReport& report, AudioContent& content) {
    const std::optional<Json> document = ReadSingleAsset(_files, report, AUDIO_SETTINGS_FILE);
    if (!document.has_value()) {
        return;
    }
    const std::string name = document->at("name").get<std::string>();
    JsonFields fields(report, AUDIO_SETTINGS_FILE, name, *document);
    const auto sounds = NonEmptyText(fields, "soundsMixerGroup");
    const auto music = NonEmptyText(fields, "musicMixerGroup");
    const auto soundsLimit = PositiveInt(fields, "soundsLimit");
    const auto loopSoundsLimit = PositiveInt(fields, "loopSoundsLimit");
    fields.ReportUnknown();
    if (sounds && music && *sounds == *music) {
        fields.Problem("musicMixerGroup", "must differ from soundsMixerGroup, or muting one mutes both");
        return;
    }
    if (sounds && music && soundsLimit && loopSoundsLimit) {
        content.settings =
            std::make_shared<AudioSettingsSO>(name, *sounds, *music, *soundsLimit, *loopSoundsLimit);
    }
}

} // namespace ov::main
