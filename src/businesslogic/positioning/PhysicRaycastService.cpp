/*
 * Tests a candidate by casting a ray from it towards the parent's centre and judging the nearest
 * crossing alone. The result travels back through both the return value and the direction
 * argument. Along the way each probe is recorded in _gizmo with its ray, keyed by position and
 * outcome; this record plays no part in the decision.
 */
#include "businesslogic/positioning/PhysicRaycastService.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

std::size_t RaycastProbeHash::operator()(const RaycastProbe& probe) const noexcept {
    std::size_t seed = std::hash<data::OVVector3>{}(probe.position);
    // The marker takes part in equality, so it is mixed in to separate equal positions with
    // different outcomes.
    seed ^= std::hash<int>{}(probe.marker) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

PhysicRaycastService::PhysicRaycastService(std::shared_ptr<IRaycastQuery> raycastQuery)
    : _raycastQuery(std::move(raycastQuery)) {
    if (_raycastQuery == nullptr) {
        throw std::invalid_argument("PhysicRaycastService: the raycast query is null");
    }
}

data::OVVector3 PhysicRaycastService::GetRaycastHit(const data::OVVector3& point,
                                                    const IParentTransform& parent, bool localSpace,
                                                    data::OVVector3& direction) {
    const data::OVVector3 center = parent.Center();
    _gizmoParentTransform = RaycastProbeSphere{center, parent.Radius()};
    const data::OVVector3 probe = parent.TransformWorldToLocal(point);
    // Cleared before the cast, so a rejection cannot leave an earlier candidate's normal with the
    // caller.
    direction = data::OVVector3{};

    const data::OVVector3 toCenter{center.x - point.x, center.y - point.y, center.z - point.z};
    const float length =
        std::sqrt(toCenter.x * toCenter.x + toCenter.y * toCenter.y + toCenter.z * toCenter.z);
    // Guards the division when the point lies at the centre. From (0, 5, 0) to centre (0, 1, 0)
    // the length is 4 and the ray (0, -1, 0).
    const data::OVVector3 ray =
        length > MIN_RAY_LENGTH
            ? data::OVVector3{toCenter.x / length, toCenter.y / length, toCenter.z / length}
            : data::OVVector3{};

    const data::OVFilter& filter = parent.Filter();
    const std::vector<RaycastQueryHit> hits =
        _raycastQuery->RaycastAll(point, ray, std::numeric_limits<float>::infinity(), filter.layer, MAX_HITS);

    // Hits come in any order, so the smallest distance is searched for; on a tie the earlier hit
    // stays.
    const RaycastQueryHit* nearest = nullptr;
    for (const RaycastQueryHit& hit : hits) {
        if (nearest == nullptr || hit.distance < nearest->distance) {
            nearest = &hit;
        }
    }
    // The tag is compared only after the choice: another object at distance 1 rejects the
    // candidate even with foliage at 2.
    if (nearest != nullptr && nearest->tag == filter.tag) {
        const data::OVVector3 result =
            localSpace ? parent.TransformWorldToLocal(nearest->point) : nearest->point;
        direction = localSpace ? parent.TransformWorldToLocalDirection(nearest->normal) : nearest->normal;
        _gizmo[RaycastProbe{probe, MARKER_ACCEPTED}] = ray;
        _gizmo[RaycastProbe{result, MARKER_HIT}] = ray;
        return result;
    }
    _gizmo[RaycastProbe{probe, MARKER_REJECTED}] = ray;
    return data::OVVector3{};
}

} // namespace ov::businesslogic
