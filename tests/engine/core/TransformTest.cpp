/*
 * Checks how local and world poses relate through the parent chain. A point is scaled, rotated and
 * then moved by its parent, and the world setters undo that to find the local value. Reparenting,
 * cycle refusal, rotation about a pivot and the version number that reveals changes are covered
 * too. The fixture gives each test a fresh parent with one child.
 */
#include "EngineTestSupport.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

namespace engine::test {
namespace {

// Compares with a tolerance because rotations leave small float errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

class TransformTest : public EngineFixture {
protected:
    Transform& parent = engine->CreateObject("Parent").transform();
    Transform& child = engine->CreateObject("Child", &parent).transform();
};

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Yaw(90));
    parent.SetLocalScale({2, 2, 2});
    // Scaled by 2 this becomes (2, 0, 0), turned it becomes (0, 0, -2), and the parent's position
    // adds 10 on X.
    child.SetLocalPosition({1, 0, 0});
    // Turning +X by 90 degrees about +Y gives -Z.
    ExpectNear(child.Position(), {10, 0, -2});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // Forward is the local +Z axis, which the same turn carries to +X.
    ExpectNear(child.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, WorldSettersAndConversionsRoundTrip) {
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Yaw(30));
    // The uneven scale makes the length check below meaningful: a direction along Y would come out
    // 3 long if scale counted.
    parent.SetLocalScale({1, 3, 1});
    child.SetPosition({4, 5, 6});
    ExpectNear(child.Position(), {4, 5, 6});
    ExpectNear(parent.TransformPoint(parent.InverseTransformPoint({7, 8, 9})), {7, 8, 9});
    ExpectNear(parent.InverseTransformDirection(parent.TransformDirection({0, 0, 1})), {0, 0, 1});
    // Directions ignore scale.
    EXPECT_NEAR(glm::length(parent.TransformDirection({0, 1, 0})), 1.0f, 1e-5f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    Transform& other = engine->CreateObject("Other").transform();
    other.SetLocalPosition({0, 5, 0});
    other.SetLocalRotation(Yaw(45));
    child.SetLocalPosition({1, 1, 1});
    const glm::vec3 world = child.Position();

    child.SetParent(&other, true);
    ExpectNear(child.Position(), world);

    child.SetParent(&parent, false);
    // The local position was kept this time, and the parent has not been moved, so local and world
    // agree.
    ExpectNear(child.LocalPosition(), child.Position());
    EXPECT_EQ(other.Children().size(), 0u);
    EXPECT_EQ(parent.Children().size(), 1u);
}

TEST_F(TransformTest, ParentingIntoItsOwnSubtreeIsRefused) {
    // Accepting this would close a loop, and a walk up the parents would never end.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    child.SetParent(nullptr);
    child.SetPosition({2, 0, 0});
    // Relative to the pivot the child sits at (1, 0, 0); half a turn makes that (-1, 0, 0), which
    // is the world origin.
    child.RotateAround({1, 0, 0}, {0, 1, 0}, 180.0f);
    ExpectNear(child.Position(), {0, 0, 0});
    ExpectNear(child.Forward(), {0, 0, -1});
}

TEST_F(TransformTest, VersionChangesWithTheTransformOrAnAncestor) {
    const auto start = child.Version();
    parent.SetLocalPosition({0, 1, 0});
    const auto afterParent = child.Version();
    // Only the parent was touched, yet the child's version must differ, so a value cached from its
    // world pose can be recognised as stale.
    EXPECT_NE(afterParent, start);
    child.SetLocalScale({2, 2, 2});
    EXPECT_NE(child.Version(), afterParent);
    const auto settled = child.Version();
    // Reading the version must not change it, or every check would report a change.
    EXPECT_EQ(child.Version(), settled);
    Transform& other = engine->CreateObject("Other").transform();
    child.SetParent(&other);
    EXPECT_NE(child.Version(), settled);
}

} // namespace
} // namespace engine::test
