#pragma once

#include "main/garden/GardenViewSettings.h"

#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace ov::main {

class GardenView;

// Builds the garden's ground as the scene shows it: the lawn with its stripes, the paths between the beds,
// the hedge border with flowers, and a soil bed with a stone rim on every slot, so empty slots show.
class GardenLook {
public:
    struct Built {
        GardenView* view = nullptr;
        // Slot identifier i is bushPositions[i].
        std::vector<engine::Transform*> bushPositions;
    };

    static Built Build(engine::Engine& engine, const GardenViewSettings& settings);
};

} // namespace ov::main
