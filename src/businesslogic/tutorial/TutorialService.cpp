/*
 * Raises the start or end event on request and skips the call when nobody has subscribed.
 */
#include "businesslogic/tutorial/TutorialService.h"

namespace ov::businesslogic {

TutorialService::TutorialService(std::shared_ptr<common::ILocator> locator) : _locator(locator) {}

void TutorialService::StartTutorial() {
    if (!_onTutorialStart.Empty()) {
        _onTutorialStart.Invoke();
    }
}

void TutorialService::EndTutorial() {
    if (!_onTutorialEnd.Empty()) {
        _onTutorialEnd.Invoke();
    }
}

} // namespace ov::businesslogic
