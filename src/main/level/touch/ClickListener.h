#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace ov::main {

// Turns a tap on any scene object with a collider into an event wired by the object's template.
class ClickListener : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::UiEvent<> onClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace ov::main
