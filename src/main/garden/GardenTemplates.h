#pragma once

#include "main/garden/GardenViewSettings.h"

#include <string>

namespace engine {
class AssetLoader;
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

struct GameContent;

// Each bush's garden look, registered under the bush asset's garden template key: the bush's level
// template, assembled by its generator and set on the slot at garden scale, under a bush view that takes
// the taps on any of its parts.
class GardenTemplates {
public:
    static void Register(engine::AssetLoader& loader, const GardenViewSettings& settings,
                         const GameContent& content);

    // The look's root at once; the assembled bush joins it a few frames later.
    static engine::GameObject& BuildBush(engine::Engine& engine, const GardenViewSettings& settings,
                                         const std::string& name, const std::string& levelTemplateKey);
};

} // namespace ov::main
