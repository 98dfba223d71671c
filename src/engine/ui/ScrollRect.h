#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <memory>

namespace engine {

class GameObject;
class RectTransform;

enum class ScrollMovementType {
    // The content may be pulled past its ends and springs back over `elasticity` seconds.
    ELASTIC,
    // The content stops hard at its ends.
    CLAMPED
};

// A vertical list that the finger drags: a viewport (its own rectangle unless another is set; give it a
// RectMask2D so it clips) and a content rectangle below it, usually a vertical layout with a content-size
// fitter, laid out from its top. The scroll offset is how far the content's top has moved up past the
// viewport's top, in the viewport's canvas units: 0 shows the first entries, MaxScrollOffset() the last.
// After a release the content coasts on (inertia), slowing by `decelerationRate` per second; a press stops
// it. Drags come from the event system, so a press and release on an entry without passing the drag
// threshold still clicks the entry, and a drag scrolls and clicks nothing. Time is unscaled: a paused game's
// lists still scroll.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollMovementType movementType = ScrollMovementType::ELASTIC;
    // Seconds the content takes to spring back after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the coasting speed left after one second.
    float decelerationRate = 0.135f;
    // The scroll offset, raised in the frame it changed.
    UiEvent<float> onValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The viewport set, else the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    float ScrollOffset() const;
    // Content height minus viewport height, never below 0.
    float MaxScrollOffset() const;
    // Moves the content at once (clamped to the ends) and stops any coasting.
    void SetScrollOffset(float offset);
    // 0 at the top, 1 at the bottom (0 when the content fits).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float normalized);
    // Canvas units per second, positive while the content moves up.
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    void StopMovement();

    // Whether the rectangle lies wholly inside the viewport on screen.
    bool IsFullyVisible(const RectTransform& child) const;
    // Scrolls the least distance that brings the rectangle wholly into the viewport (its top, when it is
    // taller than the viewport), within the ends; true when the content moved.
    bool ScrollToVisible(const RectTransform& child);
    // The nearest scroll view whose content holds the object, or nullptr.
    static ScrollRect* Holding(const GameObject& object);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    // Screen pixels per viewport unit, 0 when the viewport has no size on screen.
    float ViewportScale() const;
    float ViewportHeight() const;
    float ContentHeight() const;
    // The pointer's height below the viewport's top, in viewport units.
    float PointerY(const glm::vec2& screenPoint) const;
    void MoveContentTo(float offset);
    float OutOfBounds(float offset) const;

    std::weak_ptr<Component> _content;
    std::weak_ptr<Component> _viewport;
    bool _dragging = false;
    float _pointerStartY = 0.0f;
    float _offsetAtDragStart = 0.0f;
    float _velocity = 0.0f;
    float _previousOffset = 0.0f;
    float _reportedOffset = 0.0f;
};

} // namespace engine
