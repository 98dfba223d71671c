#pragma once

#include "engine/render/ScreenInfo.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
}

namespace ov::main {

// Pictures of a reward flying to where it is kept (coins to the gold counter, berries to the storage):
// they leave a point on screen a little apart, curve up and dive into the target, one after the other.
// The flyers are children of a stretched rectangle of the bar's canvas and start hidden.
class RewardFlight {
public:
    static constexpr double FLIGHT_SECONDS = 0.55;
    static constexpr double STAGGER_SECONDS = 0.07;

    std::vector<engine::RectTransform*> flyers;

    // Fast at first, gentle at the end (t from 0 to 1); the count-up that goes with a flight eases the same.
    static double EaseOut(double t);

    // From a point in screen pixels to the middle of the target; as many flyers as the reward counts, up to
    // all of them.
    void Launch(double now, const glm::vec2& fromPixels, const engine::RectTransform& target,
                const engine::ScreenInfo& screen, std::size_t count = SIZE_MAX);
    // Moves the flyers; each hides as it lands.
    void Move(double now);
    void Stop();
    bool IsFlying() const { return _flying; }
    // When the last flyer lands.
    double LandedAt() const;

private:
    glm::vec2 _from{0.0f};
    glm::vec2 _to{0.0f};
    double _start = 0.0;
    std::size_t _count = 0;
    bool _flying = false;
};

} // namespace ov::main
