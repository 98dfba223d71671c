/*
 * Casts rays into small scenes of spheres, boxes and meshes and checks which colliders are hit, in
 * what order and at what distance. Most rays start at the origin and run along +z, so the expected
 * distance is the z of the collider's front: a sphere of radius 0.5 at z 5 is hit at 4.5. Many
 * tests change a collider and cast again with no frame between, because a query must see the scene
 * as it is at that moment; after Destroy a frame is run first. Queries go through the fixture's
 * physics system or through the static Physics facade, which components use.
 */
#include "PhysicsFixture.h"

#include "engine/core/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace engine::test {
namespace {

using ::testing::ElementsAreArray;

// Keeps the order of the hits, so comparing the names checks the sorting as well as the selection.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const auto& hit : hits) {
        names.push_back(hit.gameObject().Name());
    }
    return names;
}

// A square in the XY plane at z, facing -z, built from two triangles.
std::shared_ptr<Mesh> Square(float z, float half = 1.0f) {
    // With half at 1 the corners are numbered 0 to 3 round the square, starting at -1,-1. Tests
    // that add to this mesh rely on that numbering.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, -half, z}, {half, -half, z}, {half, half, z}, {-half, half, z}};
    // The triangles share the diagonal from corner 0 to corner 2. Their winding sets the facing:
    // for 0, 2, 1 the edges (2,2,0) and (2,0,0) have the cross product (0,0,-4), which points to
    // -z.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

class RaycastTest : public PhysicsFixture {};

struct MaskCase {
    const char* label;
    // Bit n stands for layer n, so 1u << 3 selects layer 3 alone.
    std::uint32_t mask;
    // Names from near to far; the order is compared too.
    std::vector<std::string> expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.label;
}

class RaycastMaskTest : public PhysicsFixture, public ::testing::WithParamInterface<MaskCase> {};

// The four spheres stand in one line, so the ray passes through each of them and the mask alone
// decides which are reported.
TEST_P(RaycastMaskTest, HitsOnlyCollidersOnLayersOfTheMask) {
    Sphere("layer0", {0, 0, 2}, 0.5f, 0);
    Sphere("layer3", {0, 0, 4}, 0.5f, 3);
    Sphere("layer8", {0, 0, 6}, 0.5f, 8);
    Sphere("layer31", {0, 0, 8}, 0.5f, 31);

    // Room for 10 hits, more than there are spheres, so a short result cannot come from the limit.
    auto hits =
        physics.RaycastAll({0, 0, 0}, {0, 0, 1}, PhysicsSystem::INFINITE_DISTANCE, GetParam().mask, 10);

    EXPECT_THAT(Names(hits), ElementsAreArray(GetParam().expected));
}

// Layer 31 uses the highest bit of the mask, which a signed type would treat as the sign; the
// shifts are on 1u for that reason. The combined mask shows that bits add up: 8 + 256 selects
// layers 3 and 8.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastMaskTest,
    ::testing::Values(MaskCase{"all", PhysicsSystem::ALL_LAYERS, {"layer0", "layer3", "layer8", "layer31"}},
                      MaskCase{"none", 0u, {}}, MaskCase{"default", 1u << 0, {"layer0"}},
                      MaskCase{"three_and_eight", (1u << 3) | (1u << 8), {"layer3", "layer8"}},
                      MaskCase{"top_bit", 1u << 31, {"layer31"}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// A limit on the number of hits, and the names that must be left, nearest first.
struct MaxHitsCase {
    int maxHits;
    std::vector<std::string> expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const MaxHitsCase& c, std::ostream* os) {
    *os << "maxHits=" << c.maxHits;
}

class RaycastMaxHitsTest : public PhysicsFixture, public ::testing::WithParamInterface<MaxHitsCase> {};

TEST_P(RaycastMaxHitsTest, KeepsTheNearestHitsSortedByDistance) {
    // Created out of distance order, so any unsorted result shows.
    Sphere("at5", {0, 0, 5});
    Sphere("at2", {0, 0, 2});
    Sphere("at8", {0, 0, 8});
    Sphere("at3", {0, 0, 3});

    auto hits = physics.RaycastAll({0, 0, 0}, {0, 0, 1}, PhysicsSystem::INFINITE_DISTANCE,
                                   PhysicsSystem::ALL_LAYERS, GetParam().maxHits);

    EXPECT_THAT(Names(hits), ElementsAreArray(GetParam().expected));
    // Neighbours are compared, so the loop has nothing to do for zero or one hit. Strictly less is
    // right because the spheres are hit at four different distances: 1.5, 2.5, 4.5 and 7.5.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    }
}

// A limit of 2 must give at2 and at3, although at5 was created first: the limit applies after
// sorting by distance. Zero gives no hits, and a limit above the number of spheres gives just
// those there are.
INSTANTIATE_TEST_SUITE_P(Limits, RaycastMaxHitsTest,
                         ::testing::Values(MaxHitsCase{0, {}}, MaxHitsCase{1, {"at2"}},
                                           MaxHitsCase{2, {"at2", "at3"}},
                                           MaxHitsCase{4, {"at2", "at3", "at5", "at8"}},
                                           MaxHitsCase{100, {"at2", "at3", "at5", "at8"}}));

TEST_F(RaycastTest, HitCarriesPointNormalDistanceAndTheObjectsTag) {
    GameObject& leaf = Sphere("leaf", {0, 1, 5}, 1.0f);
    leaf.SetTag("BushGreens");

    // The direction has length 2 on purpose. The distance must still come out as 4 in world units,
    // the sphere's centre at 5 less its radius of 1, so the length of the direction must not scale
    // it.
    auto hit = physics.Raycast({0, 1, 0}, {0, 0, 2});

    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Tag(), "BushGreens");
    EXPECT_EQ(&hit->gameObject(), &leaf);
    EXPECT_EQ(hit->collider, leaf.GetComponent<SphereCollider>());
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, glm::vec3(0, 1, 4)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(0, 0, -1)), 0.0f, 1e-3f);
}

