/*
 * Switches off the text's whole object once at start, and does nothing without a text.
 */
#include "main/analytics/FpsCounterController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ov::main {

void FpsCounterController::Start() {
    if (fpsText != nullptr) {
        fpsText->gameObject().SetActive(false);
    }
}

} // namespace ov::main
