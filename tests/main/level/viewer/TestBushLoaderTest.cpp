/*
 * Covers the loader that carries a chosen bush key into the viewer scene and assembles that bush
 * there. One loader acts as the carrier and is reached through a static instance, while another
 * with `isCreating` set reads the carried key and builds the view. The carrier must have run a
 * frame before the creator starts. The last tests cover the viewer's step from one bush to the
 * next.
 */
#include "main/level/view/LevelViewFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"
#include "main/level/viewer/BushViewerScene.h"
#include "main/level/viewer/TestBushLoader.h"

namespace ov::main::test {
namespace {

class TestBushLoaderTest : public LevelViewFixture {
protected:
    TestBushLoaderTest() { RegisterShippedTemplates(); }

    TestBushLoader& Carrier(const std::string& bush) {
        auto& loader = engine.CreateObject("Carrier").AddComponent<TestBushLoader>();
        loader.bush = bush;
        return loader;
    }

    // Builds a loader with a camera controller on the same object and the camera already assigned.
    // No frame runs in here, so `isCreating` is set before the loader first updates.
    TestBushLoader& Creator() {
        engine::GameObject& cameraObject = engine.CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& object = engine.CreateObject("Creator");
        object.AddComponent<CameraController>().mainCamera = camera;
        auto& loader = object.AddComponent<TestBushLoader>();
        loader.isCreating = true;
        return loader;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(TestBushLoaderTest, TheFirstCarrierIsTheInstanceUntilItIsGone) {
    TestBushLoader& first = Carrier("core/cherrybush");
    TestBushLoader& second = Carrier("core/blueberrybush");
    RunFrames(1);
    EXPECT_EQ(TestBushLoader::Instance(), &first);
    EXPECT_NE(TestBushLoader::Instance(), &second);
    engine.Destroy(first.gameObject());
    RunFrames(1);
    // The second carrier does not move up when the first is destroyed; the instance simply becomes
    // null.
    EXPECT_EQ(TestBushLoader::Instance(), nullptr);
}

TEST_F(TestBushLoaderTest, ACreatingLoaderAssemblesTheCarriedBushAndFramesIt) {
    Carrier("core/cherrybush");
    RunFrames(1);
    TestBushLoader& creator = Creator();
    ASSERT_TRUE(RunUntil([&] { return creator.CreatedBush() != nullptr; }, 10));
    BushView& bush = *creator.CreatedBush();
    auto* generator = bush.gameObject().GetComponent<BushGeneratorController>();
    EXPECT_EQ(generator->Instances().size(), generator->variantsData.size());
    // Framed: the camera stands back on -z by the bush's size.
    EXPECT_LT(camera->transform().Position().z, -2.0f);

    // The generator holds its parts weakly. Locking them keeps the old objects readable after
    // Regenerate, so IsDestroyed can still be asked.
    std::vector<std::shared_ptr<engine::GameObject>> firstParts;
    for (const auto& part : generator->Instances()) {
        firstParts.push_back(part.lock());
    }
    // Turns the bush so that the upright check at the end means something: 40 degrees gives a
    // rotation w of cos 20°, about 0.94, while an upright bush has 1 or -1. The two signs stand
    // for the same rotation, hence the absolute value.
    bush.transform().Rotate({0.0f, 1.0f, 0.0f}, 40.0f);
    creator.Regenerate();
    ASSERT_TRUE(
        RunUntil([&] { return generator->Instances().size() == generator->variantsData.size(); }, 10));
    for (const auto& part : firstParts) {
        EXPECT_TRUE(part->IsDestroyed());
    }
    EXPECT_NEAR(std::abs(bush.transform().Rotation().w), 1.0f, 1e-5f) << "assembled upright again";
}

TEST_F(TestBushLoaderTest, WithoutACarriedBushACreatingLoaderBuildsNothing) {
    TestBushLoader& creator = Creator();
    RunFrames(5);
    EXPECT_EQ(creator.CreatedBush(), nullptr);
    EXPECT_TRUE(engine.FindObjectsOfType<BushView>().empty());
}

TEST_F(TestBushLoaderTest, LoadTestBushCarriesTheBushAndOpensTheViewer) {
    int built = 0;
    engine.scenes().RegisterScene(TestBushLoader::BUSH_VIEWER_SCENE, "bushviewer",
                                  [&](engine::Engine&) { ++built; });
    TestBushLoader& carrier = Carrier("core/cherrybush");
    RunFrames(1);
    carrier.LoadTestBush("core/strawberrybush");
    ASSERT_TRUE(RunUntil([&] { return built == 1; }, 10));
    // The instance has to outlive the scene change and hold the newly requested key instead of the
    // one it was created with.
    ASSERT_NE(TestBushLoader::Instance(), nullptr);
    EXPECT_EQ(TestBushLoader::Instance()->bush, "core/strawberrybush");
}

struct NextCase {
    const char* current;
    const char* next;
};

// Readable parameter in test names and failure messages.
void PrintTo(const NextCase& c, std::ostream* os) {
    *os << "current=\"" << c.current << "\""
        << " next=\"" << c.next << "\"";
}

class NextBushTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextBushTest, TheNextBushFollowsInOrderAndWrapsAround) {
    const std::vector<std::string> bushes{"a", "b", "c"};
    EXPECT_EQ(BushViewerScene::NextBush(bushes, GetParam().current), GetParam().next);
}

// Besides the plain steps, "c" wraps to "a", and a key that is not in the list, the empty one
// included, starts again at the first bush.
INSTANTIATE_TEST_SUITE_P(Order, NextBushTest,
                         ::testing::Values(NextCase{"a", "b"}, NextCase{"b", "c"}, NextCase{"c", "a"},
                                           NextCase{"unknown", "a"}, NextCase{"", "a"}));

} // namespace
} // namespace ov::main::test
