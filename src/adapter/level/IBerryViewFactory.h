#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/level/IBerryView.h"
#include "data/entity/IBerryEntity.h"
#include "data/entity/IBerryStateEntity.h"
#include "data/entity/IHaveIcon.h"

#include <memory>

namespace ov::adapter {

class IBerryViewFactory : public virtual IViewFactory<IBerryView, data::IBerryEntity> {
public:
    // Takes a berry view back once its berry is gone.
    virtual void ReleaseView(std::shared_ptr<IBerryView> view) = 0;
    // Plays the pick effect of the state where the berry view stands.
    virtual void SpawnFX(std::shared_ptr<IBerryView> berryView,
                         std::shared_ptr<data::IBerryStateEntity> berryState) = 0;
    // The berry's storage icon, shown by the level's counter.
    virtual std::shared_ptr<data::IHaveIcon> GetCoreIcon(std::shared_ptr<data::IBerryEntity> berryEntity) = 0;
};

} // namespace ov::adapter
