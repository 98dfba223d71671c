/*
 * Projects the stored world point to the screen on each LateUpdate and puts the hand there with a
 * bob, or switches the hand off while the point cannot be projected.
 */
#include "main/tutorial/PointerHandView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "main/tutorial/ScreenPlacement.h"

#include <cmath>

namespace ov::main {

namespace {

// The hand taps towards its target: a small bob, in screen pixels, once a second.
constexpr float BOB_PIXELS = 14.0f;
// One bob takes 1 / 1.2, about 0.83 seconds.
constexpr double BOB_PER_SECOND = 1.2;

} // namespace

void PointerHandView::UpdatePosition(float x, float y, float z) {
    _target = data::OVVector3{x, y, z};
    LateUpdate();
}

void PointerHandView::LateUpdate() {
    if (handTransform == nullptr) {
        return;
    }
    _seconds += gameObject().engine().time().UnscaledDeltaTime();
    const auto point = ScreenPlacement::OfWorldPoint({_target.x, _target.y, _target.z});
    handTransform->gameObject().SetActive(point.has_value());
    if (point.has_value()) {
        // The sine is mapped to 0..1, so the offset runs from 0 to 14 pixels and never takes the
        // hand below the point's own y value.
        const float bob =
            BOB_PIXELS * static_cast<float>(0.5 + 0.5 * std::sin(_seconds * BOB_PER_SECOND * 6.2831853));
        ScreenPlacement::Place(*handTransform, *point + glm::vec2(0.0f, bob));
    }
}

} // namespace ov::main
