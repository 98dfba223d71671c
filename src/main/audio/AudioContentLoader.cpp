#include "main/audio/AudioContentLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace ov::main {

namespace {

using Json = nlohmann::json;

std::optional<Json> ReadDocument(const AudioContentLoader::FileSource& files, ContentReport& report,
                                 const std::string& file) {
    const std::optional<std::string> text = files(file);
    if (!text.has_value()) {
        report.Add(file, "", "the file is missing");
        return std::nullopt;
    }
    try {
        Json document = Json::parse(*text);
        if (!document.is_object()) {
            report.Add(file, "", "must hold one JSON object");
            return std::nullopt;
        }
        return document;
    } catch (const Json::parse_error& error) {
        report.Add(file, "", std::string("is not JSON: ") + error.what());
        return std::nullopt;
    }
}

// The fields of one asset object; problems go under "<asset>.<field>".
class Fields {
public:
    Fields(ContentReport& report, std::string file, std::string owner, const Json& object)
        : _report(report), _file(std::move(file)), _owner(std::move(owner)), _object(object) {}

    void Problem(const std::string& field, const std::string& message) {
        _report.Add(_file, _owner + "." + field, message);
    }

    const Json* Get(const std::string& name) {
        _seen.insert(name);
        const auto found = _object.find(name);
        if (found == _object.end()) {
            Problem(name, "is missing");
            return nullptr;
        }
        return &*found;
    }

    std::optional<std::string> Text(const std::string& name) {
        const Json* value = Get(name);
        if (value != nullptr && (!value->is_string() || value->get<std::string>().empty())) {
            Problem(name, "must be a non-empty text");
            return std::nullopt;
        }
        return value != nullptr ? std::optional(value->get<std::string>()) : std::nullopt;
    }

    std::optional<int> PositiveInt(const std::string& name) {
        const Json* value = Get(name);
        if (value != nullptr && (!value->is_number_integer() || value->get<std::int64_t>() < 1 ||
                                 value->get<std::int64_t>() > 1024)) {
            Problem(name, "must be a whole number from 1 to 1024");
            return std::nullopt;
        }
        return value != nullptr ? std::optional(value->get<int>()) : std::nullopt;
    }

    // {"min": a, "max": b} with a <= b, both within [low, high].
    std::optional<util::FloatRange> Range(const std::string& name, float low, float high) {
        const Json* value = Get(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        const auto min = value->is_object() ? value->find("min") : value->end();
        const auto max = value->is_object() ? value->find("max") : value->end();
        if (!value->is_object() || value->size() != 2 || min == value->end() || max == value->end() ||
            !min->is_number() || !max->is_number()) {
            Problem(name, "must be {\"min\": number, \"max\": number}");
            return std::nullopt;
        }
        const float lo = min->get<float>();
        const float hi = max->get<float>();
        if (lo > hi || lo < low || hi > high) {
            Problem(name, "must have min <= max within " + Json(low).dump() + " .. " + Json(high).dump());
            return std::nullopt;
        }
        return util::FloatRange(lo, hi);
    }

    void ReportUnknown() {
        for (const auto& [key, value] : _object.items()) {
            if (key != "name" && _seen.count(key) == 0) {
                Problem(key, "is not a field of this asset");
            }
        }
    }

private:
    ContentReport& _report;
    std::string _file;
    std::string _owner;
    const Json& _object;
    std::set<std::string> _seen;
};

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
    const std::optional<Json> document = ReadDocument(_files, report, SOUNDS_FILE);
    if (!document.has_value()) {
        return;
    }
    const auto list = document->find("sounds");
    if (list == document->end() || !list->is_array()) {
        report.Add(SOUNDS_FILE, "sounds", "must be a list of assets");
        return;
    }
    for (const auto& [key, value] : document->items()) {
        if (key != "sounds") {
            report.Add(SOUNDS_FILE, key, "is not a field of this file");
        }
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& object = (*list)[i];
        const auto name = object.is_object() ? object.find("name") : object.end();
        if (!object.is_object() || name == object.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            report.Add(SOUNDS_FILE, "sounds[" + std::to_string(i) + "]", "must be an object with a \"name\"");
            continue;
        }
        const std::string assetName = name->get<std::string>();
        if (!names.insert(assetName).second) {
            report.Add(SOUNDS_FILE, assetName, "the asset name is already used by another sound");
            continue;
        }
        Fields fields(report, SOUNDS_FILE, assetName, object);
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
        const auto volume = fields.Range("volume", 0.0f, 1.0f);
        const auto pitch = fields.Range("pitch", 0.01f, 4.0f);
        fields.ReportUnknown();
        if (clipsOk && volume.has_value() && pitch.has_value()) {
            content.sounds.push_back(
                std::make_shared<AudioSoundSO>(assetName, std::move(clips), *volume, *pitch));
        }
    }
}

void AudioContentLoader::LoadSettings(ContentReport& report, AudioContent& content) {
    const std::optional<Json> document = ReadDocument(_files, report, AUDIO_SETTINGS_FILE);
    if (!document.has_value()) {
        return;
    }
    const auto name = document->find("name");
    if (name == document->end() || !name->is_string() || name->get<std::string>().empty()) {
        report.Add(AUDIO_SETTINGS_FILE, "name", "must be the asset's name");
        return;
    }
    Fields fields(report, AUDIO_SETTINGS_FILE, name->get<std::string>(), *document);
    const auto sounds = fields.Text("soundsMixerGroup");
    const auto music = fields.Text("musicMixerGroup");
    const auto soundsLimit = fields.PositiveInt("soundsLimit");
    const auto loopSoundsLimit = fields.PositiveInt("loopSoundsLimit");
    fields.ReportUnknown();
    if (sounds && music && *sounds == *music) {
        fields.Problem("musicMixerGroup", "must differ from soundsMixerGroup, or muting one mutes both");
        return;
    }
    if (sounds && music && soundsLimit && loopSoundsLimit) {
        content.settings = std::make_shared<AudioSettingsSO>(name->get<std::string>(), *sounds, *music,
                                                             *soundsLimit, *loopSoundsLimit);
    }
}

} // namespace ov::main
