/*
 * Records which button was pressed and then closes the panel. The choice has to be stored before
 * Hide, because Hide raises OnHide before it returns and a listener there may read ConsentResult.
 */
#include "main/consent/AdConsentView.h"

#include "engine/ui/Button.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

void AdConsentView::Start() {
    // Must come first, so that the handlers set below replace the base ones and not the reverse.
    ConsentView::Start();
    UpdateMessage(MESSAGE_KEY);
    if (actionButton != nullptr) {
        ReplaceClickListeners(*actionButton, *this, [](AdConsentView& view) {
            view.Answer(data::AdsTrackingConsentType::POSITIVE);
        });
    }
    if (cancelButton != nullptr) {
        ReplaceClickListeners(*cancelButton, *this, [](AdConsentView& view) {
            view.Answer(data::AdsTrackingConsentType::NEGATIVE);
        });
    }
}

void AdConsentView::Answer(data::AdsTrackingConsentType result) {
    _consentResult = result;
    Hide();
}

} // namespace ov::main
