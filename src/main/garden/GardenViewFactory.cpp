/*
 * Answers from the pointers the component holds and creates no view of its own.
 */
#include "main/garden/GardenViewFactory.h"

#include "engine/core/Transform.h"
#include "main/garden/GardenView.h"

#include <stdexcept>

namespace ov::main {

data::OrderedMap<int, data::OVVector3> GardenViewFactory::GetBushPositions() const {
    data::OrderedMap<int, data::OVVector3> slots;
    for (std::size_t i = 0; i < bushPositions.size(); ++i) {
        // Read at each call, so a marker that has moved gives its new place.
        const glm::vec3 position = bushPositions[i]->Position();
        slots.Add(static_cast<int>(i), data::OVVector3{position.x, position.y, position.z});
    }
    return slots;
}

void GardenViewFactory::CreateAsync(std::shared_ptr<data::IGardenEntity>,
                                    common::Action<std::shared_ptr<adapter::IGardenView>> onViewCreated) {
    if (gardenView == nullptr) {
        throw std::logic_error("GardenViewFactory: the scene has no garden view");
    }
    if (onViewCreated) {
        // shared_from_this joins the ownership the view already has; a new shared_ptr on the raw
        // pointer would delete it twice.
        onViewCreated(std::dynamic_pointer_cast<GardenView>(gardenView->shared_from_this()));
    }
}

} // namespace ov::main
