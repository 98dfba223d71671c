#include "main/level/view/LevelViewSettings.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "main/content/JsonFields.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ov::main {

namespace {

using nlohmann::json;

class Reader {
public:
    explicit Reader(std::string fileName) : _fileName(std::move(fileName)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw std::runtime_error(_fileName + ": field '" + field + "' " + problem);
    }

    const json& Field(const json& object, const std::string& name, const std::string& path) const {
        if (!object.is_object() || !object.contains(name)) {
            Fail(path + name, "is missing");
        }
        return object.at(name);
    }

    float Float(const json& object, const std::string& name, const std::string& path, float fallback,
                bool required = false) const {
        if (!object.contains(name)) {
            if (required) {
                Fail(path + name, "is missing");
            }
            return fallback;
        }
        const json& value = object.at(name);
        if (!value.is_number()) {
            Fail(path + name, "must be a number");
        }
        return value.get<float>();
    }

    int Int(const json& object, const std::string& name, const std::string& path, int fallback) const {
        if (!object.contains(name)) {
            return fallback;
        }
        const std::optional<int> number = WholeInt(object.at(name));
        if (!number.has_value()) {
            Fail(path + name, "must be a whole number");
        }
        return *number;
    }

    std::string Text(const json& object, const std::string& name, const std::string& path) const {
        const json& value = Field(object, name, path);
        if (!value.is_string() || value.get<std::string>().empty()) {
            Fail(path + name, "must be a non-empty text");
        }
        return value.get<std::string>();
    }

    // "#RRGGBB" or "#RRGGBBAA".
    glm::vec4 Color(const json& object, const std::string& name, const std::string& path) const {
        const std::string text = Text(object, name, path);
        if (text.front() != '#' || (text.size() != 7 && text.size() != 9) ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            Fail(path + name, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        glm::vec4 color{1.0f};
        for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
            color[static_cast<int>(channel)] =
                static_cast<float>(std::stoi(text.substr(1 + channel * 2, 2), nullptr, 16)) / 255.0f;
        }
        return color;
    }

    glm::vec3 Vector(const json& object, const std::string& name, const std::string& path,
                     const glm::vec3& fallback) const {
        if (!object.contains(name)) {
            return fallback;
        }
        const json& value = object.at(name);
        if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
            !value[2].is_number()) {
            Fail(path + name, "must be three numbers");
        }
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    // [min, max]
    void Range(const json& object, const std::string& name, const std::string& path, float& min,
               float& max) const {
        if (!object.contains(name)) {
            return;
        }
        const json& value = object.at(name);
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            Fail(path + name, "must be two numbers [min, max]");
        }
        min = value[0].get<float>();
        max = value[1].get<float>();
        if (min > max) {
            Fail(path + name, "must not start above its end");
        }
    }

    // An optional colour; fallback when absent.
    glm::vec4 Color(const json& object, const std::string& name, const std::string& path,
                    const glm::vec4& fallback) const {
        return object.contains(name) ? Color(object, name, path) : fallback;
    }

    // An optional enumerator written by name; fallback when absent.
    template <typename E>
    E Named(const json& object, const std::string& name, const std::string& path,
            const std::vector<std::pair<const char*, E>>& names, E fallback) const {
        if (!object.contains(name)) {
            return fallback;
        }
        const std::string text = Text(object, name, path);
        std::string known;
        for (const auto& [label, value] : names) {
            if (text == label) {
                return value;
            }
            known += (known.empty() ? "" : ", ") + std::string(label);
        }
        Fail(path + name, "must be one of " + known);
    }

    std::vector<std::string> Keys(const json& object, const std::string& name,
                                  const std::string& path) const {
        std::vector<std::string> keys;
        if (!object.contains(name)) {
            return keys;
        }
        const json& list = Array(object, name, path);
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (!list[j].is_string() || list[j].get<std::string>().empty()) {
                Fail(path + name + "[" + std::to_string(j) + "]", "must be a part key");
            }
            keys.push_back(list[j].get<std::string>());
        }
        return keys;
    }

