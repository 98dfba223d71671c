/*
 * Tests the ray query that finds points on a bush's foliage, first through the service built on it
 * and then directly, plus the random point picker for box colliders. Spheres with chosen tags and
 * layers are placed in the physics world, and a probe is cast from a point towards the parent's
 * centre. A hit is accepted only if the nearest collider on the filter's layers carries the
 * filter's tag; otherwise both the point and the direction come back as zero.
 */
#include "main/level/view/LevelViewFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "main/level/physics/BoxColliderExtensions.h"
#include "main/level/physics/PhysicRaycastQuery.h"
#include "util/random/Random.h"

#include <glm/gtc/quaternion.hpp>

namespace ov::main::test {
namespace {

constexpr int FOLIAGE_LAYER = 8;
constexpr int OTHER_LAYER = 3;

// The bush's geometry for the probe: a sphere of radius 1 around the origin, unturned.
class SphereParent : public businesslogic::IParentTransform {
public:
    data::OVVector3 Position() const override { return {}; }
    data::OVVector3 Center() const override { return {}; }
    float Radius() const override { return 3.0f; }
    const data::OVFilter& Filter() const override { return filter; }
    // Local space is shifted by 1 along x, so a test can tell which space a result is in: the
    // world point (0, 1, 0) is (-1, 1, 0) locally.
    data::OVVector3 TransformWorldToLocal(const data::OVVector3& p) const override {
        return {p.x - 1.0f, p.y, p.z};
    }
    data::OVVector3 TransformLocalToWorld(const data::OVVector3& p) const override {
        return {p.x + 1.0f, p.y, p.z};
    }
    // A pure shift does not alter directions, so they pass through unchanged both ways.
    data::OVVector3 TransformWorldToLocalDirection(const data::OVVector3& d) const override { return d; }
    data::OVVector3 TransformLocalToWorldDirection(const data::OVVector3& d) const override { return d; }

    // The layer is given as a bit mask, not an index: layer 8 becomes 1 << 8, or 256. The tag is
    // the second condition, checked on the hit itself.
    data::OVFilter filter{1 << FOLIAGE_LAYER, "BushGreens"};
};

class PhysicRaycastQueryTest : public LevelViewFixture {
protected:
    PhysicRaycastQueryTest() : service(PhysicRaycastQuery::CreateService(*physics)) {}

    // The tag doubles as the object's name. The caller picks tag and layer separately because the
    // filter treats them separately.
    engine::GameObject& Sphere(const std::string& tag, int layer, const glm::vec3& position, float radius) {
        engine::GameObject& object = engine.CreateObject(tag);
        object.SetTag(tag);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        return object;
    }

    std::shared_ptr<businesslogic::PhysicRaycastService> service;
    SphereParent parent;
};

TEST_F(PhysicRaycastQueryTest, AHitOnFoliageIsAcceptedWithItsPointAndNormal) {
    Sphere("BushGreens", FOLIAGE_LAYER, {0.0f, 0.0f, 0.0f}, 1.0f);
    data::OVVector3 direction;
    // From (0, 3, 0) the ray runs down to the unit sphere's top at y = 1, where the normal points
    // up. The flag asks for the local point, hence x = -1; the second call below asks for the same
    // hit in world space.
    const data::OVVector3 local = service->GetRaycastHit({0.0f, 3.0f, 0.0f}, parent, true, direction);
    EXPECT_NEAR(local.x, -1.0f, 1e-4f);
    EXPECT_NEAR(local.y, 1.0f, 1e-4f);
    EXPECT_NEAR(direction.y, 1.0f, 1e-4f);
    const data::OVVector3 world = service->GetRaycastHit({0.0f, 3.0f, 0.0f}, parent, false, direction);
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, 1.0f, 1e-4f);
}

struct FilterCase {
    const char* name;
    // What stands in front of the foliage, between the probe and the bush.
    const char* blockerTag;
    // Decides whether the ray notices the blocker at all; the tag matters only if this layer is in
    // the filter.
    int blockerLayer;
    bool accepted;
    // Height of the accepted hit: the foliage's top, or the blocker's when it is foliage itself.
    float hitY;
};

// Readable parameter in test names and failure messages.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastFilter : public PhysicRaycastQueryTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilter, OnlyTheNearestHitOnTheFilterLayersCountsAndItMustBeFoliage) {
    Sphere("BushGreens", FOLIAGE_LAYER, {0.0f, 0.0f, 0.0f}, 1.0f);
    // The blocker spans y from 1.7 to 2.3, which puts it between the probe at 3 and the foliage's
    // top at 1, so it is the nearer hit whenever its layer counts.
    Sphere(GetParam().blockerTag, GetParam().blockerLayer, {0.0f, 2.0f, 0.0f}, 0.3f);
    // Starts with non-zero values so that the zero expected on rejection proves the service
    // overwrote it.
    data::OVVector3 direction{9.0f, 9.0f, 9.0f};
    const data::OVVector3 found = service->GetRaycastHit({0.0f, 3.0f, 0.0f}, parent, false, direction);
    if (GetParam().accepted) {
        EXPECT_NEAR(found.y, GetParam().hitY, 1e-4f);
        EXPECT_NEAR(direction.y, 1.0f, 1e-4f);
    } else {
        EXPECT_EQ(found, (data::OVVector3{}));
        EXPECT_EQ(direction, (data::OVVector3{}));
    }
}

