/*
 * Pointer events and SetInteractable change two flags, and ApplyTint turns those flags and the
 * canvas groups above into a tint on the target graphic. The target is held weakly, so it may be
 * destroyed before the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

Graphic* Button::TargetGraphic() const {
    auto target = _target.lock();
    if (!target || target->IsDestroyed()) {
        return nullptr;
    }
    return dynamic_cast<Graphic*>(target.get());
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white, which multiplies to no change; otherwise it would keep
    // its last tint with no button driving it.
    if (Graphic* old = TargetGraphic()) {
        old->SetStateTint(glm::vec4(1.0f));
    }
    _target = graphic ? graphic->weak_from_this() : std::weak_ptr<Component>();
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) {
        return;
    }
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::Awake() {
    // A target chosen before Awake is kept.
    if (_target.expired()) {
        SetTargetGraphic(gameObject().GetComponent<Graphic>());
    }
}

void Button::Update() {
    ApplyTint();
}

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) {
        return;
    }
    // Disabled is tested before pressed: a group above can turn interaction off during a hold,
    // which leaves the pressed flag set.
    if (!_interactable || !CanvasGroup::InteractableFor(gameObject())) {
        graphic->SetStateTint(disabledColor);
    } else if (_pressed) {
        graphic->SetStateTint(pressedColor);
    } else {
        graphic->SetStateTint(normalColor);
    }
}

} // namespace engine
