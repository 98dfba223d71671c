/*
 * Holds a number inside a range, shows it by moving anchors and writing a label, and turns presses
 * and drags into new values. Changes to the value or the range end in Set, which constrains,
 * stores, redraws and only then notifies. Pointer positions reach it as a fraction of the area's
 * width. The fill, handle and label are held weakly and looked up again at each use, so one that
 * is unset or gone is simply skipped.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Gives nullptr for a component that was freed, is marked destroyed or is not a T. The lock ends
// on return, so the pointer is for use at once and not for keeping.
template <typename T> T* Live(const std::weak_ptr<Component>& weak) {
    auto component = weak.lock();
    if (!component || component->IsDestroyed()) {
        return nullptr;
    }
    return dynamic_cast<T*>(component.get());
}

std::weak_ptr<Component> WeakOf(Component* component) {
    return component ? component->weak_from_this() : std::weak_ptr<Component>();
}

} // namespace

void Slider::SetRange(float minValue, float maxValue) {
    if (minValue > maxValue) {
        std::swap(minValue, maxValue);
    }
    _minValue = minValue;
    _maxValue = maxValue;
    // The old value is constrained again: 0.8 moved to a range of 2 to 5 becomes 2 and is
    // announced. Even an unchanged value needs the redraw, since its fraction of the range may
    // differ.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

float Slider::Constrained(float value) const {
    // std::clamp would let a NaN through, and a stored NaN differs from itself, so each later Set
    // would count as a change.
    if (!std::isfinite(value)) {
        value = _minValue;
    }
    float result = std::clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) {
        result = std::round(result);
        // Rounding may step outside a range whose ends are not whole.
        if (result < _minValue) {
            // With a range of 0.4 to 2.6, a value of 0.4 rounds to 0 and is raised to 1.
            result = std::ceil(_minValue);
        }
        if (result > _maxValue) {
            // In the same range 2.6 rounds to 3 and is lowered to 2.
            result = std::floor(_maxValue);
        }
    }
    return result;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // Compared before the store and after constraining, so dragging on beyond an end raises no
    // further events.
    const bool changed = constrained != _value;
    _value = constrained;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(_value);
    }
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (_maxValue <= _minValue) {
        return 0.0f;
    }
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // A press must not outlive the loss of interaction, or the handle would look pressed once
        // it is turned on again.
        _pressed = false;
    }
    ApplyTint();
}

bool Slider::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

RectTransform* Slider::FillRect() const {
    return Live<RectTransform>(_fill);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = WeakOf(fill);
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const {
    return Live<RectTransform>(_handle);
}

void Slider::SetHandleRect(RectTransform* handle) {
    // The old handle gets its neutral tint back before the reference is replaced; afterwards
    // ApplyTint can no longer reach it.
    if (RectTransform* old = HandleRect()) {
        if (auto* graphic = old->gameObject().GetComponent<Graphic>()) {
            graphic->SetStateTint(glm::vec4(1.0f));
        }
    }
    _handle = WeakOf(handle);
    UpdateVisuals();
    ApplyTint();
}

Text* Slider::ValueLabel() const {
    return Live<Text>(_label);
}

void Slider::SetValueLabel(Text* label) {
    _label = WeakOf(label);
    UpdateVisuals();
}

std::string Slider::ValueText() const {
    return _wholeNumbers ? fmt::format("{:.0f}", _value) : fmt::format("{:.1f}", _value);
}

void Slider::SetFromPointer(const glm::vec2& screenPoint) {
    // The handle moves across its parent; the fill across its own parent when there is no handle.
    RectTransform* area = nullptr;
    if (RectTransform* handle = HandleRect()) {
        area = handle->ParentRect();
    } else if (RectTransform* fill = FillRect()) {
        area = fill->ParentRect();
    }
    const ScreenRect rect = (area ? *area : RectTransform::Of(gameObject())).GetScreenRect();
    // Without a width there is no fraction to compute, so the value stays.
    if (rect.w <= 0.0f) {
        return;
    }
    // With the area starting at 100 and 400 wide, a pointer at 300 gives 0.5. Points beyond the
    // area are clamped to an end.
    SetNormalizedValue((screenPoint.x - rect.x) / rect.w);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    _pressed = true;
    ApplyTint();
    SetFromPointer(eventData.position);
}

void Slider::OnPointerUp(PointerEventData& /*eventData*/) {
    // Cleared without asking IsInteractable, so a slider turned off during a press still lets go.
    _pressed = false;
    ApplyTint();
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::Awake() {
    UpdateVisuals();
}

void Slider::Update() {
    UpdateVisuals();
    ApplyTint();
}

void Slider::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        // Only the horizontal anchors are written; the vertical ones stay as laid out. At a
        // quarter of the range the fill spans 0 to 0.25 of its parent.
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = normalized;
    }
    if (RectTransform* handle = HandleRect()) {
        handle->anchorMin.x = handle->anchorMax.x = normalized;
    }
    if (Text* label = ValueLabel()) {
        label->SetText(ValueText());
    }
}

void Slider::ApplyTint() {
    RectTransform* handle = HandleRect();
    Graphic* graphic = handle ? handle->gameObject().GetComponent<Graphic>() : nullptr;
    if (graphic == nullptr) {
        return;
    }
    // Unlike IsInteractable this ignores whether the component is enabled, so disabling the
    // component alone leaves the normal tint.
    if (!_interactable || !CanvasGroup::InteractableFor(gameObject())) {
        graphic->SetStateTint(disabledColor);
    } else if (_pressed) {
        graphic->SetStateTint(pressedColor);
    } else {
        graphic->SetStateTint(normalColor);
    }
}

} // namespace engine
