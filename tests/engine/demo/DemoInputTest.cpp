#include "DemoRun.h"

#include "orvanta/DemoCluster.h"

#include <cmath>
#include <string>

namespace ov::app::test {
namespace {

glm::vec2 CentreOf(const Json& sphere) {
    return {sphere.at("x").get<float>(), sphere.at("y").get<float>()};
}

bool InsideRect(const Json& rect, glm::vec2 p) {
    return p.x > rect.at("x").get<float>() && p.y > rect.at("y").get<float>() &&
           p.x < rect.at("x").get<float>() + rect.at("w").get<float>() &&
           p.y < rect.at("y").get<float>() + rect.at("h").get<float>();
}

// The button's listener regrows; the lilac sphere behind it would pop if the tap reached the world.
TEST(DemoInputTest, TapOnTheButtonRunsItsListenerAndNotTheSphereBehindIt) {
    const Json& lilac = SphereIn(DemoLayout(), "LilacSphere");
    const Json& button = DemoLayout().at("button");
    const glm::vec2 point{CentreOf(lilac).x, button.at("y").get<float>() + 15.0f};
    ASSERT_TRUE(InsideRect(button, point));
    ASSERT_LT(glm::length(point - CentreOf(lilac)), lilac.at("screenRadius").get<float>() - 5.0f);

    const DemoRun run = RunDemo("tap_button", "frames 2\n"
                                              "tap-object SkySphere\n"
                                              "wait 0.5\n"
                                              "tap " +
                                                  ReferencePoint(point.x, point.y) +
                                                  "\n"
                                                  "frames 2\n"
                                                  "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json& tap = run.Line("tap");
    EXPECT_EQ(tap.at("hit"), "ui");
    EXPECT_EQ(tap.at("handler"), DEMO_REGROW_BUTTON);
    EXPECT_TRUE(tap.at("clicked").get<bool>());
    const Json& demo = run.Demo();
    EXPECT_EQ(demo.at("regrows"), 1);
    EXPECT_EQ(demo.at("pops"), 1);
    EXPECT_FALSE(SphereIn(demo, "LilacSphere").at("popped").get<bool>());
    EXPECT_FALSE(SphereIn(demo, "SkySphere").at("popped").get<bool>());
}

TEST(DemoInputTest, TapOnTheButtonWithNothingPoppedDoesNothing) {
    const DemoRun run = RunDemo("tap_idle_button", "frames 2\ntap-object RegrowButton\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Line("tap-object").at("handler"), DEMO_REGROW_BUTTON);
    EXPECT_EQ(run.Demo().at("status"), "All 7 spheres in place");
    EXPECT_FALSE(run.Demo().at("button").at("interactable").get<bool>());
    EXPECT_EQ(run.Demo().at("regrows"), 0);
    EXPECT_EQ(run.Demo().at("pops"), 0);
}

// Each tap goes through the collider and the event system; the pop sound starts with it.
TEST(DemoInputTest, TapOnASpherePopsItAndOnlyIt) {
    for (const char* name : {"MintSphere", "ButterSphere", "LilacSphere"}) {
        SCOPED_TRACE(name);
        const DemoRun run = RunDemo(std::string("tap_") + name, std::string("frames 2\ntap-object ") + name +
                                                                    "\nstate\nwait 0.5\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const Json& tap = run.Line("tap-object");
        EXPECT_EQ(tap.at("hit"), "world");
        EXPECT_EQ(tap.at("target"), name);
        EXPECT_TRUE(tap.at("clicked").get<bool>());
        const Json& demo = run.Demo(0);
        EXPECT_EQ(demo.at("popped"), 1);
        EXPECT_TRUE(SphereIn(demo, name).at("popped").get<bool>());
        EXPECT_TRUE(demo.at("popSoundPlaying").get<bool>());
        EXPECT_TRUE(demo.at("button").at("interactable").get<bool>());
        EXPECT_EQ(demo.at("status"), "1 of 7 popped");
        // The pop is short: it has finished and gone quiet half a second later.
        EXPECT_FALSE(run.Demo(1).at("popSoundPlaying").get<bool>());
    }
}

// A popped sphere stops catching taps, so a second tap on the same spot reaches the sphere behind it.
TEST(DemoInputTest, SecondTapWhereASpherePoppedReachesTheSphereBehind) {
    const Json& mint = SphereIn(DemoLayout(), "MintSphere");
    const Json& coral = SphereIn(DemoLayout(), "CoralSphere");
    const glm::vec2 overlap = glm::mix(CentreOf(mint), CentreOf(coral), 0.7f);
    const std::string at = ReferencePoint(overlap.x, overlap.y);
    const DemoRun run = RunDemo("tap_twice", "frames 2\ntap " + at + "\ntap " + at + "\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Line("tap", 0).at("target"), "MintSphere");
    EXPECT_EQ(run.Line("tap", 1).at("target"), "CoralSphere");
    EXPECT_EQ(run.Demo().at("pops"), 2);
}

struct DragCase {
    const char* name;
    // What the finger lands on ("" for the background).
    const char* target;
    glm::vec2 from; // screen pixels
    glm::vec2 by;
    float yaw; // expected degrees
    float pitch;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

// 0.2 degrees per reference pixel is 0.4 per pixel of the 540-wide screen.
constexpr float PER_PIXEL = DemoCluster::DEGREES_PER_REFERENCE_PIXEL * 2.0f;

class DemoDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DemoDragTest, DragTurnsTheClusterByTheFingersTravel) {
    const DragCase& drag = GetParam();
    const glm::vec2 to = drag.from + drag.by;
    const DemoRun run = RunDemo(std::string("drag_") + drag.name,
                                "frames 2\ndrag " + ReferencePoint(drag.from.x, drag.from.y) + " " +
                                    ReferencePoint(to.x, to.y) + " 0.4\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json& demo = run.Demo();
    EXPECT_NEAR(demo.at("yaw").get<float>(), drag.yaw, 0.5f);
    EXPECT_NEAR(demo.at("pitch").get<float>(), drag.pitch, 0.5f);
    EXPECT_EQ(run.Line("drag").at("target"), drag.target);
    EXPECT_TRUE(run.Line("drag").at("dragged").get<bool>());
    EXPECT_EQ(demo.at("pops"), 0) << "a drag is not a tap";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DemoDragTest,
    ::testing::Values(
        // A drag to the right spins the front of the cluster to the right: a negative turn about +y.
        DragCase{"right_over_background", "", {30.0f, 660.0f}, {200.0f, 0.0f}, -200.0f * PER_PIXEL, 0.0f},
        DragCase{"left_over_background", "", {500.0f, 660.0f}, {-150.0f, 0.0f}, 150.0f * PER_PIXEL, 0.0f},
        // A drag up tilts the front up.
        DragCase{"up_over_background", "", {500.0f, 430.0f}, {0.0f, -100.0f}, 0.0f, 100.0f * PER_PIXEL},
        // Starting on a sphere turns the cluster too, and does not pop it.
        DragCase{
            "right_from_a_sphere", "MintSphere", {212.0f, 422.0f}, {120.0f, 0.0f}, -120.0f * PER_PIXEL, 0.0f},
        // A finger that lands on the UI does not turn the world behind it.
        DragCase{"from_the_button", "RegrowButton", {150.0f, 800.0f}, {200.0f, -150.0f}, 0.0f, 0.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct NudgeCase {
    float pixels;
    bool pops;
};

// Readable parameter in test names and failure messages.
void PrintTo(const NudgeCase& c, std::ostream* os) {
    *os << "pixels=" << c.pixels << " pops=" << c.pops;
}

class DemoNudgeTest : public ::testing::TestWithParam<NudgeCase> {};

// The drag threshold is 10 pixels at 160 dpi: a shorter slip of the finger is still a tap.
TEST_P(DemoNudgeTest, SmallMovementOnASphereIsATapAndALongerOneADrag) {
    const NudgeCase& nudge = GetParam();
    const glm::vec2 from = CentreOf(SphereIn(DemoLayout(), "PeachSphere"));
    const glm::vec2 to = from + glm::vec2(nudge.pixels, 0.0f);
    const DemoRun run = RunDemo("nudge_" + std::to_string(static_cast<int>(nudge.pixels)),
                                "frames 2\ndrag " + ReferencePoint(from.x, from.y) + " " +
                                    ReferencePoint(to.x, to.y) + " 0.1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json& drag = run.Line("drag");
    EXPECT_EQ(drag.at("target"), "PeachSphere");
    EXPECT_EQ(drag.at("clicked").get<bool>(), nudge.pops);
    EXPECT_EQ(drag.at("dragged").get<bool>(), !nudge.pops);
    EXPECT_EQ(SphereIn(run.Demo(), "PeachSphere").at("popped").get<bool>(), nudge.pops);
}

INSTANTIATE_TEST_SUITE_P(Nudges, DemoNudgeTest,
                         ::testing::Values(NudgeCase{4.0f, true}, NudgeCase{9.0f, true},
                                           NudgeCase{14.0f, false}, NudgeCase{40.0f, false}));

} // namespace
} // namespace ov::app::test
