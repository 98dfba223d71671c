#pragma once

#include "data/entity/IBushMetaData.h"

namespace ov::data {

// One planted bush: which bush, its garden slot and the moment it is fully regrown.
class BushMetaData : public IBushMetaData {
public:
    BushMetaData(int entityID, std::shared_ptr<IBushEntity> bushEntity, int position,
                 common::DateTime restoringTime);

    int EntityID() const override { return _entityID; }
    std::shared_ptr<IBushEntity> BushEntity() const override { return _bushEntity; }
    int Position() const override { return _position; }
    common::DateTime RestoringTime() const override { return _restoringTime; }
    void SetRestoringTime(common::DateTime restoringTime) override { _restoringTime = restoringTime; }

private:
    int _entityID;
    std::shared_ptr<IBushEntity> _bushEntity;
    int _position;
    common::DateTime _restoringTime;
};

} // namespace ov::data
