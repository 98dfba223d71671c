/*
 * Provides a parent and a raycast query for the positioning tests that work by plain arithmetic,
 * without a physics engine. The query reports hits in world space, and the parent converts points
 * and directions between world and its own mirrored local space. Tests can compute the expected
 * values by hand and change the public fields to set up a case.
 */
#pragma once

#include "businesslogic/positioning/IParentTransform.h"
#include "businesslogic/positioning/IRaycastQuery.h"
#include "data/structure/OVFilter.h"
#include "data/structure/OVVector3.h"

#include <cmath>
#include <string>
#include <vector>

namespace ov::businesslogic::fakes::positioning {

// A parent whose local space is the world moved to its position with the x axis mirrored, so a missing
// conversion shows in every coordinate test.
class FakeParent : public IParentTransform {
public:
    data::OVVector3 Position() const override { return position; }
    data::OVVector3 Center() const override { return center; }
    float Radius() const override { return radius; }
    const data::OVFilter& Filter() const override { return filter; }

    // The world point (4, 5, 6) becomes (-3, 3, 3) for the default position. Mirroring x undoes
    // itself, so TransformLocalToWorld uses the same x formula: 1 - (-3) = 4.
    data::OVVector3 TransformWorldToLocal(const data::OVVector3& p) const override {
        return {position.x - p.x, p.y - position.y, p.z - position.z};
    }
    data::OVVector3 TransformLocalToWorld(const data::OVVector3& p) const override {
        return {position.x - p.x, p.y + position.y, p.z + position.z};
    }
    // Directions are mirrored but not moved, so their length stays the same.
    data::OVVector3 TransformWorldToLocalDirection(const data::OVVector3& d) const override {
        return {-d.x, d.y, d.z};
    }
    data::OVVector3 TransformLocalToWorldDirection(const data::OVVector3& d) const override {
        return {-d.x, d.y, d.z};
    }

    data::OVVector3 position{1.0f, 2.0f, 3.0f};
    // Differs from the position in y, so code that confuses the two gets wrong results.
    data::OVVector3 center{1.0f, 3.0f, 3.0f};
    float radius = 2.0f;
    data::OVFilter filter{1 << 8, "BushGreens"};
};

// Foliage shaped like a sphere: a ray that meets it crosses it twice, reported far side first.
class SphereRaycastQuery : public IRaycastQuery {
public:
    SphereRaycastQuery(data::OVVector3 sphereCenter, float sphereRadius, std::string sphereTag)
        : center(sphereCenter), radius(sphereRadius), tag(std::move(sphereTag)) {}

    // Solves t * t + 2 * b * t + c = 0 for the distance t along the ray, which holds only for a
    // direction of unit length. From 2 units out towards the centre of a sphere of radius 1.5, b
    // is -2 and c is 1.75; the root is 1.5 and the hits lie at 3.5 and 0.5. Distance limit and
    // layer are ignored.
    std::vector<RaycastQueryHit> RaycastAll(const data::OVVector3& origin, const data::OVVector3& direction,
                                            float, int, int maxHits) const override {
        const data::OVVector3 oc{origin.x - center.x, origin.y - center.y, origin.z - center.z};
        const float b = oc.x * direction.x + oc.y * direction.y + oc.z * direction.z;
        const float c = oc.x * oc.x + oc.y * oc.y + oc.z * oc.z - radius * radius;
        const float discriminant = b * b - c;
        std::vector<RaycastQueryHit> hits;
        if (discriminant < 0.0f || maxHits <= 0) {
            return hits;
        }
        const float root = std::sqrt(discriminant);
        // Far side first, so a caller that takes the first hit instead of the nearest one fails.
        for (const float t : {-b + root, -b - root}) {
            // A negative t lies behind the origin. A ray that starts inside the sphere reports
            // just its exit.
            if (t < 0.0f) {
                continue;
            }
            const data::OVVector3 p{origin.x + direction.x * t, origin.y + direction.y * t,
                                    origin.z + direction.z * t};
            // Dividing by the radius gives an outward normal of length 1, so the radius must not
            // be zero.
            const data::OVVector3 n{(p.x - center.x) / radius, (p.y - center.y) / radius,
                                    (p.z - center.z) / radius};
            hits.push_back(RaycastQueryHit{p, n, t, tag});
        }
        return hits;
    }

    data::OVVector3 center;
    float radius;
    std::string tag;
};

} // namespace ov::businesslogic::fakes::positioning
