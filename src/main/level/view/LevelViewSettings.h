#pragma once

#include "data/enums/BerryStateType.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ov::main {

// The sizes shared by every berry look, in world units (the bushes are about two units across).
struct BerryShapeSettings {
    float colliderRadius = 0.22f;
    float ripeRadius = 0.15f;
    float rottenRadius = 0.1f;
    int petalCount = 5;
    float petalLength = 0.13f;
    float petalWidth = 0.08f;
    float flowerCenterRadius = 0.045f;
    // Seconds a new look takes to pop into place.
    float popDuration = 0.25f;
    float mass = 0.05f;
};

// One berry's colours.
struct BerryLookSettings {
    std::string key;
    glm::vec4 berry{1.0f};
    glm::vec4 overripe{1.0f};
    glm::vec4 rotten{1.0f};
    glm::vec4 petal{1.0f};
    glm::vec4 flowerCenter{1.0f};
    glm::vec4 crown{1.0f};
};

// A foliage part: a bumpy leaf cluster.
struct BushPartSettings {
    std::string key;
    float radius = 0.7f;
    int lumps = 6;
    std::uint32_t seed = 1;
    int subdivisions = 3;
    glm::vec4 color{1.0f};
};

struct AttachmentPointSettings {
    glm::vec3 position{0.0f};
    float scaleMin = 1.0f;
    float scaleMax = 1.0f;
    glm::vec3 rotationMin{0.0f};
    glm::vec3 rotationMax{0.0f};
};

struct BushLayoutSettings {
    std::string name;
    std::vector<AttachmentPointSettings> points;
    // The stem under the foliage.
    float trunkHeight = 0.8f;
    float trunkRadius = 0.12f;
};

struct BushViewSettings {
    std::string key;
    std::string layout;
    // Part keys every attachment point chooses from.
    std::vector<std::string> variants;
    glm::vec4 trunk{1.0f};
};

struct EffectSettings {
    std::string key;
    glm::vec4 start{1.0f};
    glm::vec4 end{1.0f};
    int count = 12;
    float speedMin = 1.0f;
    float speedMax = 2.0f;
    float lifetime = 0.6f;
    float size = 0.1f;
    float gravity = -9.81f;
};

// The floor falling berries land on, below the bush and out of the camera's view.
struct GroundSettings {
    std::string key = "core/ground";
    float depth = 6.0f;
    float size = 200.0f;
};

// The tunables of the level's view templates, read from content/level/level_views.json.
struct LevelViewSettings {
    static constexpr const char* CONTENT_KEY = "content/level/level_views.json";

    // The bush's drag rotation factor, degrees per screen width of drag.
    float rotationSpeed = 180.0f;
    int foliageLayer = 8;
    int berryLayer = 9;
    GroundSettings ground;
    BerryShapeSettings berryShape;
    // Sound asset names of the pick sound per state type.
    std::map<data::BerryStateType, std::string> stateSounds;
    std::vector<BerryLookSettings> berryViews;
    std::vector<BushPartSettings> bushParts;
    std::vector<BushLayoutSettings> bushLayouts;
    std::vector<BushViewSettings> bushViews;
    std::vector<EffectSettings> effects;

    // Throws std::runtime_error naming the file and the field of a missing or malformed value.
    static LevelViewSettings Parse(const std::string& text, const std::string& fileName);
    // Reads "<asset root>/content/level/level_views.json".
    static LevelViewSettings Load(const std::string& assetRoot);

    const BushLayoutSettings* FindLayout(const std::string& name) const;
};

} // namespace ov::main
