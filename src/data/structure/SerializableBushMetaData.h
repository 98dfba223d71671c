#pragma once

#include "data/entity/ISerializable.h"

#include <cstdint>

namespace ov::data {

// Save-file record of a planted bush: BushID is the bush's content EntityID, Position its garden slot and
// RestoringTime the ticks of the moment it is fully regrown.
struct SerializableBushMetaData : public ISerializable {
    int EntityID = 0;
    int BushID = 0;
    int Position = 0;
    std::int64_t RestoringTime = 0;

    SerializableBushMetaData() = default;
    SerializableBushMetaData(int entityID, int bushID, int position, std::int64_t restoringTime)
        : EntityID(entityID), BushID(bushID), Position(position), RestoringTime(restoringTime) {}

    friend bool operator==(const SerializableBushMetaData& a, const SerializableBushMetaData& b) {
        return a.EntityID == b.EntityID && a.BushID == b.BushID && a.Position == b.Position &&
               a.RestoringTime == b.RestoringTime;
    }
};

} // namespace ov::data
