#pragma once

#include "data/enums/BerryStateType.h"
#include "main/content/ContentReport.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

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
    // Degrees per second a released berry turns over while it drops.
    float tumbleSpeed = 540.0f;
    // How far every look sits out from its place on the foliage along the berry's up axis (the surface
    // normal), so it stands proud of the leaves instead of sinking into them.
    float proudOffset = 0.0f;
    // World units a ripe berry shows through foliage in front of it (its depth brought towards the camera).
    float ripeDepthPull = 0.0f;
    // A ripe berry's outline, a light ring round it that shows through this much foliage (0: no outline),
    // and its width as a share of the berry's radius.
    float ripeOutlinePull = 0.0f;
    float ripeOutlineWidth = 0.3f;
};

// The ripe berry's form; each builds its own geometry (LevelMeshes).
enum class BerryShape {
    ROUND,     // a slightly flattened ball with a star-shaped crown (blueberry)
    OVAL,      // an upright egg with a small dark tip (cranberry)
    PAIR,      // two balls on stems joined at the top (cherry)
    DRUPELETS, // a dome of little beads (raspberry, blackberry)
    CONE,      // a heart-shaped cone with seeds under a leafy calyx (strawberry)
    SPRIG,     // small oval berries crowded on a twig (sea buckthorn)
    CLUSTER,   // round berries hanging from one stalk (blackcurrant)
};

// Open flowers have flat petals; bells hang like little urns (blueberry, cranberry).
enum class FlowerShape { OPEN, BELL };

// One berry's look: its shapes, size and colours.
struct BerryLookSettings {
    std::string key;
    BerryShape shape = BerryShape::ROUND;
    FlowerShape flower = FlowerShape::OPEN;
    // Multiplies the shared ripe and rotten radii.
    float size = 1.0f;
    // Drupelet domes and cones grow this much longer than wide.
    float stretch = 1.0f;
    glm::vec4 berry{1.0f};
    glm::vec4 overripe{1.0f};
    glm::vec4 rotten{1.0f};
    glm::vec4 petal{1.0f};
    glm::vec4 flowerCenter{1.0f};
    glm::vec4 crown{1.0f};
    // Seeds, tips and speckles; the crown colour when not given.
    glm::vec4 accent{1.0f};
};

enum class BushPartKind {
    // A bumpy leaf cluster with single leaves on its skin; berries sit on it.
    LEAVES,
    // A tapering woody stick with a few twigs, from the point upwards; berries never sit on it.
    BRANCH,
};

struct BushPartSettings {
    std::string key;
    BushPartKind kind = BushPartKind::LEAVES;
    // Leaves: the cluster's radius. Branch: its thickness at the foot.
    float radius = 0.7f;
    int lumps = 6;
    std::uint32_t seed = 1;
    int subdivisions = 3;
    // Per-axis stretch of a leaf cluster (narrow silvery sprays, flat mats).
    glm::vec3 stretch{1.0f};
    glm::vec4 color{1.0f};
    // Single leaves laid on a cluster's skin, in their own colour (the cluster's when not given).
    int leafCount = 0;
    float leafSize = 0.16f;
    glm::vec4 leafColor{1.0f};
    // Branch length and twig count.
    float length = 1.0f;
    int twigs = 0;
};

struct AttachmentPointSettings {
    glm::vec3 position{0.0f};
    // Part keys this point chooses from; the bush's variants when empty.
    std::vector<std::string> variants;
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
    // How much a particle grows (above 1, a puff) or shrinks over its life.
    float endSize = 0.5f;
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

    // The fields of the file, each described once; reading reports each bad one under its path.
    static const FieldTable<LevelViewSettings>& Fields();

    // What reads; every problem goes to the report with the file and the field.
    static LevelViewSettings Parse(const std::string& text, const std::string& fileName,
                                   ContentReport& report);
    // Throws ContentError naming the file and the field of every missing or malformed value.
    static LevelViewSettings Parse(const std::string& text, const std::string& fileName);
    // Reads "<asset root>/content/level/level_views.json".
    static LevelViewSettings Load(const std::string& assetRoot);

    const BushLayoutSettings* FindLayout(const std::string& name) const;
    const BushViewSettings* FindBush(const std::string& key) const;
    const BushPartSettings* FindPart(const std::string& key) const;
};

} // namespace ov::main