// The nearer object is reported even though its tag is of no interest, so a caller can tell that
// something stands in front of the leaf.
TEST_F(RaycastTest, NearestHitOfANearTagAndAFarTagIsTheNearOne) {
    Sphere("trunk", {0, 0, 3}).SetTag("Untagged");
    Sphere("leaf", {0, 0, 6}).SetTag("BushGreens");

    auto hits = physics.RaycastAll({0, 0, 0}, {0, 0, 1}, PhysicsSystem::INFINITE_DISTANCE,
                                   PhysicsSystem::ALL_LAYERS, 5);

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front().Tag(), "Untagged");
    EXPECT_EQ(hits.back().Tag(), "BushGreens");
}

// What counts is the distance to the surface. The near sphere's front is at 1.5, inside a limit of
// 10 but outside a limit of 1; the far one's is at 19.5.
TEST_F(RaycastTest, MaxDistanceStopsTheRay) {
    Sphere("near", {0, 0, 2});
    Sphere("far", {0, 0, 20});

    EXPECT_THAT(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 10.0f)), ElementsAreArray({"near"}));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 1.0f).has_value());
}

// A sphere stands in the way of a proper ray, so the empty results come from the input: a
// direction without length, a distance of zero, and a NaN in the origin or the direction.
TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    Sphere("target", {0, 0, 2});

    EXPECT_TRUE(physics.RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_TRUE(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 0.0f).empty());
    EXPECT_TRUE(physics.RaycastAll({NAN, 0, 0}, {0, 0, 1}).empty());
    EXPECT_TRUE(physics.RaycastAll({0, 0, 0}, {0, NAN, 1}).empty());
}

TEST_F(RaycastTest, TriggersAreHitUnlessIgnored) {
    Sphere("trigger", {0, 0, 2}).GetComponent<SphereCollider>()->SetIsTrigger(true);
    Sphere("solid", {0, 0, 4});

    // Without a trigger argument both are reported, the trigger first as the nearer one.
    EXPECT_THAT(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1})), ElementsAreArray({"trigger", "solid"}));
    EXPECT_THAT(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, PhysicsSystem::INFINITE_DISTANCE,
                                         PhysicsSystem::ALL_LAYERS, 5, QueryTriggerInteraction::IGNORE)),
                ElementsAreArray({"solid"}));
}

