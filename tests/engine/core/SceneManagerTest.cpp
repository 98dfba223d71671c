/*
 * Checks asynchronous scene loading. A request returns an operation at once, and a later frame
 * removes the old scene's objects, runs the registered builder and marks the operation done.
 * Objects marked with DontDestroyOnLoad live through the change with their children. Failures end
 * the operation too: it is then done but not succeeded, and an error is logged.
 */
#include "EngineTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Names are copied out, so a list taken inside a callback stays valid after its objects are
// destroyed.
std::vector<std::string> Names(Engine& engine) {
    std::vector<std::string> names;
    for (GameObject* object : engine.AllObjects()) {
        names.push_back(object->Name());
    }
    return names;
}

class SceneManagerTest : public EngineFixture {
protected:
    // The builders run only when a load reaches them, so registering creates no objects.
    SceneManagerTest() {
        scenes.RegisterScene(BuildIndex::GARDEN, "garden", [](Engine& e) { e.CreateObject("Garden"); });
        scenes.RegisterScene(BuildIndex::LEVEL, "level", [](Engine& e) {
            GameObject& bush = e.CreateObject("Bush");
            e.CreateObject("Berry", &bush.transform());
        });
    }
    SceneManager& scenes = engine->scenes();
};

TEST_F(SceneManagerTest, LoadAskedInAFrameCompletesInTheNextFrame) {
    class Loader : public Component {
    public:
        void Update() override {
            // Asks just once; without this check each later frame would replace the operation
            // under test with a new request.
            if (!operation) {
                operation = gameObject().engine().scenes().LoadSceneAsync(BuildIndex::GARDEN);
            }
        }
        std::shared_ptr<SceneLoadOperation> operation;
    };
    GameObject& app = engine->CreateObject("App");
    // The loader's object must survive the load, or the test would read the operation from a
    // destroyed component.
    engine->DontDestroyOnLoad(app);
    auto& loader = app.AddComponent<Loader>();
    engine->CreateObject("Old");

    Frame();
    ASSERT_NE(loader.operation, nullptr);
    EXPECT_FALSE(loader.operation->IsDone());
    // The request came from Update, so the frame that made it ends with the old scene untouched.
    EXPECT_THAT(Names(*engine), ElementsAre("App", "Old"));

    Frame();
    EXPECT_TRUE(loader.operation->IsDone());
    EXPECT_TRUE(loader.operation->Succeeded());
    EXPECT_EQ(scenes.ActiveSceneIndex(), BuildIndex::GARDEN);
    EXPECT_THAT(Names(*engine), ElementsAre("App", "Garden"));
}

TEST_F(SceneManagerTest, ReplacingASceneKeepsSurvivorsWithTheirChildren) {
    GameObject& app = engine->CreateObject("App");
    engine->CreateObject("Service", &app.transform());
    engine->DontDestroyOnLoad(app);
    scenes.LoadSceneAsync(BuildIndex::LEVEL);
    Frame();
    EXPECT_EQ(engine->FindObjectByName("Bush")->SceneIndex(), BuildIndex::LEVEL);
    // The child was never marked itself; it takes the index of objects outside any scene from its
    // marked parent.
    EXPECT_EQ(engine->FindObjectByName("Service")->SceneIndex(), -1);

    scenes.LoadSceneAsync(BuildIndex::GARDEN);
    Frame();
    // Bush and Berry went with the level. The order is left open here, since only survival
    // matters.
    EXPECT_THAT(Names(*engine), UnorderedElementsAre("App", "Service", "Garden"));
}

TEST_F(SceneManagerTest, CompletionCallbackRunsOnceAndLateSubscribersRunAtOnce) {
    auto operation = scenes.LoadSceneAsync(BuildIndex::GARDEN);
    int calls = 0;
    operation->OnCompleted([&](SceneLoadOperation& done) {
        EXPECT_TRUE(done.IsDone());
        ++calls;
    });
    // The load is done after the first frame; the second would reveal a callback that is raised
    // again.
    Frames(2);
    EXPECT_EQ(calls, 1);
    // The operation is already done, so this one is called before OnCompleted returns and no frame
    // is needed.
    operation->OnCompleted([&](SceneLoadOperation&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneManagerTest, QueuedLoadsCompleteInSeparateFrames) {
    auto first = scenes.LoadSceneAsync(BuildIndex::LEVEL);
    auto second = scenes.LoadSceneAsync(BuildIndex::GARDEN);
    Frame();
    EXPECT_TRUE(first->IsDone());
    // Both were requested before the frame, yet one frame takes just one load from the queue.
    EXPECT_FALSE(second->IsDone());
    Frame();
    EXPECT_TRUE(second->IsDone());
    EXPECT_THAT(Names(*engine), ElementsAre("Garden"));
}

TEST_F(SceneManagerTest, UnknownBuildIndexFailsAndLeavesTheSceneAlone) {
    engine->CreateObject("Old");
    LogCapture log;
    // No scene is registered under 7. The call still returns an operation, and the failure shows
    // only after the frame.
    auto operation = scenes.LoadSceneAsync(7);
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_THAT(Names(*engine), ElementsAre("Old"));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "build index 7"), 1u);
}

TEST_F(SceneManagerTest, FailingBuilderReportsFailure) {
    scenes.RegisterScene(BuildIndex::BUSH_VIEWER, "viewer",
                         [](Engine&) { throw std::runtime_error("no bush"); });
    LogCapture log;
    auto operation = scenes.LoadSceneAsync(BuildIndex::BUSH_VIEWER);
    Frame();
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_EQ(log.Count(LogLevel::ERROR, "no bush"), 1u);
}

TEST_F(SceneManagerTest, ActiveSceneChangeIsAnnouncedWithTheBuiltSceneEvenWhenItsBuilderFails) {
    scenes.RegisterScene(BuildIndex::BUSH_VIEWER, "broken", [](Engine&) { throw std::runtime_error("no"); });
    std::vector<std::pair<int, std::vector<std::string>>> announced;
    const auto connection = scenes.OnActiveSceneChanged().Connect(
        [&](int index) { announced.emplace_back(index, Names(*engine)); });
    for (const int index : {BuildIndex::LEVEL, BuildIndex::BUSH_VIEWER}) {
        const auto load = scenes.LoadSceneAsync(index);
        Frame();
        // A second frame per load would expose a repeated announcement, which the count of two
        // below rules out.
        Frame();
        ASSERT_TRUE(load->IsDone());
    }
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].first, BuildIndex::LEVEL);
    EXPECT_THAT(announced[0].second, ElementsAre("Bush", "Berry")) << "raised once the new scene is built";
    EXPECT_EQ(announced[1].first, BuildIndex::BUSH_VIEWER) << "the old scene is gone all the same";
}

} // namespace
} // namespace engine::test
