/*
 * Raises one event per run of failed saves and hands out a load's loss once.
 */
#include "businesslogic/save/SaveStatusService.h"

namespace ov::businesslogic {

void SaveStatusService::ReportSave(bool saved) {
    const bool streakStarts = !saved && !_failing;
    // Stored before the raise, so handlers already see LastSaveFailed true.
    _failing = !saved;
    if (streakStarts) {
        _onSaveFailed.Invoke();
    }
}

ProgressLoss SaveStatusService::TakeProgressLoss() {
    const ProgressLoss loss = _progressLoss;
    _progressLoss = ProgressLoss::None;
    return loss;
}

} // namespace ov::businesslogic