    const json& Array(const json& object, const std::string& name, const std::string& path) const {
        const json& value = Field(object, name, path);
        if (!value.is_array()) {
            Fail(path + name, "must be a list");
        }
        return value;
    }

private:
    std::string _fileName;
};

std::string Index(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "].";
}

// Every object of the list field `name`, read in order by `read` with its field path.
template <typename T, typename Read>
std::vector<T> ReadList(const Reader& reader, const json& object, const std::string& name, Read read) {
    std::vector<T> items;
    const json& list = reader.Array(object, name, "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        items.push_back(read(list[i], Index(name, i)));
    }
    return items;
}

template <typename T>
const T* FindNamed(const std::vector<T>& items, std::string T::*field, const std::string& name) {
    for (const T& item : items) {
        if (item.*field == name) {
            return &item;
        }
    }
    return nullptr;
}

data::BerryStateType StateTypeNamed(const Reader& reader, const std::string& name, const std::string& path) {
    if (name == "FLOWER") {
        return data::BerryStateType::FLOWER;
    }
    if (name == "READY") {
        return data::BerryStateType::READY;
    }
    if (name == "ROTTEN") {
        return data::BerryStateType::ROTTEN;
    }
    reader.Fail(path + name, "is not a berry state type (FLOWER, READY, ROTTEN)");
}

const std::vector<std::pair<const char*, BerryShape>> BERRY_SHAPES{
    {"round", BerryShape::ROUND},         {"oval", BerryShape::OVAL}, {"pair", BerryShape::PAIR},
    {"drupelets", BerryShape::DRUPELETS}, {"cone", BerryShape::CONE}, {"sprig", BerryShape::SPRIG},
    {"cluster", BerryShape::CLUSTER}};
const std::vector<std::pair<const char*, FlowerShape>> FLOWER_SHAPES{{"open", FlowerShape::OPEN},
                                                                     {"bell", FlowerShape::BELL}};
const std::vector<std::pair<const char*, BushPartKind>> PART_KINDS{{"leaves", BushPartKind::LEAVES},
                                                                   {"branch", BushPartKind::BRANCH}};

// Every part key a bush names must be a part of the file, or its level never finishes assembling.
void RequireParts(const Reader& reader, const LevelViewSettings& settings,
                  const std::vector<std::string>& keys, const std::string& field) {
    for (std::size_t j = 0; j < keys.size(); ++j) {
        if (settings.FindPart(keys[j]) == nullptr) {
            reader.Fail(field + "[" + std::to_string(j) + "]",
                        "names no part of bushParts: \"" + keys[j] + "\"");
        }
    }
}

} // namespace

