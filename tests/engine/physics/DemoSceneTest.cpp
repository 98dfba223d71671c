/*
 * Plays one berry's life through raycasts, tweens, routines, physics and triggers running together
 * in one engine. A raycast on the foliage layer picks the spot, then the berry's Start launches a
 * growth tween and a timed routine side by side. The routine makes the body dynamic, and the
 * contact with the ground destroys the object. The test steps exact frames and checks each stage
 * in turn.
 */
#include "PhysicsFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine::test {
namespace {

constexpr int FOLIAGE_LAYER = 8;

// A berry in miniature: grows in, hangs kinematic for half a second, drops, and is gone once it meets the
// ground.
class DemoBerry : public Component {
public:
    void Start() override {
        Tweens::Scale(transform(), glm::vec3(1.0f), 0.3)->OnComplete([this] { grown = true; });
        StartRoutine(Life());
    }

    void OnTriggerEnter(Collider& other) override {
        // The berry starts on the bush's surface, so without the tag check a contact with the bush
        // could end it before it fell.
        if (other.gameObject().CompareTag("Ground")) {
            ++*groundContacts;
            gameObject().engine().Destroy(gameObject());
        }
    }

    Routine Life() {
        co_await WaitForSeconds(0.5);
        released = true;
        gameObject().GetComponent<Rigidbody>()->SetIsKinematic(false);
    }

    bool grown = false;
    bool released = false;
    // Must be set before the first contact, as the handler dereferences it unchecked. The counter
    // lives outside the component so it can be read after the berry is destroyed.
    int* groundContacts = nullptr;
};

class DemoSceneTest : public PhysicsFixture {
protected:
    DemoSceneTest() { engine.AddSystem(std::make_unique<TweenSystem>()).SetDefaultEase(Ease::LINEAR); }
};

TEST_F(DemoSceneTest, BerryIsPlacedByRaycastGrowsHangsFallsAndEndsOnTheGround) {
    GameObject& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    ground.SetTag("Ground");
    // Spans x 2.2 to 2.8, so it stands between the probe's start at x 3 and the bush. Only its
    // default layer keeps the ray from stopping here.
    GameObject& trunk = Sphere("trunk", {2.5f, 2, 0}, 0.3f);
    trunk.SetTag("Untagged");
    GameObject& bush = Sphere("bush", {0, 2, 0}, 1.0f, FOLIAGE_LAYER);
    bush.SetTag("BushGreens");

    // Probe from outside towards the bush centre on the foliage layer only, as berry placement does.
    auto hits = physics.RaycastAll({3, 2, 0}, glm::vec3(0, 2, 0) - glm::vec3(3, 2, 0),
                                   PhysicsSystem::INFINITE_DISTANCE, 1u << FOLIAGE_LAYER, 5);
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits.front().Tag(), "BushGreens");
    EXPECT_NEAR(glm::distance(hits.front().point, glm::vec3(1, 2, 0)), 0.0f, 1e-3f);

    GameObject& berryObject = engine.CreateObject("Berry0");
    berryObject.transform().SetPosition(hits.front().point);
    berryObject.transform().SetLocalScale(glm::vec3(0.2f));
    auto& collider = berryObject.AddComponent<SphereCollider>();
    collider.SetRadius(0.15f);
    collider.SetIsTrigger(true);
    berryObject.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& berry = berryObject.AddComponent<DemoBerry>();
    int groundContacts = 0;
    berry.groundContacts = &groundContacts;
    // A weak pointer reports the destruction without prolonging the object's life. The references
    // to the berry must not be used once it has expired.
    std::weak_ptr<GameObject> alive = berryObject.weak_from_this();

    // 0.4 s lies between the end of the growth at 0.3 s and the release at 0.5 s, so the berry is
    // full size but still hanging.
    RunFrames(20); // 0.4 s
    EXPECT_TRUE(berry.grown);
    EXPECT_EQ(berryObject.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(berry.released);
    EXPECT_EQ(berryObject.transform().Position(), glm::vec3(1, 2, 0));

    RunFrames(10); // 0.6 s
    EXPECT_TRUE(berry.released);

    int framesToGround = 0;
    // The limit of 100 frames ends the loop even if the berry never reaches the ground.
    while (!alive.expired() && framesToGround < 100) {
        RunFrames(1);
        ++framesToGround;
    }

    // A 2 m drop takes about 0.64 s, 32 frames.
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(groundContacts, 1);
    EXPECT_NEAR(framesToGround, 32, 4);
}

} // namespace
} // namespace engine::test
