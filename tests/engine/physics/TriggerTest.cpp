/*
 * Builds small scenes from the fixture's boxes and spheres, steps the physics by hand and compares
 * which trigger-enter calls arrived. Small components attached to the objects act as probes: they
 * record tags, throw, or disable the other collider. A probe hears nothing until physics.Step
 * runs, so each test finishes its setup, tags included, before the first step. The expectations
 * are about exact numbers of calls, so a repeated enter fails a test just as a lost one does.
 */
#include "PhysicsFixture.h"

#include "engine/core/EngineLog.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace engine::test {
namespace {

class TriggerRecorder : public Component {
public:
    // The tag is read at the moment of the call, so it must be set before the step. Repeats are
    // kept, in order of arrival.
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.gameObject().Tag()); }
    std::vector<std::string> entered;
};

TEST_F(PhysicsFixture, MoreTouchingPairsThanBulletPoolsStillAllReportTheirEnter) {
    // Each pair stands apart from the others: a trigger and a solid sphere overlapping.
    const int pairs = PhysicsSystem::POOLED_CONTACTS + 44;
    std::vector<TriggerRecorder*> recorders;
    for (int i = 0; i < pairs; ++i) {
        const int row = i / 20;
        // Twenty pairs to a row, 3 units apart: i = 45 gives row 2, column 5, so (15, 0, 6). The
        // partner is only 0.3 away, so a pair overlaps itself and not its neighbours.
        const glm::vec3 at{static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(row) * 3.0f};
        GameObject& trigger = Sphere("trigger", at, 0.5f);
        trigger.GetComponent<SphereCollider>()->SetIsTrigger(true);
        recorders.push_back(&trigger.AddComponent<TriggerRecorder>());
        Sphere("solid", at + glm::vec3(0.3f, 0.0f, 0.0f), 0.5f).SetTag("Solid");
    }
    physics.Step(0.02);
    int entered = 0;
    for (const TriggerRecorder* recorder : recorders) {
        // Compares the whole list: a recorder with no entry, or with "Solid" twice, adds 0 and
        // leaves the sum below pairs.
        entered += recorder->entered == std::vector<std::string>{"Solid"} ? 1 : 0;
    }
    EXPECT_EQ(entered, pairs);
}

struct FallCase {
    const char* label;
    bool berryTrigger;
    bool groundTrigger;
    // A solid berry with an extra, larger trigger that rests in the ground for the whole run.
    bool restingWithTrigger;
};

// Readable parameter in test names and failure messages.
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.label;
}

// The plain TEST_F cases below share this fixture but have no parameter, so they must not call
// GetParam().
class GroundContactTest : public PhysicsFixture, public ::testing::WithParamInterface<FallCase> {};

TEST_P(GroundContactTest, FallingBodyReportsGroundExactlyOnceOnBothSides) {
    const FallCase& c = GetParam();
    GameObject& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.SetTag("Ground");
    ground.GetComponent<BoxCollider>()->SetIsTrigger(c.groundTrigger);
    auto& groundEvents = ground.AddComponent<TriggerRecorder>();

    GameObject& berry = Sphere("berry", {0, 1.0f, 0}, 0.2f);
    berry.SetTag("Berry");
    berry.GetComponent<SphereCollider>()->SetIsTrigger(c.berryTrigger);
    if (c.restingWithTrigger) {
        berry.AddComponent<SphereCollider>().SetRadius(0.3f);
        // back() has to be the collider just added. Were it the first one, the solid sphere would
        // become the trigger and the berry would no longer rest on the ground.
        berry.GetComponents<SphereCollider>().back()->SetIsTrigger(true);
    }
    berry.AddComponent<Rigidbody>();
    auto& berryEvents = berry.AddComponent<TriggerRecorder>();

    // 0.8 s of simulated time, which covers the fall and leaves steps afterwards in which a second
    // enter would show.
    for (int i = 0; i < 40; ++i) {
        physics.Step(0.02);
    }

    EXPECT_THAT(berryEvents.entered, ::testing::ElementsAre("Ground"));
    EXPECT_THAT(groundEvents.entered, ::testing::ElementsAre("Berry"));
}

INSTANTIATE_TEST_SUITE_P(Pairs, GroundContactTest,
                         ::testing::Values(FallCase{"trigger_berry_through_solid_ground", true, false, false},
                                           FallCase{"solid_berry_through_trigger_ground", false, true, false},
                                           FallCase{"resting_berry_with_trigger", false, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(GroundContactTest, TwoSolidsTouchingRaiseNoTriggerEnter) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10}).SetTag("Ground");
    // An empty list proves something only if the two really touch, so the ball starts just above
    // the ground and falls onto it.
    GameObject& ball = Sphere("ball", {0, 0.6f, 0}, 0.5f);
    ball.AddComponent<Rigidbody>();
    auto& events = ball.AddComponent<TriggerRecorder>();

    for (int i = 0; i < 40; ++i) {
        physics.Step(0.02);
    }

    EXPECT_TRUE(events.entered.empty());
}

TEST_F(GroundContactTest, LeavingAndComingBackEntersAgain) {
    GameObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.SetTag("Zone");
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject& ball = Sphere("ball", {0, 0, 0}, 0.2f);
    auto& body = ball.AddComponent<Rigidbody>();
    // Kinematic, so the ball moves only where SetPosition puts it.
    body.SetIsKinematic(true);
    auto& events = ball.AddComponent<TriggerRecorder>();

    physics.Step(0.02);
    physics.Step(0.02);
    ball.transform().SetPosition({5, 0, 0});
    // This step lets the physics see the pair apart. Without it the ball would be back before
    // anything was compared, and the list would hold one "Zone".
    physics.Step(0.02);
    ball.transform().SetPosition({0, 0, 0});
    physics.Step(0.02);
    physics.Step(0.02);

    EXPECT_THAT(events.entered, ::testing::ElementsAre("Zone", "Zone"));
}

class ThrowingReceiver : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override { throw std::runtime_error("handler failed"); }
};

TEST_F(GroundContactTest, FailingHandlerIsLoggedAndOthersStillHear) {
    LogCapture log;
    GameObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<ThrowingReceiver>();
    // Added after the thrower on the same object, so with delivery in that order it is reached
    // only if the exception is caught per receiver.
    auto& zoneEvents = zone.AddComponent<TriggerRecorder>();
    GameObject& ball = Sphere("ball", {0, 0, 0}, 0.2f);
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);

    physics.Step(0.02);

    EXPECT_EQ(zoneEvents.entered.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "handler failed"), 1u);
}

class DisableOtherOnEnter : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        ++(*calls);
        other.SetEnabled(false);
    }
    // Both sides point at one counter. It must be set before the first step, because the handler
    // dereferences it unchecked.
    int* calls = nullptr;
};

TEST_F(GroundContactTest, HandlerThatRemovesTheOtherColliderStopsItsDelivery) {
    int calls = 0;
    GameObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<DisableOtherOnEnter>().calls = &calls;
    GameObject& ball = Sphere("ball", {0, 0, 0}, 0.2f);
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<DisableOtherOnEnter>().calls = &calls;

    physics.Step(0.02);
    // The second step checks that the disabled collider does not raise a fresh enter.
    physics.Step(0.02);

    // Whichever side hears first takes the other out; the other side hears nothing.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine::test
