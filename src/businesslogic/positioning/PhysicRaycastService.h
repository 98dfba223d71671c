#pragma once

#include "businesslogic/positioning/IPhysicRaycastService.h"
#include "businesslogic/positioning/IRaycastQuery.h"
#include "common/locator/ILocator.h"
#include "data/structure/OVVector3.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace ov::businesslogic {

// A probed point and what became of it, the key of the probe record.
struct RaycastProbe {
    data::OVVector3 position;
    int marker = 0;

    friend bool operator==(const RaycastProbe&, const RaycastProbe&) = default;
};

struct RaycastProbeHash {
    std::size_t operator()(const RaycastProbe& probe) const noexcept;
};

// The enclosing sphere of the parent probed last.
struct RaycastProbeSphere {
    data::OVVector3 center;
    float radius = 0.0f;
};

// Picks the nearest crossing of a candidate's ray towards the parent's centre and accepts it only on the
// parent's foliage. The physics query itself comes from the engine-bound side.
class PhysicRaycastService : public IPhysicRaycastService {
public:
    static constexpr int MAX_HITS = 5;
    static constexpr float MIN_RAY_LENGTH = 0.00001f;
    // Probe markers: the candidate was rejected, accepted, or this is the accepted hit.
    static constexpr int MARKER_REJECTED = 0;
    static constexpr int MARKER_ACCEPTED = 1;
    static constexpr int MARKER_HIT = 2;

    explicit PhysicRaycastService(std::shared_ptr<IRaycastQuery> raycastQuery);

    data::OVVector3 GetRaycastHit(const data::OVVector3& point, const IParentTransform& parent,
                                  bool localSpace, data::OVVector3& direction) override;

    // A development aid for debug drawing: each probe with the ray it was cast along.
    const std::unordered_map<RaycastProbe, data::OVVector3, RaycastProbeHash>& Gizmo() const {
        return _gizmo;
    }
    const RaycastProbeSphere& GizmoParentTransform() const { return _gizmoParentTransform; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::unordered_map<RaycastProbe, data::OVVector3, RaycastProbeHash> _gizmo;
    // A copy of the sphere, not the parent: the parent may be gone by the time anything draws.
    RaycastProbeSphere _gizmoParentTransform;
    std::shared_ptr<IRaycastQuery> _raycastQuery;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
