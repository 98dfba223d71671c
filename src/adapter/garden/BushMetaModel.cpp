/*
 * Stores a bush's changing values and raises the matching event once the new value is in place, so
 * listeners that read the model back see it. An unchanged berry count is not reported, while the
 * restoring time is reported on every call.
 */
#include "adapter/garden/BushMetaModel.h"

#include <stdexcept>
#include <utility>

namespace ov::adapter {

BushMetaModel::BushMetaModel(std::shared_ptr<data::IBushMetaData> metaData, Look look,
                             data::OVVector3 position, int berriesToRestore)
    : _metaData(std::move(metaData)), _look(std::move(look)), _berriesToRestore(berriesToRestore),
      _position(position) {
    // Tests the member, since the parameter has already been moved from.
    if (_metaData == nullptr) {
        throw std::invalid_argument("BushMetaModel: a planted bush needs its meta data");
    }
}

void BushMetaModel::UpdateRestoringTime(common::DateTime newRestoringTime, double diff) {
    _metaData->SetRestoringTime(newRestoringTime);
    _restoringTimeDiff = diff;
    _onUpdateRestoringTime.Invoke(diff);
}

void BushMetaModel::UpdateBerriesLeft(int count) {
    if (count == _berriesLeft) {
        return;
    }
    _berriesLeft = count;
    _onUpdateBerriesLeft.Invoke(count);
}

} // namespace ov::adapter
