/*
 * Holds the latest save outcome, and a load's loss until it is taken.
 */
#pragma once

#include "businesslogic/save/ISaveStatusService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class SaveStatusService : public ISaveStatusService {
public:
    // Results false, false, true, false raise OnSaveFailed twice, at the first and the last.
    void ReportSave(bool saved) override;
    common::IEvent<>& OnSaveFailed() override { return _onSaveFailed; }
    bool LastSaveFailed() const override { return _failing; }
    // Overwrites a loss not yet taken, even with None.
    void ReportLoad(ProgressLoss loss) override { _progressLoss = loss; }
    ProgressLoss TakeProgressLoss() override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    bool _failing = false;
    ProgressLoss _progressLoss = ProgressLoss::None;
    common::Event<> _onSaveFailed;
    // Weak, so GetLocator gives null once the locator is gone.
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
