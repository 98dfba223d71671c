#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class Graphic;
class RectTransform;
class Text;

// A horizontal slider, low end on the left. The value is kept inside [minValue, maxValue] (and rounded with
// wholeNumbers); the fill rectangle spans its parent from the left edge to the value and the handle stands at
// the value across its parent, so the value reads from lengths and positions, not from colour. An optional
// value label shows the number. A press sets the value under the finger and a drag moves it; both raise
// onValueChanged when the value changes, as does SetValue.
class Slider : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent<float> onValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Sets the range (swapped when given high first) and clamps the value into it.
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return _value; }
    // Clamped and, with wholeNumbers, rounded; raises onValueChanged when the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself, active and enabled, and not under a canvas group that turns interaction off.
    bool IsInteractable() const;

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const;
    // The handle's graphic is tinted while pressed and when the slider is not interactable.
    void SetHandleRect(RectTransform* handle);
    Text* ValueLabel() const;
    void SetValueLabel(Text* label);
    // The label's text for the current value: whole numbers without decimals, others with one.
    std::string ValueText() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void Awake() override;
    // Keeps the fill, handle and tint right when a layout or a canvas group above changes.
    void Update() override;
    void OnDisable() override;

private:
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const glm::vec2& screenPoint);
    void UpdateVisuals();
    void ApplyTint();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    bool _interactable = true;
    bool _pressed = false;
    std::weak_ptr<Component> _fill;
    std::weak_ptr<Component> _handle;
    std::weak_ptr<Component> _label;
};

} // namespace engine
