/*
 * Times the placement of berry candidates around a bush, with foliage worked out by formula so
 * that no physics engine is part of the figure. The factory gets a Fibonacci point generator and a
 * validation callback; the callback asks the raycast service, which is built on SphereQuery. The
 * bush and the sphere describe the same object in separate constants, so they have to be changed
 * together.
 */
#include "businesslogic/positioning/IParentTransform.h"
#include "businesslogic/positioning/IRaycastQuery.h"
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "businesslogic/positioning/PhysicRaycastService.h"
#include "data/structure/OVFilter.h"
#include "data/structure/OVVector3.h"
#include "util/math/MathUtil.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using ov::businesslogic::IParentTransform;
using ov::businesslogic::RaycastQueryHit;
using ov::data::OVVector3;

// A bush standing away from the origin; its local space is the world moved to its position. No foliage
// touches the local origin, which would read as a rejected candidate.
class BenchBush : public IParentTransform {
public:
    OVVector3 Position() const override { return {2.0f, 0.0f, 5.0f}; }
    // Must equal the centre written out in SphereQuery.
    OVVector3 Center() const override { return {2.0f, 1.3f, 5.0f}; }
    // Larger than the foliage sphere's 1.1, so a point at this distance from the centre lies 0.5
    // outside the foliage.
    float Radius() const override { return 1.6f; }
    const ov::data::OVFilter& Filter() const override { return _filter; }
    OVVector3 TransformWorldToLocal(const OVVector3& p) const override {
        return {p.x - 2.0f, p.y, p.z - 5.0f};
    }
    OVVector3 TransformLocalToWorld(const OVVector3& p) const override {
        return {p.x + 2.0f, p.y, p.z + 5.0f};
    }
    // The local space is only shifted, not turned or scaled, so directions are the same in both.
    OVVector3 TransformWorldToLocalDirection(const OVVector3& d) const override { return d; }
    OVVector3 TransformLocalToWorldDirection(const OVVector3& d) const override { return d; }

private:
    // The name has to match the one SphereQuery puts into its hits.
    ov::data::OVFilter _filter{1 << 8, "BushGreens"};
};

// Answers like a sphere of foliage around the bush's centre: both crossings, the far one first.
class SphereQuery : public ov::businesslogic::IRaycastQuery {
public:
    // The float and the two ints are ignored, so a crossing behind the origin is reported too,
    // with a negative t.
    std::vector<RaycastQueryHit> RaycastAll(const OVVector3& origin, const OVVector3& direction, float, int,
                                            int) const override {
        const OVVector3 center{2.0f, 1.3f, 5.0f};
        const float radius = 1.1f;
        const OVVector3 oc{origin.x - center.x, origin.y - center.y, origin.z - center.z};
        // Solves t² + 2bt + c = 0, which holds only for a direction of length 1. From 1.6 in front
        // of the centre, looking at it, b = -1.6 and the discriminant is 2.56 - (2.56 - 1.21) =
        // 1.21, so the crossings are at t = 2.7 and 0.5.
        const float b = oc.x * direction.x + oc.y * direction.y + oc.z * direction.z;
        const float discriminant = b * b - (oc.x * oc.x + oc.y * oc.y + oc.z * oc.z - radius * radius);
        std::vector<RaycastQueryHit> hits;
        if (discriminant < 0.0f) {
            return hits;
        }
        const float root = std::sqrt(discriminant);
        for (const float t : {-b + root, -b - root}) {
            const OVVector3 p{origin.x + direction.x * t, origin.y + direction.y * t,
                              origin.z + direction.z * t};
            // Dividing the offset from the centre by the radius gives an outward normal of length
            // 1.
            hits.push_back(RaycastQueryHit{
                p,
                {(p.x - center.x) / radius, (p.y - center.y) / radius, (p.z - center.z) / radius},
                t,
                "BushGreens"});
        }
        return hits;
    }
};

// One level's placement: four candidates per berry of the quota (target: at most 0.5 ms for a quota of 30).
void BM_RecalculateInitialPositions(benchmark::State& state) {
    const int quota = static_cast<int>(state.range(0));
    const BenchBush bush;
    ov::businesslogic::PhysicRaycastService raycasts(std::make_shared<SphereQuery>());
    ov::businesslogic::ParentalPositioningFactory factory(quota * 4);
    const auto validate = [&raycasts](const OVVector3& point, const IParentTransform& parent, bool isLocal,
                                      OVVector3& direction) {
        return raycasts.GetRaycastHit(point, parent, isLocal, direction);
    };
    // One factory serves all passes, so the count checked after the loop is right only if each
    // pass replaces the positions of the one before.
    for (auto _ : state) {
        factory.RecalculateInitialPositions(bush, ov::util::MathUtil::GetFibonacciPoint<OVVector3>, validate);
        benchmark::DoNotOptimize(factory.ValidPositions().data());
    }
    // A rejected candidate would mean the run did not time the intended work, so the figure is
    // thrown out. The check stays outside the timed loop.
    if (factory.ValidPositions().size() != static_cast<std::size_t>(quota) * 4) {
        state.SkipWithError("the sphere should accept every candidate");
    }
    // Items are candidates, not berries: 120 per pass for a quota of 30.
    state.SetItemsProcessed(state.iterations() * quota * 4);
}
BENCHMARK(BM_RecalculateInitialPositions)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
