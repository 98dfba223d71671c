#pragma once

#include <cstddef>
#include <functional>

namespace ov::data {

// The game logic's own vector; views convert to and from the engine's at the boundary.
struct OVVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const OVVector3&, const OVVector3&) = default;
};

} // namespace ov::data

// Positions are map keys (a position and the surface normal found there).
template <> struct std::hash<ov::data::OVVector3> {
    std::size_t operator()(const ov::data::OVVector3& v) const noexcept {
        const std::hash<float> h;
        std::size_t seed = h(v.x);
        seed ^= h(v.y) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        seed ^= h(v.z) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};
