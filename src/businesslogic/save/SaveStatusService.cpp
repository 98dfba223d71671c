/*
 * Updates the flag before raising the event, so a handler that asks for another save finds current
 * state.
 */
#include "businesslogic/save/SaveStatusService.h"

namespace ov::businesslogic {

void SaveStatusService::ReportSave(bool saved) {
    const bool streakStarts = !saved && !_failing;
    _failing = !saved;
    if (streakStarts) {
        _onSaveFailed.Invoke();
    }
}

} // namespace ov::businesslogic
