/*
 * Checks the field of view chosen for a screen's aspect by turning it back into a visible width.
 * Screens narrower than the reference must widen the angle until that width matches the authored
 * one; the others must get the authored angle back.
 */
#include "main/garden/GardenCameraFit.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace ov::main {
namespace {

// How wide the view is at one unit's distance: what must not shrink on a tall screen.
float ViewWidth(float verticalFieldOfView, float aspect) {
    // The tangent has to grow as the aspect shrinks: 50 degrees gives about 0.93 at aspect 1, but
    // only 0.42 at 0.45.
    return 2.0f * std::tan(glm::radians(verticalFieldOfView) * 0.5f) * aspect;
}

TEST(GardenCameraFitTest, TallScreensSeeTheAuthoredWidthAndWideOnesKeepTheAuthoredView) {
    struct Case {
        const char* screen;
        float aspect;
        bool widened;
    };
    const Case cases[] = {
        {"1080x2400", 1080.0f / 2400.0f, true},
        {"360x800", 360.0f / 800.0f, true},
        {"1080x1920", 1080.0f / 1920.0f, false},
        {"1280x720", 1280.0f / 720.0f, false},
        {"no screen", 0.0f, false},
    };
    const float authored = 50.0f;
    const float authoredWidth = ViewWidth(authored, GardenCameraFit::REFERENCE_ASPECT);
    for (const Case& c : cases) {
        const float fieldOfView = GardenCameraFit::FieldOfViewFor(authored, c.aspect);
        if (c.widened) {
            EXPECT_GT(fieldOfView, authored) << c.screen;
            EXPECT_NEAR(ViewWidth(fieldOfView, c.aspect), authoredWidth, 1e-4f) << c.screen;
        } else {
            // Compared exactly, since the authored angle must come back unchanged, even for an
            // aspect of zero.
            EXPECT_EQ(fieldOfView, authored) << c.screen;
        }
    }
}

} // namespace
} // namespace ov::main
