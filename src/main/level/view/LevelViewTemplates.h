#pragma once

#include "audio/IAudioSound.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/LevelMeshes.h"
#include "main/level/view/LevelViewSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetLoader;
class Engine;
class Mesh;
class GameObject;
} // namespace engine

namespace ov::main {

struct GameContent;

// One berry template's geometry, built once and shared by every berry of that template.
struct BerryLookMeshes {
    std::shared_ptr<engine::Mesh> flower;
    RipeBerryMeshes ripe;
    std::shared_ptr<engine::Mesh> rotten;
    std::shared_ptr<engine::Mesh> glint;
    // The ripe berry's outline ring and where its middle sits on the look.
    std::shared_ptr<engine::Mesh> outline;
    glm::vec3 outlineCentre{0.0f};
};

// The level's view templates as builder functions registered by key with the asset loader: a berry per
// berry asset, the bushes, their foliage parts, the pick effects and the ground.
class LevelViewTemplates {
public:
    // Finds a sound asset by name; null when there is none.
    using SoundLookup = std::function<std::shared_ptr<audio::IAudioSound>(const std::string& name)>;

    // A berry template gets one look per state of the chain of the berry asset that references its key.
    static void Register(engine::AssetLoader& loader, const LevelViewSettings& settings,
                         const GameContent& content, SoundLookup sounds);

    // The looks of every state of the chain starting at initialState, each state once.
    static std::vector<std::shared_ptr<data::IBerryStateEntity>>
    StateChain(const std::shared_ptr<data::IBerryStateEntity>& initialState);

    static BerryLookMeshes MakeBerryMeshes(const BerryShapeSettings& shape, const BerryLookSettings& look);
    // The part's geometry by its kind.
    static std::shared_ptr<engine::Mesh> MakePartMesh(const BushPartSettings& part);

    static engine::GameObject& BuildBerry(engine::Engine& engine, const LevelViewSettings& settings,
                                          const BerryLookSettings& look,
                                          const std::vector<std::shared_ptr<data::IBerryStateEntity>>& states,
                                          const SoundLookup& sounds);
    static engine::GameObject& BuildBerry(engine::Engine& engine, const LevelViewSettings& settings,
                                          const BerryLookSettings& look, const BerryLookMeshes& meshes,
                                          const std::vector<std::shared_ptr<data::IBerryStateEntity>>& states,
                                          const SoundLookup& sounds);
    // Foliage is tagged "BushGreens" with a collider on the foliage layer, so berries sit on it; a branch
    // carries neither.
    static engine::GameObject& BuildBushPart(engine::Engine& engine, const LevelViewSettings& settings,
                                             const BushPartSettings& part,
                                             const std::shared_ptr<engine::Mesh>& mesh);
    static engine::GameObject& BuildBush(engine::Engine& engine, const LevelViewSettings& settings,
                                         const BushViewSettings& bush);
    static engine::GameObject& BuildEffect(engine::Engine& engine, const EffectSettings& effect);
    static engine::GameObject& BuildGround(engine::Engine& engine, const GroundSettings& ground);
};

} // namespace ov::main
