#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// Whether the profile's saves reach the disk, for telling the player when they stop doing so.
class ISaveStatusService : public common::IService {
public:
    // Each save's outcome, in order.
    virtual void ReportSave(bool saved) = 0;
    // Raised by the first failed save after a good one (or the start): once per streak of failures.
    virtual common::IEvent<>& OnSaveFailed() = 0;
};

} // namespace ov::businesslogic