// No frame runs between the moves and the casts, so the query itself has to pick up the new
// transform. The last position gives 8 - 0.5 = 7.5.
TEST_F(RaycastTest, CollidersFollowTheirTransformBetweenQueries) {
    GameObject& target = Sphere("target", {0, 0, 5});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    target.transform().SetPosition({10, 0, 5});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    target.transform().SetPosition({0, 0, 8});
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

// Casts a ray, makes a change, casts again, all inside one Update: what a frame of several taps does.
class TwoRaysInOneUpdate : public Component {
public:
    // Must be set before the frame runs: Update calls it without a check, and an empty
    // std::function throws.
    std::function<void()> change;
    // Distances of the two rays; empty when the ray hit nothing.
    std::optional<float> before;
    std::optional<float> after;

    void Update() override {
        before = Distance();
        change();
        after = Distance();
    }

private:
    // Goes through the static facade, as game code in a component does, and turns a miss into an
    // empty value.
    static std::optional<float> Distance() {
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
        return hit ? std::optional<float>(hit->distance) : std::nullopt;
    }
};

// One change to make between the rays. It gets the parent and the object with the collider, and
// after is the distance the second ray must report, or empty for a miss.
struct ChangeBetweenRays {
    const char* label;
    std::function<void(GameObject& holder, GameObject& target)> change;
    std::optional<float> after;
};

// At the start the sphere of radius 0.5 is at z 5 under a parent at the origin, so the first ray
// measures 4.5 in each case.
TEST_F(RaycastTest, AChangeBetweenTwoRaysOfOneFrameIsSeenByTheSecond) {
    const std::vector<ChangeBetweenRays> cases{
        {"the collider moved",
         [](GameObject&, GameObject& t) {
             // The new front is at 8 - 0.5 = 7.5.
             t.transform().SetLocalPosition({0, 0, 8});
         },
         7.5f},
        {"its parent moved",
         [](GameObject& h, GameObject&) {
             // The collider's own local position stays as it is; the parent carries it to z 7, so
             // its front is at 6.5.
             h.transform().SetPosition({0, 0, 2});
         },
         6.5f},
        {"moved out of the ray",
         [](GameObject&, GameObject& t) {
             // Nine units to the side with a radius of 0.5: the ray along the z axis passes it by.
             t.transform().SetLocalPosition({9, 0, 5});
         },
         std::nullopt},
        {"the radius grew",
         [](GameObject&, GameObject& t) { t.GetComponent<SphereCollider>()->SetRadius(2.0f); }, 3.0f},
        {"the object switched off", [](GameObject&, GameObject& t) { t.SetActive(false); }, std::nullopt},
        {"a second collider appeared",
         [](GameObject& h, GameObject&) {
             // Created in the middle of Update, in the engine the holder lives in. Its front is at
             // 2 - 0.5 = 1.5, so it must hide the target for the second ray.
             GameObject& nearer = h.engine().CreateObject("nearer");
             nearer.transform().SetPosition({0, 0, 2});
             nearer.AddComponent<SphereCollider>().SetRadius(0.5f);
         },
         1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new world for each case, so that one change cannot affect the next.
        Engine world;
        world.AddSystem(std::make_unique<PhysicsSystem>());
        GameObject& holder = world.CreateObject("holder");
        GameObject& target = world.CreateObject("target", &holder.transform());
        target.transform().SetLocalPosition({0, 0, 5});
        target.AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& caster = world.CreateObject("caster").AddComponent<TwoRaysInOneUpdate>();
        // Captures by reference, which holds because the frame that calls it runs within this same
        // pass of the loop.
        caster.change = [&] { c.change(holder, target); };
        world.RunOneFrame();
        ASSERT_TRUE(caster.before.has_value());
        EXPECT_NEAR(*caster.before, 4.5f, 1e-3f);
        // Checked before the values are read: past this line either both distances exist or
        // neither does.
        ASSERT_EQ(caster.after.has_value(), c.after.has_value());
        if (c.after) {
            EXPECT_NEAR(*caster.after, *c.after, 1e-3f);
        }
    }
}

TEST_F(RaycastTest, ScaleAndCentreShapeTheCollider) {
    GameObject& parent = engine.CreateObject("parent");
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = engine.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 5});
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize({1, 1, 1});
    box.SetCenter({0, 0, 1});

    // World centre z = 2 * (5 + 1) = 12, half size 1.
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 11.0f, 1e-3f);
    // The bounds must agree with the ray and be in world space: 12 less 1 and 12 plus 1.
    Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.min.z, 11.0f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 13.0f, 1e-4f);

    // Back at scale 1 the centre is at 5 + 1 = 6 and half the size is 0.5, which gives 5.5.
    // Changing only the parent's scale has to reach the child's collider.
    parent.transform().SetLocalScale({1, 1, 1});
    hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
}

TEST_F(RaycastTest, ChangedColliderPropertiesTakeEffect) {
    GameObject& target = Sphere("target", {0, 0, 5}, 0.5f);
    auto& sphere = *target.GetComponent<SphereCollider>();
    ASSERT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);

    // The front comes nearer without the object moving: 5 - 2 = 3.
    sphere.SetRadius(2.0f);
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 3.0f, 1e-3f);

    // The centre is an offset from the object, so the sphere is now round z 4. With the radius of
    // 2 from the step before, its front is at 2.
    sphere.SetCenter({0, 0, -1});
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3f);
}