// An untagged blocker on the foliage layer rejects the probe even though foliage lies behind it.
// One on another layer is passed through, giving 1.0. A foliage blocker is accepted at its own
// top, 2.3.
INSTANTIATE_TEST_SUITE_P(
    Blockers, RaycastFilter,
    ::testing::Values(FilterCase{"untaggedOnTheFoliageLayerRejects", "Untagged", FOLIAGE_LAYER, false, 0.0f},
                      FilterCase{"berryOnAnotherLayerIsNotSeen", "Berry", OTHER_LAYER, true, 1.0f},
                      FilterCase{"moreFoliageInFrontIsAccepted", "BushGreens", FOLIAGE_LAYER, true, 2.3f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicRaycastQueryTest, AMissIsRejectedAndRecordedAsAProbe) {
    // This sphere covers x from 4 to 6, well away from the ray between (0, 3, 0) and the origin.
    Sphere("BushGreens", FOLIAGE_LAYER, {5.0f, 0.0f, 0.0f}, 1.0f);
    data::OVVector3 direction;
    EXPECT_EQ(service->GetRaycastHit({0.0f, 3.0f, 0.0f}, parent, true, direction), (data::OVVector3{}));
    // The marker is stored at the probe's start in local space, so (0, 3, 0) is looked up as (-1,
    // 3, 0).
    EXPECT_EQ(
        service->Gizmo().count({{-1.0f, 3.0f, 0.0f}, businesslogic::PhysicRaycastService::MARKER_REJECTED}),
        1u);
}

TEST_F(PhysicRaycastQueryTest, HitsComeNearestFirstAndAtMostAsManyAsAsked) {
    for (int i = 0; i < 6; ++i) {
        // Centres lie at z = 0, 2, up to 10. From z = -5 the ray enters them at distances 4.5, 6.5
        // and so on, so the limit of five drops the last one, at 14.5.
        Sphere("BushGreens", FOLIAGE_LAYER, {0.0f, 0.0f, static_cast<float>(i) * 2.0f}, 0.5f);
    }
    const PhysicRaycastQuery query(*physics);
    const auto hits = query.RaycastAll({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f},
                                       std::numeric_limits<float>::infinity(), 1 << FOLIAGE_LAYER, 5);
    ASSERT_EQ(hits.size(), 5u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    }
    EXPECT_EQ(hits.front().tag, "BushGreens");
    // A zero direction defines no ray, so the result is empty even with a mask of -1, which has
    // every layer bit set.
    EXPECT_TRUE(query.RaycastAll({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, 100.0f, -1, 5).empty());
}

TEST_F(PhysicRaycastQueryTest, RandomPointsFallInsideATurnedBoxAndSpreadOverIt) {
    util::Random::Seed(3);
    engine::GameObject& object = engine.CreateObject("Area");
    object.transform().SetPosition({4.0f, 1.0f, 0.0f});
    object.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({2.0f, 1.0f, 4.0f});
    box.SetCenter({0.0f, 0.5f, 0.0f});
    // Starting far outside the box on the opposite sides lets the first point set both extremes.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (int i = 0; i < 400; ++i) {
        // The points come back in world space. Undoing the object's position and 45 degree turn
        // lets them be compared with the box's own axis-aligned limits.
        const glm::vec3 local = object.transform().InverseTransformPoint(
            BoxColliderExtensions::GetRandomPointInsideCollider(box));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Size (2, 1, 4) around centre (0, 0.5, 0) gives x from -1 to 1, y from 0 to 1 and z from -2
    // to 2. The tolerance absorbs rounding from the two transforms.
    EXPECT_GE(low.x, -1.0f - 1e-4f);
    EXPECT_LE(high.x, 1.0f + 1e-4f);
    EXPECT_GE(low.y, 0.0f - 1e-4f);
    EXPECT_LE(high.y, 1.0f + 1e-4f);
    EXPECT_GE(low.z, -2.0f - 1e-4f);
    EXPECT_LE(high.z, 2.0f + 1e-4f);
    // Spread over the whole box, not bunched at its centre.
    EXPECT_LT(low.z, -1.8f);
    // The outer strip beyond 1.8 is a twentieth of the z range, so 400 evenly spread points would
    // almost certainly reach it.
    EXPECT_GT(high.z, 1.8f);
    EXPECT_GT(high.y, 0.9f);
}

} // namespace
} // namespace ov::main::test
