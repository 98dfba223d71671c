#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace ov::main {

class BushI18NReaderView;

// A garden bed that takes taps. A bed with a bush passes the tap to the bush, so its rim opens the bush's
// card too; an empty bed runs `onEmptyTap`, which opens the shop at its bushes.
class EmptyBedView : public engine::Component, public engine::IPointerClickHandler {
public:
    // How far from the bed's middle a bush counts as standing on it, in garden units.
    float radius = 1.0f;
    std::function<void()> onEmptyTap;

    // The bush standing on this bed, or nullptr.
    BushI18NReaderView* Occupant() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace ov::main