TEST_F(RaycastTest, MeshColliderReadsTheMeshFilterAndRebuildsOnNewVersion) {
    GameObject& object = engine.CreateObject("mesh");
    auto& filter = object.AddComponent<MeshFilter>();
    filter.mesh = Square(4.0f);
    // Gets no mesh of its own, so it has to take the one from the filter.
    object.AddComponent<MeshCollider>();

    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    // The sign is left open: the test asks that the normal lies along z, not which way it points.
    EXPECT_NEAR(std::abs(hit->normal.z), 1.0f, 1e-3f);

    for (auto& v : filter.mesh->vertices) {
        v.z = 7.0f;
    }
    // The vertices were edited in place, in the same mesh object, so the pointer cannot show that
    // anything changed. This call announces it, and the next cast must use the new positions.
    filter.mesh->MarkChanged();
    hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 7.0f, 1e-3f);

    // Here the mesh object itself is replaced, which has to be noticed without MarkChanged.
    filter.mesh = Square(2.0f);
    hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
}

TEST_F(RaycastTest, MeshRayReportsEveryCrossing) {
    GameObject& object = engine.CreateObject("layers");
    auto mesh = Square(3.0f);
    // A second square behind the first, in the same mesh.
    mesh->vertices.insert(mesh->vertices.end(), {{-1, -1, 6}, {1, -1, 6}, {1, 1, 6}, {-1, 1, 6}});
    // The same pattern as in Square with 4 added to each index, since the new corners follow the
    // first four.
    mesh->triangles.insert(mesh->triangles.end(), {4, 6, 5, 4, 7, 6});
    object.AddComponent<MeshCollider>().SetSharedMesh(mesh);

    // The squares' diagonals run where x equals y. Starting at 0.3, 0.2 keeps the ray off that
    // shared edge, so it goes through one triangle of each square.
    auto hits = physics.RaycastAll({0.3f, 0.2f, 0}, {0, 0, 1});

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 6.0f, 1e-3f);
}

// The nearest hit is found on its own path (nothing collected, the ray cut at each hit): across a scene of
// every kind of collider, on and off the mask, triggers or not, it must be the first of all hits.
TEST_F(RaycastTest, NearestHitIsTheFirstOfAllHitsFromEverySide) {
    // Builds a box from -2 to 2 that is open on two sides: Square gives the face at z -2, and the
    // loop copies its corners to z 2.
    GameObject& shell = engine.CreateObject("shell");
    auto mesh = Square(-2.0f, 2.0f);
    for (std::uint32_t i : {0u, 1u, 2u, 3u}) {
        // The sum is a new vector, complete before push_back can move the storage it was read
        // from.
        mesh->vertices.push_back(mesh->vertices[i] + glm::vec3(0, 0, 4));
    }
    // In pairs, these triangles are the face at z 2, the side at y -2 and the side at y 2. The
    // sides at x -2 and x 2 stay open, so some rays get in without crossing the shell.
    mesh->triangles.insert(mesh->triangles.end(), {4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2});
    shell.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    Sphere("inner", {0.4f, 0, 0}, 0.6f);
    Sphere("masked", {0, 0.8f, 0.5f}, 0.5f, 3);
    Sphere("outer", {0, 0, 3.0f}, 0.7f);
    Box("box", {-0.8f, -0.6f, 0.3f}, {0.5f, 0.5f, 0.5f});
    Sphere("trigger", {0.9f, 0.9f, -0.9f}, 0.5f).GetComponent<SphereCollider>()->SetIsTrigger(true);

    // The second mask has all bits but that of layer 3, which takes out the sphere named masked.
    const std::uint32_t masks[] = {PhysicsSystem::ALL_LAYERS, ~(1u << 3)};
    const QueryTriggerInteraction modes[] = {QueryTriggerInteraction::COLLIDE,
                                             QueryTriggerInteraction::IGNORE};
    constexpr int RAYS = 60;
    int hit = 0;
    for (int i = 0; i < RAYS; ++i) {
        // Spreads the origins over a sphere: y falls in equal steps from about 0.98 to -0.98, r is
        // the radius of the circle at that height, and the angle grows by 2.4 radians each time so
        // that the points wind round in a spiral.
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / RAYS;
        const float r = std::sqrt(1.0f - y * y);
        const float a = static_cast<float>(i) * 2.4f;
        // On a radius of 5, outside the colliders, looking at the centre. With a maximum distance
        // of 6 the ray ends 1 unit beyond it.
        const glm::vec3 origin = glm::vec3(std::cos(a) * r, y, std::sin(a) * r) * 5.0f;
        for (std::uint32_t mask : masks) {
            for (QueryTriggerInteraction mode : modes) {
                SCOPED_TRACE(testing::Message() << "ray " << i << " mask " << mask << " triggers "
                                                << (mode == QueryTriggerInteraction::COLLIDE));
                auto all = physics.RaycastAll(origin, -origin, 6.0f, mask, 16, mode);
                auto nearest = physics.Raycast(origin, -origin, 6.0f, mask, mode);
                // A third way to the same answer: a list limited to one hit must hold the same
                // collider as the full list's first.
                auto first = physics.RaycastAll(origin, -origin, 6.0f, mask, 1, mode);
                ASSERT_EQ(nearest.has_value(), !all.empty());
                ASSERT_EQ(first.size(), all.empty() ? 0u : 1u);
                // With the same answer from all three queries there is nothing further to compare
                // on a miss.
                if (all.empty()) {
                    continue;
                }
                ++hit;
                EXPECT_EQ(nearest->collider, all.front().collider);
                EXPECT_NEAR(nearest->distance, all.front().distance, 1e-4f);
                EXPECT_NEAR(glm::length(nearest->point - all.front().point), 0.0f, 1e-4f);
                EXPECT_NEAR(glm::length(nearest->normal - all.front().normal), 0.0f, 1e-4f);
                EXPECT_EQ(first.front().collider, all.front().collider);
            }
        }
    }
    // There are 240 combinations, 60 rays with 2 masks and 2 modes. Asking for more than 60 hits
    // keeps the test from passing on a scene the rays mostly miss.
    EXPECT_GT(hit, RAYS);
}

