/*
 * Fills a planted bush's record from the four values given, checking none of them, so a null bush
 * is stored as it is.
 */
#include "data/entity/impl/BushMetaData.h"

#include <utility>

namespace ov::data {

BushMetaData::BushMetaData(int entityID, std::shared_ptr<IBushEntity> bushEntity, int position,
                           common::DateTime restoringTime)
    : _entityID(entityID), _bushEntity(std::move(bushEntity)), _position(position),
      _restoringTime(restoringTime) {}

} // namespace ov::data
