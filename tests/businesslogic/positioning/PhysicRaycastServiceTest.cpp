/*
 * Tests the raycast that decides whether a candidate point becomes a position, first alone with
 * scripted hits and then together with ParentalPositioningFactory. The service casts from the
 * point towards the parent's centre, takes the nearest hit and accepts it if it carries the
 * foliage tag, "BushGreens" in the fake parent's filter. An accepted hit gives its point and
 * normal, in local space on request; a rejection gives ZERO for both, which the factory reads as
 * no position. Each probe is also recorded as markers that can be read afterwards.
 */
#include "businesslogic/positioning/PhysicRaycastService.h"
#include "businesslogic/positioning/MetaPositioningFactory.h"
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "businesslogic/positioning/PositioningFakes.h"
#include "data/structure/OVVector3.h"
#include "util/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ov::businesslogic {
namespace {

using data::OVVector3;

// Answers with a scripted list of hits and remembers the query.
class ScriptedRaycastQuery : public IRaycastQuery {
public:
    std::vector<RaycastQueryHit> RaycastAll(const OVVector3& origin, const OVVector3& direction,
                                            float maxDistance, int layerMask, int maxHits) const override {
        ++queries;
        lastOrigin = origin;
        lastDirection = direction;
        lastMaxDistance = maxDistance;
        lastLayerMask = layerMask;
        lastMaxHits = maxHits;
        return hits;
    }

    std::vector<RaycastQueryHit> hits;
    // The recorded values are mutable because RaycastAll is const in the interface and still has
    // to note its arguments.
    mutable int queries = 0;
    mutable OVVector3 lastOrigin;
    mutable OVVector3 lastDirection;
    mutable float lastMaxDistance = 0.0f;
    mutable int lastLayerMask = 0;
    mutable int lastMaxHits = 0;
};

class PhysicRaycastServiceTest : public ::testing::Test {
protected:
    // The distance doubles as the x of the hit point, so the returned position tells which hit was
    // chosen.
    static RaycastQueryHit Hit(float distance, std::string tag) {
        return RaycastQueryHit{{distance, 20.0f, 30.0f}, {0.0f, 0.0f, 1.0f}, distance, std::move(tag)};
    }

    OVVector3 Probe(const OVVector3& point, bool localSpace) {
        // Starts from a value no test expects, so a service that left the direction unwritten
        // would be caught.
        direction = OVVector3{9.0f, 9.0f, 9.0f};
        return service.GetRaycastHit(point, parent, localSpace, direction);
    }