TEST_F(RaycastTest, MeshWithoutUsableTrianglesCollidesWithNothing) {
    GameObject& object = engine.CreateObject("broken");
    auto mesh = Square(4.0f);
    // The mesh has four vertices, so 99 and 7 point outside it and spoil the first two triangles,
    // and the last two indices do not make up a triangle.
    mesh->triangles = {0, 1, 99, 7, 2, 3, 0, 1};
    object.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    GameObject& empty = engine.CreateObject("empty");
    // The other way to have nothing to collide with: no shared mesh and no filter to read one
    // from.
    empty.AddComponent<MeshCollider>();

    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST_F(RaycastTest, DisabledAndDestroyedCollidersAreNoLongerHit) {
    GameObject& target = Sphere("target", {0, 0, 5});
    auto& collider = *target.GetComponent<SphereCollider>();

    collider.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    // Switched back on, and checked, before the next step, so each miss has one cause. The same
    // goes for making the object active again before it is destroyed.
    collider.SetEnabled(true);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    target.SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    target.SetActive(true);

    engine.Destroy(target);
    // Destroy is followed by a frame before the collider is looked for.
    RunFrames(1);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

// The object itself stays; removing the one component must be enough to take its shape out of the
// scene.
TEST_F(RaycastTest, DestroyedColliderComponentAloneIsNoLongerHit) {
    GameObject& target = Sphere("target", {0, 0, 5});
    engine.Destroy(*target.GetComponent<SphereCollider>());
    RunFrames(1);

    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

// Both colliders belong to the same object and body, so the object's name cannot tell them apart.
// The hit has to point to the exact component: the one ahead of the origin, or the one 3 units to
// the side.
TEST_F(RaycastTest, HitOnABodyWithSeveralCollidersNamesTheColliderHit) {
    GameObject& object = engine.CreateObject("double");
    object.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& front = object.AddComponent<SphereCollider>();
    front.SetCenter({0, 0, 2});
    auto& side = object.AddComponent<SphereCollider>();
    side.SetCenter({3, 0, 2});

    auto frontHit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    auto sideHit = physics.Raycast({3, 0, 0}, {0, 0, 1});

    ASSERT_TRUE(frontHit && sideHit);
    EXPECT_EQ(frontHit->collider, &front);
    EXPECT_EQ(sideHit->collider, &side);
}

// The static calls get no engine passed in, so finding the sphere shows that they reach the
// fixture's one by themselves.
TEST_F(RaycastTest, FacadeQueriesTheCurrentEngine) {
    Sphere("target", {0, 0, 5});

    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

} // namespace
} // namespace engine::test
