#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/garden/IGardenView.h"
#include "data/entity/IGardenEntity.h"
#include "data/structure/OVVector3.h"
#include "data/structure/OrderedMap.h"

namespace ov::adapter {

// The garden's view and its slot table; the view is part of the scene and handed out at once.
class IGardenViewFactory : public virtual IViewFactory<IGardenView, data::IGardenEntity> {
public:
    // Slot identifier i is the i-th slot marker; its value is the marker's world position now.
    virtual data::OrderedMap<int, data::OVVector3> GetBushPositions() const = 0;
};

} // namespace ov::adapter
