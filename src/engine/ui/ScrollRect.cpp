/*
 * Scrolls a content rectangle vertically behind a viewport. The position is not stored:
 * ScrollOffset measures it from the two screen rectangles, and MoveContentTo changes it through
 * the content's anchoredPosition. Drag events move the content directly, while LateUpdate tracks
 * the drag speed, then uses it to coast or spring back after release, and reports changes. Offsets
 * and speeds are in viewport units, 0 at the top and growing as the content moves up.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this speed (canvas units per second) coasting stops.
constexpr float MIN_SPEED = 1.0f;
// A spring this close to its end (canvas units) settles there.
constexpr float SNAP_DISTANCE = 0.5f;
// How fast the tracked drag speed follows the finger (per second).
constexpr float VELOCITY_FOLLOW = 10.0f;
// Half a pixel of tolerance when asking whether a rectangle is inside the viewport.
constexpr float VISIBLE_TOLERANCE = 0.5f;

// The weak reference lets content or viewport be destroyed on its own: an expired or destroyed
// component reads as null. The returned pointer owns nothing, so it is fetched afresh for each
// use.
RectTransform* LiveRect(const std::weak_ptr<Component>& weak) {
    auto component = weak.lock();
    if (!component || component->IsDestroyed()) {
        return nullptr;
    }
    return dynamic_cast<RectTransform*>(component.get());
}

// The pull past an end shown for a finger that went `over` units past it: less and less as it goes on.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result nears viewSize but never reaches it: 100 units over in a view of 1000 give (1 - 1
    // / 1.055) * 1000, about 52. The last factor restores the direction.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target, so it ends there at rest.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::Content() const {
    return LiveRect(_content);
}

// Both remembered offsets take the new content's position, so the swap is neither reported as a
// scroll nor measured as drag speed.
void ScrollRect::SetContent(RectTransform* content) {
    _content = content ? content->weak_from_this() : std::weak_ptr<Component>();
    StopMovement();
    _previousOffset = _reportedOffset = ScrollOffset();
}

// Falls back to the scroll object's own rectangle, so the result is never null.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = LiveRect(_viewport)) {
        return viewport;
    }
    return &RectTransform::Of(gameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? viewport->weak_from_this() : std::weak_ptr<Component>();
}

// Returns 0 for a scale that cannot be divided by; callers treat that as nothing to measure or
// move.
float ScrollRect::ViewportScale() const {
    const float scale = Viewport()->LocalToScreen().scale.y;
    return scale > 0.0f && std::isfinite(scale) ? scale : 0.0f;
}

float ScrollRect::ViewportHeight() const {
    const float scale = ViewportScale();
    return scale > 0.0f ? Viewport()->GetScreenRect().h / scale : 0.0f;
}

float ScrollRect::ContentHeight() const {
    RectTransform* content = Content();
    const float scale = ViewportScale();
    return content != nullptr && scale > 0.0f ? content->GetScreenRect().h / scale : 0.0f;
}

// With the viewport's top at pixel 100, the content's top at -100 and scale 2, the offset is 100.
float ScrollRect::ScrollOffset() const {
    RectTransform* content = Content();
    const float scale = ViewportScale();
    if (content == nullptr || scale <= 0.0f) {
        return 0.0f;
    }
    return (Viewport()->GetScreenRect().y - content->GetScreenRect().y) / scale;
}

float ScrollRect::MaxScrollOffset() const {
    return std::max(0.0f, ContentHeight() - ViewportHeight());
}

// Signed distance past the nearer end: with a maximum of 500, 520 gives 20, -30 gives -30, and
// anything inside gives 0.
float ScrollRect::OutOfBounds(float offset) const {
    return offset - std::clamp(offset, 0.0f, MaxScrollOffset());
}

void ScrollRect::MoveContentTo(float offset) {
    RectTransform* content = Content();
    const float scale = ViewportScale();
    if (content == nullptr || scale <= 0.0f || !std::isfinite(offset)) {
        return;
    }
    // The content's position counts in its parent's units, which need not be the viewport's.
    RectTransform* parent = content->ParentRect();
    const float parentScale = parent ? parent->LocalToScreen().scale.y : content->CanvasScale();
    if (parentScale <= 0.0f) {
        return;
    }
    // The change goes to pixels, then to parent units. From offset 100 to 150 with scale 2 and
    // parent scale 1, y drops by 100; it drops because y points down and the content must rise.
    content->anchoredPosition.y -= (offset - ScrollOffset()) * scale / parentScale;
}

void ScrollRect::SetScrollOffset(float offset) {
    StopMovement();
    MoveContentTo(std::clamp(offset, 0.0f, MaxScrollOffset()));
    // Keeps the jump out of the measured drag speed. _reportedOffset is left alone, so the next
    // LateUpdate that runs through still reports the move.
    _previousOffset = ScrollOffset();
}

float ScrollRect::NormalizedPosition() const {
    const float max = MaxScrollOffset();
    // Content that fits the viewport has no range to divide by and counts as being at the top.
    return max > 0.0f ? std::clamp(ScrollOffset() / max, 0.0f, 1.0f) : 0.0f;
}

void ScrollRect::SetNormalizedPosition(float normalized) {
    SetScrollOffset(std::clamp(normalized, 0.0f, 1.0f) * MaxScrollOffset());
}

void ScrollRect::StopMovement() {
    _velocity = 0.0f;
}

bool ScrollRect::IsFullyVisible(const RectTransform& child) const {
    const ScreenRect view = Viewport()->GetScreenRect();
    const ScreenRect rect = child.GetScreenRect();
    return rect.y >= view.y - VISIBLE_TOLERANCE && rect.y + rect.h <= view.y + view.h + VISIBLE_TOLERANCE &&
           rect.x >= view.x - VISIBLE_TOLERANCE && rect.x + rect.w <= view.x + view.w + VISIBLE_TOLERANCE;
}

// Moves just far enough to show the child and tells whether it moved. Coasting stops even when it
// returns false for a child already in place.
bool ScrollRect::ScrollToVisible(const RectTransform& child) {
    const float scale = ViewportScale();
    if (Content() == nullptr || scale <= 0.0f) {
        return false;
    }
    const ScreenRect view = Viewport()->GetScreenRect();
    const ScreenRect rect = child.GetScreenRect();
    const float top = (rect.y - view.y) / scale;
    const float bottom = top + rect.h / scale;
    const float viewHeight = view.h / scale;
    const float offset = ScrollOffset();
    float wanted = offset;
    if (top < 0.0f) {
        wanted = offset + top;
    } else if (bottom > viewHeight) {
        // The smaller step keeps a child taller than the view from losing its top: in a view of
        // 400, a child from 300 to 900 moves by 300, not 500.
        wanted = offset + std::min(bottom - viewHeight, top);
    }
    wanted = std::clamp(wanted, 0.0f, MaxScrollOffset());
    StopMovement();
    if (std::abs(wanted - offset) * scale < VISIBLE_TOLERANCE) {
        return false;
    }
    SetScrollOffset(wanted);
    return true;
}

// Finds the nearest ancestor scroll view whose content contains the object or is the object. Being
// below the scroll view is not enough: an object beside the content is passed over and the search
// goes on outwards.
ScrollRect* ScrollRect::Holding(const GameObject& object) {
    for (const Transform* t = object.transform().Parent(); t != nullptr; t = t->Parent()) {
        auto* scroll = t->gameObject().GetComponent<ScrollRect>();
        if (scroll == nullptr || scroll->IsDestroyed()) {
            continue;
        }
        RectTransform* content = scroll->Content();
        for (const Transform* u = &object.transform(); content != nullptr && u != t; u = u->Parent()) {
            if (u == &content->transform()) {
                return scroll;
            }
        }
    }
    return nullptr;
}

// Measured from the viewport's top, not the content's, because the content moves during the drag.
float ScrollRect::PointerY(const glm::vec2& screenPoint) const {
    const float scale = ViewportScale();
    return scale > 0.0f ? (screenPoint.y - Viewport()->GetScreenRect().y) / scale : 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // A finger on a coasting list catches it.
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || Content() == nullptr) {
        return;
    }
    _dragging = true;
    _pointerStartY = PointerY(eventData.position);
    // OnDrag works from this fixed start instead of adding up steps, so the rubber pull is not
    // applied again to an already damped offset.
    _offsetAtDragStart = ScrollOffset();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled()) {
        return;
    }
    // Moving the finger up moves the content up: the offset grows.
    const float raw = _offsetAtDragStart - (PointerY(eventData.position) - _pointerStartY);
    // Splits the finger's target into the part in range and the excess. With a maximum of 500, a
    // view of 1000 and raw at 600, elastic movement shows about 552 and the other types 500.
    const float inside = std::clamp(raw, 0.0f, MaxScrollOffset());
    const float offset = movementType == ScrollMovementType::ELASTIC
                             ? inside + RubberDelta(raw - inside, ViewportHeight())
                             : inside;
    MoveContentTo(offset);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    // The speed is kept, and LateUpdate coasts on it.
    _dragging = false;
}

void ScrollRect::OnDisable() {
    // Dropped here so that OnDrag does nothing after re-enabling until a new drag begins.
    _dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (Content() == nullptr) {
        return;
    }
    const float dt = static_cast<float>(gameObject().engine().time().UnscaledDeltaTime());
    // The drag speed below divides by dt.
    if (dt <= 0.0f) {
        return;
    }
    const float offset = ScrollOffset();
    const float out = OutOfBounds(offset);
    // While dragging, the finger alone places the content.
    if (!_dragging && (out != 0.0f || _velocity != 0.0f)) {
        float next = offset;
        if (movementType == ScrollMovementType::ELASTIC && out != 0.0f) {
            // Springs back to the end it was pulled past.
            const float end = offset - out;
            next = SmoothDamp(offset, end, _velocity, elasticity, dt);
            if (std::abs(next - end) < SNAP_DISTANCE) {
                next = end;
                _velocity = 0.0f;
            }
        } else if (inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.25, half a second leaves half the speed.
            _velocity *= std::pow(decelerationRate, dt);
            if (std::abs(_velocity) < MIN_SPEED) {
                _velocity = 0.0f;
            }
            next = offset + _velocity * dt;
        } else {
            _velocity = 0.0f;
        }
        if (movementType == ScrollMovementType::CLAMPED) {
            const float clamped = std::clamp(next, 0.0f, MaxScrollOffset());
            if (clamped != next) {
                // Hitting an end kills the speed, so the content does not keep pushing against it.
                _velocity = 0.0f;
            }
            next = clamped;
        }
        MoveContentTo(next);
    }
    const float now = ScrollOffset();
    if (_dragging && inertia) {
        const float dragSpeed = (now - _previousOffset) / dt;
        // Blends towards the latest speed to smooth uneven pointer events: a frame of 0.02 seconds
        // takes a fifth of the difference. The cap at 1 keeps a long frame from overshooting.
        _velocity += (dragSpeed - _velocity) * std::min(1.0f, dt * VELOCITY_FOLLOW);
    }
    _previousOffset = now;
    if (now != _reportedOffset) {
        // Stored before the call, so a handler that scrolls again leaves a difference to report on
        // a later frame.
        _reportedOffset = now;
        onValueChanged.Invoke(now);
    }
}

} // namespace engine
