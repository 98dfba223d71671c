#pragma once

#include "adapter/timer/ITimerModel.h"
#include "common/event/IEvent.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IHaveIcon.h"
#include "data/structure/OVVector3.h"

#include <memory>
#include <string>

namespace ov::adapter {

// A planted bush as the garden shows it: its regrowth countdown, its pictures and its berries left.
class IBushMetaModel : public virtual ITimerModel {
public:
    virtual std::shared_ptr<data::IBushMetaData> MetaData() const = 0;
    virtual const std::string& Title() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> CardIconHolder() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> BerryIconHolder() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> ProgressIconHolder() const = 0;
    virtual common::IEvent<int>& OnUpdateBerriesLeft() = 0;
    virtual std::shared_ptr<data::IBushEntity> BushEntity() const = 0;
    // The world position of the bush's slot.
    virtual data::OVVector3 Position() const = 0;
    virtual int BerriesLeft() const = 0;
    virtual int BerriesToRestore() const = 0;
    // Raises OnUpdateBerriesLeft only when the count changes.
    virtual void UpdateBerriesLeft(int count) = 0;
};

} // namespace ov::adapter