LevelViewSettings LevelViewSettings::Parse(const std::string& text, const std::string& fileName) {
    const Reader reader(fileName);
    json root;
    try {
        root = businesslogic::BoundedJsonParser::Parse<json>(text);
    } catch (const json::parse_error& error) {
        throw std::runtime_error(fileName + ": not valid JSON: " + error.what());
    }
    if (!root.is_object()) {
        reader.Fail("(root)", "must be an object");
    }

    LevelViewSettings settings;
    settings.rotationSpeed = reader.Float(root, "rotationSpeed", "", settings.rotationSpeed, true);
    settings.foliageLayer = reader.Int(root, "foliageLayer", "", settings.foliageLayer);
    settings.berryLayer = reader.Int(root, "berryLayer", "", settings.berryLayer);
    for (const auto& [name, layer] :
         {std::pair{"foliageLayer", settings.foliageLayer}, std::pair{"berryLayer", settings.berryLayer}}) {
        if (layer < 0 || layer > 31) {
            reader.Fail(name, "must be a layer from 0 to 31");
        }
    }

    if (root.contains("ground")) {
        const json& ground = root.at("ground");
        settings.ground.key = reader.Text(ground, "key", "ground.");
        settings.ground.depth = reader.Float(ground, "depth", "ground.", settings.ground.depth);
        settings.ground.size = reader.Float(ground, "size", "ground.", settings.ground.size);
    }

    if (root.contains("berryShape")) {
        const json& shape = root.at("berryShape");
        BerryShapeSettings& s = settings.berryShape;
        const std::string p = "berryShape.";
        s.colliderRadius = reader.Float(shape, "colliderRadius", p, s.colliderRadius);
        s.ripeRadius = reader.Float(shape, "ripeRadius", p, s.ripeRadius);
        s.rottenRadius = reader.Float(shape, "rottenRadius", p, s.rottenRadius);
        s.petalCount = reader.Int(shape, "petalCount", p, s.petalCount);
        s.petalLength = reader.Float(shape, "petalLength", p, s.petalLength);
        s.petalWidth = reader.Float(shape, "petalWidth", p, s.petalWidth);
        s.flowerCenterRadius = reader.Float(shape, "flowerCenterRadius", p, s.flowerCenterRadius);
        s.popDuration = reader.Float(shape, "popDuration", p, s.popDuration);
        s.mass = reader.Float(shape, "mass", p, s.mass);
        s.tumbleSpeed = reader.Float(shape, "tumbleSpeed", p, s.tumbleSpeed);
        if (s.mass <= 0.0f) {
            reader.Fail(p + "mass", "must be greater than 0");
        }
    }

    if (root.contains("stateSounds")) {
        const json& sounds = root.at("stateSounds");
        if (!sounds.is_object()) {
            reader.Fail("stateSounds", "must be an object of state type to sound name");
        }
        for (const auto& [type, name] : sounds.items()) {
            if (!name.is_string()) {
                reader.Fail("stateSounds." + type, "must be a sound name");
            }
            settings.stateSounds[StateTypeNamed(reader, type, "stateSounds.")] = name.get<std::string>();
        }
    }

    settings.berryViews =
        ReadList<BerryLookSettings>(reader, root, "berryViews", [&](const json& item, const std::string& p) {
            BerryLookSettings look;
            look.key = reader.Text(item, "key", p);
            look.shape = reader.Named(item, "shape", p, BERRY_SHAPES, look.shape);
            look.flower = reader.Named(item, "flower", p, FLOWER_SHAPES, look.flower);
            look.size = reader.Float(item, "size", p, look.size);
            look.stretch = reader.Float(item, "stretch", p, look.stretch);
            if (look.size <= 0.0f || look.stretch <= 0.0f) {
                reader.Fail(p + (look.size <= 0.0f ? "size" : "stretch"), "must be greater than 0");
            }
            look.berry = reader.Color(item, "berry", p);
            look.overripe = reader.Color(item, "overripe", p);
            look.rotten = reader.Color(item, "rotten", p);
            look.petal = reader.Color(item, "petal", p);
            look.flowerCenter = reader.Color(item, "flowerCenter", p);
            look.crown = reader.Color(item, "crown", p);
            look.accent = reader.Color(item, "accent", p, look.crown);
            return look;
        });

    settings.bushParts =
        ReadList<BushPartSettings>(reader, root, "bushParts", [&](const json& item, const std::string& p) {
            BushPartSettings part;
            part.key = reader.Text(item, "key", p);
            part.kind = reader.Named(item, "kind", p, PART_KINDS, part.kind);
            part.radius = reader.Float(item, "radius", p, part.radius, true);
            if (part.radius <= 0.0f) {
                reader.Fail(p + "radius", "must be greater than 0");
            }
            part.lumps = reader.Int(item, "lumps", p, part.lumps);
            part.seed = static_cast<std::uint32_t>(reader.Int(item, "seed", p, static_cast<int>(part.seed)));
            part.subdivisions = reader.Int(item, "subdivisions", p, part.subdivisions);
            part.stretch = reader.Vector(item, "stretch", p, part.stretch);
            part.color = reader.Color(item, "color", p);
            part.leafCount = reader.Int(item, "leafCount", p, part.leafCount);
            part.leafSize = reader.Float(item, "leafSize", p, part.leafSize);
            part.leafColor = reader.Color(item, "leafColor", p, part.color);
            part.length = reader.Float(item, "length", p, part.length);
            part.twigs = reader.Int(item, "twigs", p, part.twigs);
            if (part.stretch.x <= 0.0f || part.stretch.y <= 0.0f || part.stretch.z <= 0.0f) {
                reader.Fail(p + "stretch", "must be greater than 0 on every axis");
            }
            if (part.length <= 0.0f) {
                reader.Fail(p + "length", "must be greater than 0");
            }
            return part;
        });

    settings.bushLayouts = ReadList<BushLayoutSettings>(
        reader, root, "bushLayouts", [&](const json& item, const std::string& p) {
            BushLayoutSettings layout;
            layout.name = reader.Text(item, "name", p);
            layout.trunkHeight = reader.Float(item, "trunkHeight", p, layout.trunkHeight);
            layout.trunkRadius = reader.Float(item, "trunkRadius", p, layout.trunkRadius);
            const json& points = reader.Array(item, "points", p);
            for (std::size_t j = 0; j < points.size(); ++j) {
                const std::string q = Index(p + "points", j);
                AttachmentPointSettings point;
                point.position = reader.Vector(points[j], "position", q, point.position);
                point.variants = reader.Keys(points[j], "variants", q);
                RequireParts(reader, settings, point.variants, q + "variants");
                reader.Range(points[j], "scale", q, point.scaleMin, point.scaleMax);
                point.rotationMin = reader.Vector(points[j], "rotationMin", q, point.rotationMin);
                point.rotationMax = reader.Vector(points[j], "rotationMax", q, point.rotationMax);
                layout.points.push_back(point);
            }
            return layout;
        });

    settings.bushViews =
        ReadList<BushViewSettings>(reader, root, "bushViews", [&](const json& item, const std::string& p) {
            BushViewSettings bush;
            bush.key = reader.Text(item, "key", p);
            bush.layout = reader.Text(item, "layout", p);
            if (settings.FindLayout(bush.layout) == nullptr) {
                reader.Fail(p + "layout", "names no layout of bushLayouts: \"" + bush.layout + "\"");
            }
            const json& variants = reader.Array(item, "variants", p);
            for (std::size_t j = 0; j < variants.size(); ++j) {
                if (!variants[j].is_string()) {
                    reader.Fail(p + "variants[" + std::to_string(j) + "]", "must be a part key");
                }
                bush.variants.push_back(variants[j].get<std::string>());
            }
            if (bush.variants.empty()) {
                reader.Fail(p + "variants", "must name at least one part");
            }
            RequireParts(reader, settings, bush.variants, p + "variants");
            bush.trunk = reader.Color(item, "trunk", p);
            return bush;
        });

    settings.effects =
        ReadList<EffectSettings>(reader, root, "effects", [&](const json& item, const std::string& p) {
            EffectSettings effect;
            effect.key = reader.Text(item, "key", p);
            effect.start = reader.Color(item, "start", p);
            effect.end = reader.Color(item, "end", p);
            effect.endSize = reader.Float(item, "endSize", p, effect.endSize);
            effect.count = reader.Int(item, "count", p, effect.count);
            reader.Range(item, "speed", p, effect.speedMin, effect.speedMax);
            effect.lifetime = reader.Float(item, "lifetime", p, effect.lifetime);
            effect.size = reader.Float(item, "size", p, effect.size);
            effect.gravity = reader.Float(item, "gravity", p, effect.gravity);
            return effect;
        });
    return settings;
}

LevelViewSettings LevelViewSettings::Load(const std::string& assetRoot) {
    const std::string path = assetRoot + "/" + CONTENT_KEY;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

const BushViewSettings* LevelViewSettings::FindBush(const std::string& key) const {
    return FindNamed(bushViews, &BushViewSettings::key, key);
}

const BushPartSettings* LevelViewSettings::FindPart(const std::string& key) const {
    return FindNamed(bushParts, &BushPartSettings::key, key);
}

const BushLayoutSettings* LevelViewSettings::FindLayout(const std::string& name) const {
    return FindNamed(bushLayouts, &BushLayoutSettings::name, name);
}

} // namespace ov::main
