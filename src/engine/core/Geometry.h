/*
 * Gives rays and axis-aligned boxes as plain values; a box grows by taking the per-axis minimum
 * and maximum of what it is given.
 */
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <limits>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // normalised
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box; an empty one absorbs the first point or box added to it.
struct Bounds {
    // With these inverted limits the first point, say (2, 3, 4), becomes both min and max.
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        // An empty box's limits would stretch this one over the whole float range.
        if (!other.IsEmpty()) {
            Encapsulate(other.min);
            Encapsulate(other.max);
        }
    }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

} // namespace engine
