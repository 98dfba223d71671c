#pragma once

#include "main/content/ContentReport.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ov::main {

// The garden scene's authored look and layout, read from content/garden/garden_view.json.
struct GardenViewSettings {
    // Relative to assets/content, as reports name it.
    static constexpr const char* FILE = "garden/garden_view.json";

    struct Ground {
        float width = 12.0f;
        float depth = 26.0f;
        glm::vec4 color{0.55f, 0.78f, 0.38f, 1.0f};
        glm::vec4 stripeColor{0.6f, 0.82f, 0.42f, 1.0f};
    };
    struct Border {
        float width = 1.0f;
        float height = 0.9f;
        glm::vec4 color{0.3f, 0.56f, 0.27f, 1.0f};
        std::vector<glm::vec4> flowerColors;
    };
    struct Path {
        float width = 1.5f;
        glm::vec4 color{0.92f, 0.82f, 0.62f, 1.0f};
        glm::vec4 stoneColor{0.85f, 0.74f, 0.55f, 1.0f};
    };
    struct Slot {
        float radius = 1.0f;
        glm::vec4 soilColor{0.55f, 0.38f, 0.25f, 1.0f};
        glm::vec4 rimColor{0.93f, 0.9f, 0.84f, 1.0f};
    };
    // A bush kind's garden look, under the bush asset's garden template key.
    struct BushLook {
        std::string key;
        glm::vec4 foliage{0.56f, 0.84f, 0.62f, 1.0f};
        glm::vec4 trunk{0.6f, 0.46f, 0.33f, 1.0f};
        glm::vec4 berry{0.4f, 0.5f, 0.9f, 1.0f};
        float height = 1.6f;
        float width = 1.6f;
    };
    struct CameraRig {
        float height = 11.0f;
        // Degrees below the horizon.
        float pitch = 52.0f;
        float fieldOfView = 60.0f;
        // Ground points (x, z) of the camera's position: where it starts and the box it stays in.
        glm::vec2 start{0.0f};
        glm::vec2 boundsMin{0.0f};
        glm::vec2 boundsMax{0.0f};
        glm::vec4 sky{0.8f, 0.92f, 0.98f, 1.0f};
    };

    Ground ground;
    Border border;
    Path path;
    Slot slot;
    // Slot identifier i stands at slots[i] (x, z).
    std::vector<glm::vec2> slots;
    std::vector<BushLook> bushLooks;
    // The box a tap on a planted bush hits.
    glm::vec3 bushTapSize{2.0f};
    CameraRig camera;

    // Every problem goes into the report, named by its field; a broken value keeps its default.
    static GardenViewSettings Parse(const std::string& text, ContentReport& report);
    // Throws ContentError when the file is missing or has a problem.
    static GardenViewSettings Load(const std::string& assetRoot);
};

} // namespace ov::main
