#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// What a damaged save file cost the player when the game started.
enum class ProgressLoss {
    None,
    // The earlier copy of the save loaded: the last saves are lost.
    LastSaves,
    // No copy could be read either: the default profile loaded.
    All,
};

// Whether the profile's saves reach the disk, and whether the start-up load lost progress, for telling the
// player.
class ISaveStatusService : public common::IService {
public:
    // Each save's outcome, in order.
    virtual void ReportSave(bool saved) = 0;
    // Raised by the first failed save after a good one (or the start): once per streak of failures.
    virtual common::IEvent<>& OnSaveFailed() = 0;
    // True while the last save failed: a run that ends so has not kept the player's last state.
    virtual bool LastSaveFailed() const = 0;

    virtual void ReportLoad(ProgressLoss loss) = 0;
    // The loss the load reported, to the first caller only (later calls give None): the player is told once.
    virtual ProgressLoss TakeProgressLoss() = 0;
};

} // namespace ov::businesslogic
