/*
 * Moves a handful of prepared pictures along arcs, with each position computed afresh from the
 * clock. Launch fixes both ends, the start time and the number of flyers; Move must then be called
 * with the same clock until LandedAt, and Stop cuts the flight short.
 */
#include "main/meta/RewardFlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ov::main {

// Cubic: t = 0.5 already gives 1 - 0.125 = 0.875. Clamping holds a flyer that still waits for its
// turn at the start.
double RewardFlight::EaseOut(double t) {
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return 1.0 - u * u * u;
}

void RewardFlight::Launch(double now, const glm::vec2& fromPixels, const engine::RectTransform& target,
                          const engine::ScreenInfo& screen, std::size_t count) {
    const float scale = target.CanvasScale();
    if (scale <= 0.0f || flyers.empty() || count == 0) {
        return;
    }
    // Flyers are laid out from the middle of their stretched parent, in canvas units, y down.
    const glm::vec2 middle =
        glm::vec2{static_cast<float>(screen.pixelWidth), static_cast<float>(screen.pixelHeight)} * 0.5f;
    const engine::ScreenRect rect = target.GetScreenRect();
    // With a scale of 2 on a 1080 x 1920 screen, a target centred at (200, 1800) becomes (-170,
    // 420).
    _to = (glm::vec2{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f} - middle) / scale;
    _from = (fromPixels - middle) / scale;
    _start = now;
    _flying = true;
    _count = std::min(count, flyers.size());
    for (std::size_t i = 0; i < flyers.size(); ++i) {
        flyers[i]->gameObject().SetActive(i < _count);
    }
    Move(now);
}

void RewardFlight::Move(double now) {
    if (!_flying) {
        return;
    }
    for (std::size_t i = 0; i < _count; ++i) {
        engine::RectTransform& flyer = *flyers[i];
        // Negative until this flyer's turn comes; its size below is 0 meanwhile.
        const double t = (now - _start - STAGGER_SECONDS * static_cast<double>(i)) / FLIGHT_SECONDS;
        if (t >= 1.0) {
            flyer.gameObject().SetActive(false);
            continue;
        }
        const auto eased = static_cast<float>(EaseOut(t));
        // Six flyers start at -175, -105, -35, 35, 105 and 175 around the launch point.
        const float spread = (static_cast<float>(i) - 0.5f * static_cast<float>(_count - 1)) * 70.0f;
        const glm::vec2 from = _from + glm::vec2{spread, 40.0f * static_cast<float>(i % 2)};
        // The arc is 0 at both ends and peaks at 260 halfway.
        const float lift = 260.0f * std::sin(3.14159265f * eased);
        flyer.anchoredPosition = from + (_to - from) * eased - glm::vec2{0.0f, lift};
        const float size = t < 0.0 ? 0.0f : 110.0f * (1.0f - 0.35f * eased);
        flyer.sizeDelta = {size, size};
    }
    if (now >= LandedAt()) {
        _flying = false;
    }
}

void RewardFlight::Stop() {
    _flying = false;
    for (engine::RectTransform* flyer : flyers) {
        flyer->gameObject().SetActive(false);
    }
}

// Start and count outlive the flight, so the answer holds after Stop too.
double RewardFlight::LandedAt() const {
    const std::size_t last = _count == 0 ? 0 : _count - 1;
    return _start + FLIGHT_SECONDS + STAGGER_SECONDS * static_cast<double>(last);
}

} // namespace ov::main
