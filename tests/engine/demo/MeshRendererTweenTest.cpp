/*
 * Drives colour and fade tweens against a mesh material on a clock the test controls, and checks
 * the values halfway, at the end and after the object is destroyed. The fixture sets a linear
 * default ease and a counter as the engine's time source; RunSeconds moves the counter and runs
 * frames, and the tests then read the material back.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Colour and fade tweens drive a mesh's material through its colour-target side, as they drive UI graphics.
class MeshRendererTweenTest : public ::testing::Test {
protected:
    MeshRendererTweenTest() {
        engine.AddSystem(std::make_unique<TweenSystem>()).SetDefaultEase(Ease::LINEAR);
        engine.time().SetClock([this] { return clockMicros; });
        object = &engine.CreateObject("Sphere");
        renderer = &object->AddComponent<MeshRenderer>();
        renderer->material.color = {1.0f, 0.5f, 0.25f, 1.0f};
    }

    void RunSeconds(double seconds) {
        // Half a second is 500000 microseconds, so the loop runs 50 frames of 10 ms; a length
        // between steps is rounded up to a whole frame.
        const std::int64_t end = clockMicros + static_cast<std::int64_t>(seconds * 1e6);
        while (clockMicros < end) {
            clockMicros += 10000;
            engine.RunOneFrame();
        }
    }

    Engine engine;
    GameObject* object = nullptr;
    MeshRenderer* renderer = nullptr;
    std::int64_t clockMicros = 0;
};

TEST_F(MeshRendererTweenTest, ColourTweenMovesTheMaterialColourToTheTarget) {
    engine.RunOneFrame();
    Tweens::Color(*renderer, {0.0f, 1.0f, 0.25f, 1.0f}, 1.0);
    RunSeconds(0.5);
    EXPECT_NEAR(renderer->material.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(renderer->material.color.g, 0.75f, 0.02f);
    // Together the two runs last 1.1 s, past the tween's one second, so the colour must rest on
    // the target and can be compared exactly.
    RunSeconds(0.6);
    EXPECT_EQ(renderer->material.color, glm::vec4(0.0f, 1.0f, 0.25f, 1.0f));
}

TEST_F(MeshRendererTweenTest, FadeChangesOnlyAlphaAndMakesTheMeshTransparentMeanwhile) {
    engine.RunOneFrame();
    Tweens::Fade(*renderer, 0.0f, 1.0);
    RunSeconds(0.5);
    EXPECT_NEAR(renderer->material.color.a, 0.5f, 0.02f);
    EXPECT_TRUE(renderer->material.IsTransparent());
    EXPECT_EQ(glm::vec3(renderer->material.color), glm::vec3(1.0f, 0.5f, 0.25f));
}

TEST_F(MeshRendererTweenTest, TweensOfAMeshDieWithItsObject) {
    engine.RunOneFrame();
    auto tween = Tweens::Fade(*renderer, 0.0f, 1.0);
    engine.Destroy(*object);
    RunSeconds(0.2);
    EXPECT_FALSE(tween->IsActive());
}

} // namespace
} // namespace engine
