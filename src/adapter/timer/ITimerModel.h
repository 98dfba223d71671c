#pragma once

#include "adapter/contract/IModel.h"
#include "common/event/IEvent.h"
#include "common/time/DateTime.h"

namespace ov::adapter {

// A countdown towards a stored UTC moment.
class ITimerModel : public virtual IModel {
public:
    virtual common::DateTime RestoringTime() const = 0;
    virtual double RestoringTimeDiff() const = 0;
    virtual void SetRestoringTimeDiff(double diff) = 0;
    virtual common::IEvent<double>& OnUpdateRestoringTime() = 0;
    // Stores the moment and the diff, then raises OnUpdateRestoringTime(diff).
    virtual void UpdateRestoringTime(common::DateTime newRestoringTime, double diff) = 0;
    virtual common::IEvent<>& OnRestoreTimer() = 0;
    virtual void RestoreTimer() = 0;
};

} // namespace ov::adapter
