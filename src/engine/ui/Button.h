#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Graphic;

// A pressable widget. Its target graphic (by default the graphic on the same object) is tinted while held and
// when not interactable; a click (press and release over the button without dragging) runs onClick.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent<> onClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself, active and enabled, and not under a canvas group that turns interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    // Keeps the tint right when a canvas group above changes.
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
    std::weak_ptr<Component> _target;
};

} // namespace engine