    fakes::positioning::FakeParent parent;
    // Declared before the service, whose initializer uses it. Both hold the same object, so hits
    // set later by a test take effect at the next probe.
    std::shared_ptr<ScriptedRaycastQuery> query = std::make_shared<ScriptedRaycastQuery>();
    PhysicRaycastService service{query};
    OVVector3 direction;
};

TEST_F(PhysicRaycastServiceTest, CastsFromThePointTowardsTheCentreThroughTheParentsLayers) {
    parent.center = OVVector3{1.0f, 3.0f, 3.0f};
    Probe(OVVector3{1.0f, 3.0f, 7.0f}, true);
    EXPECT_EQ(query->lastOrigin, (OVVector3{1.0f, 3.0f, 7.0f}));
    // From (1, 3, 7) to the centre (1, 3, 3) is (0, 0, -4), which normalizes to this unit vector.
    EXPECT_EQ(query->lastDirection, (OVVector3{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(query->lastMaxDistance, std::numeric_limits<float>::infinity());
    EXPECT_EQ(query->lastLayerMask, parent.filter.layer);
    EXPECT_EQ(query->lastMaxHits, PhysicRaycastService::MAX_HITS);
}

TEST_F(PhysicRaycastServiceTest, PointAtTheCentreCastsWithoutADirection) {
    Probe(parent.center, true);
    // The offset has length zero here, and dividing by it would give NaN components; the default
    // vector is expected instead.
    EXPECT_EQ(query->lastDirection, OVVector3{});
}

TEST_F(PhysicRaycastServiceTest, NearestHitDecidesWhateverOrderTheHitsCameIn) {
    struct Case {
        std::vector<RaycastQueryHit> hits;
        bool accepted;
        float expectedX;
    };
    // In the first case the hit at distance 2 is foliage and wins although it is listed second. In
    // the second the trunk at 2 is nearest, so the foliage at 3 behind it does not count. The
    // empty list is a ray that met nothing.
    const std::vector<Case> cases = {
        {{Hit(5.0f, "Trunk"), Hit(2.0f, "BushGreens"), Hit(3.0f, "Trunk")}, true, 2.0f},
        {{Hit(5.0f, "BushGreens"), Hit(2.0f, "Trunk"), Hit(3.0f, "BushGreens")}, false, 0.0f},
        // A tie keeps the earlier hit.
        {{Hit(4.0f, "BushGreens"), Hit(4.0f, "Trunk")}, true, 4.0f},
        {{Hit(4.0f, "Trunk"), Hit(4.0f, "BushGreens")}, false, 0.0f},
        {{}, false, 0.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // One service handles all the cases in turn, so a result left over from an earlier case
        // would show as well.
        query->hits = cases[i].hits;
        const OVVector3 found = Probe(OVVector3{1.0f, 3.0f, 7.0f}, false);
        if (cases[i].accepted) {
            EXPECT_EQ(found, (OVVector3{cases[i].expectedX, 20.0f, 30.0f}));
            EXPECT_EQ(direction, (OVVector3{0.0f, 0.0f, 1.0f}));
        } else {
            EXPECT_EQ(found, ParentalPositioningFactory::ZERO);
            EXPECT_EQ(direction, ParentalPositioningFactory::ZERO);
        }
    }
}

TEST_F(PhysicRaycastServiceTest, LocalSpaceConvertsTheHitAndItsNormal) {
    query->hits = {RaycastQueryHit{{4.0f, 5.0f, 6.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, "BushGreens"}};
    // With the parent at (1, 2, 3) and x mirrored, the world point (4, 5, 6) becomes (-3, 3, 3).
    // The normal is only mirrored, not moved, so (1, 0, 0) becomes (-1, 0, 0).
    EXPECT_EQ(Probe(OVVector3{0.0f, 0.0f, 0.0f}, true), parent.TransformWorldToLocal({4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(direction, (OVVector3{-1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Probe(OVVector3{0.0f, 0.0f, 0.0f}, false), (OVVector3{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(direction, (OVVector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(PhysicRaycastServiceTest, ProbeRecordMarksRejectedAndAcceptedCandidates) {
    const OVVector3 missed{1.0f, 3.0f, 9.0f};
    // No hits are scripted yet, so this probe is rejected.
    Probe(missed, true);
    query->hits = {RaycastQueryHit{{1.0f, 3.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, 2.0f, "BushGreens"}};
    const OVVector3 met{1.0f, 3.0f, 7.0f};
    const OVVector3 found = Probe(met, true);
    // Both points lie straight out from the centre along z, at 9 and at 7 against 3, so both rays
    // have the same direction.
    const OVVector3 ray{0.0f, 0.0f, -1.0f};
    const auto& gizmo = service.Gizmo();
    // The miss leaves one marker; the accepted probe leaves two, one at its start and one at the
    // hit.
    ASSERT_EQ(gizmo.size(), 3u);
    EXPECT_EQ(
        gizmo.at(RaycastProbe{parent.TransformWorldToLocal(missed), PhysicRaycastService::MARKER_REJECTED}),
        ray);
    EXPECT_EQ(
        gizmo.at(RaycastProbe{parent.TransformWorldToLocal(met), PhysicRaycastService::MARKER_ACCEPTED}),
        ray);
    // Markers are kept in the parent's local space. The found point is local already, while the
    // two starting points above need converting.
    EXPECT_EQ(gizmo.at(RaycastProbe{found, PhysicRaycastService::MARKER_HIT}), ray);
    EXPECT_EQ(service.GizmoParentTransform().center, parent.center);
    EXPECT_EQ(service.GizmoParentTransform().radius, parent.radius);
}

TEST_F(PhysicRaycastServiceTest, NullQueryIsRefused) {
    EXPECT_THROW(PhysicRaycastService(nullptr), std::invalid_argument);
}

// Spiral candidates validated by raycasts, as the berry emitter places them.
void PlaceOnSpiralWithRaycasts(ParentalPositioningFactory& factory, const IParentTransform& bush,
                               std::shared_ptr<IRaycastQuery> query) {
    // The lambda holds a reference to this local service, so the factory may call the validator
    // only while RecalculateInitialPositions runs, not after this function returns.
    PhysicRaycastService raycasts(std::move(query));
    factory.RecalculateInitialPositions(
        bush, util::MathUtil::GetFibonacciPoint<OVVector3>,
        [&raycasts](const OVVector3& point, const IParentTransform& parent, bool isLocal, OVVector3& normal) {
            return raycasts.GetRaycastHit(point, parent, isLocal, normal);
        });
}

// The whole placement path on a spherical bush: spiral candidates, raycasts, local positions and normals.
TEST(BerryPlacementTest, SphericalBushYieldsOnePositionPerCandidateOnItsSurface) {
    fakes::positioning::FakeParent bush;
    // Candidates start on a sphere of radius 2, outside the foliage of radius 1.5, so each ray
    // enters the foliage from outside on its way to the centre.
    bush.radius = 2.0f;
    const float foliageRadius = 1.5f;
    auto sphere =
        std::make_shared<fakes::positioning::SphereRaycastQuery>(bush.center, foliageRadius, "BushGreens");
    ParentalPositioningFactory factory(120);
    PlaceOnSpiralWithRaycasts(factory, bush, sphere);
    // Every ray aims at the centre and so must meet the sphere; a lower count would mean lost or
    // merged candidates.
    ASSERT_EQ(factory.ValidPositions().size(), 120u);
    // Stored positions are local, so the centre is converted too, from (1, 3, 3) to (0, 1, 0).
    const OVVector3 localCenter = bush.TransformWorldToLocal(bush.center);
    for (const OVVector3& p : factory.ValidPositions()) {
        const OVVector3 offset{p.x - localCenter.x, p.y - localCenter.y, p.z - localCenter.z};
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        EXPECT_NEAR(distance, foliageRadius, 1e-4f);
        // The normal points outwards, along the offset from the centre.
        const OVVector3 n = factory.GetDirection(p);
        // The offset is 1.5 long, so its dot product with a unit normal reaches 1.5 only if both
        // point the same way. An inward normal would give -1.5.
        EXPECT_NEAR(n.x * offset.x + n.y * offset.y + n.z * offset.z, foliageRadius, 1e-4f);
    }
}

TEST(BerryPlacementTest, FoliageWithAnotherTagYieldsNoPositions) {
    fakes::positioning::FakeParent bush;
    // The rays do meet this sphere, so it is the tag alone that empties the pool.
    auto sphere = std::make_shared<fakes::positioning::SphereRaycastQuery>(bush.center, 1.0f, "Trunk");
    ParentalPositioningFactory factory(12);
    PlaceOnSpiralWithRaycasts(factory, bush, sphere);
    EXPECT_FALSE(factory.IsAnyPositionAvailable());
}

} // namespace
} // namespace ov::businesslogic
