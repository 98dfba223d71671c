#pragma once

#include "adapter/garden/IGardenViewFactory.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace ov::main {

class GardenView;

// The garden view of the scene and its slot markers: slot identifier i is the i-th marker.
class GardenViewFactory : public engine::Component, public adapter::IGardenViewFactory {
public:
    GardenView* gardenView = nullptr;
    std::vector<engine::Transform*> bushPositions;

    data::OrderedMap<int, data::OVVector3> GetBushPositions() const override;
    // The garden view is part of the scene: the callback runs at once.
    void CreateAsync(std::shared_ptr<data::IGardenEntity> data,
                     common::Action<std::shared_ptr<adapter::IGardenView>> onViewCreated) override;
};

} // namespace ov::main
