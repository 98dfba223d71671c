#pragma once

#include "audio/IAudioSound.h"
#include "main/garden/GardenViewSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetLoader;
class Engine;
class GameObject;
class Mesh;
} // namespace engine

namespace ov::main {

// Each bush kind's garden look, registered under its garden template key: a small bush in the kind's leaf,
// bark and berry colours, light enough that a full garden draws quickly, under a bush view that takes the
// taps on any of its parts; the bush sways, shows when it is playable and answers a tap with `tapSound`.
class GardenTemplates {
public:
    static void Register(engine::AssetLoader& loader, const GardenViewSettings& settings,
                         std::shared_ptr<audio::IAudioSound> tapSound = nullptr);

    // The trunk, the foliage lumps and the berries of the kind, in one mesh with its colours.
    static std::shared_ptr<engine::Mesh> BushMesh(const GardenViewSettings::BushLook& look);
    static engine::GameObject& BuildBush(engine::Engine& engine, const GardenViewSettings& settings,
                                         const GardenViewSettings::BushLook& look,
                                         std::shared_ptr<engine::Mesh> mesh,
                                         std::shared_ptr<audio::IAudioSound> tapSound = nullptr);
    // Where the berries of the kind's crown sit, in the bush's own space.
    static std::vector<glm::vec3> BerrySpots(const GardenViewSettings::BushLook& look);
};

} // namespace ov::main
