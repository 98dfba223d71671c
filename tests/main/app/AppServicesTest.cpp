/*
 * Runs the scene loading and delayed task components on a bare engine whose clock the tests move
 * by hand. The fixture attaches both to one object marked to outlive scene changes, registers two
 * scenes whose builders count their calls, and records the stages the loader announces. A test
 * makes a request, steps frames with RunFrames and then reads those counters, the recorded stages
 * or its own callback results. Loads and delayed tasks progress while frames run, so a request
 * alone builds nothing.
 */
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "main/app/DelayedTaskService.h"
#include "main/app/SceneLoadingService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::main {
namespace {

class AppServicesTest : public ::testing::Test {
protected:
    AppServicesTest() {
        // The callback reads the member each time it is called, so adding to clockMicros is enough
        // to move the engine's time.
        engine.time().SetClock([this] { return clockMicros; });
        engine::GameObject& object = engine.CreateObject("App");
        engine.DontDestroyOnLoad(object);
        sceneLoading = &object.AddComponent<SceneLoadingService>();
        tasks = &object.AddComponent<DelayedTaskService>();
        sceneLoading->Init(appContext);
        sceneLoading->SetLoadingScreen(engine.CreateObject("Loading", &object.transform()));
        sceneLoading->OnSceneChanged().Add(common::Action<data::GameStage>::From(
            [this](data::GameStage stage) { stages.push_back(stage); }));
        engine.scenes().RegisterScene(1, "garden", [this](engine::Engine&) { ++builds[1]; });
        engine.scenes().RegisterScene(2, "level", [this](engine::Engine&) { ++builds[2]; });
    }

    // Moves the clock before each frame. With the default step of 0.25 s, RunFrames(6) covers 1.5
    // s of clock time.
    void RunFrames(int count, std::int64_t micros = 250000) {
        for (int i = 0; i < count; ++i) {
            clockMicros += micros;
            engine.RunOneFrame();
        }
    }

    engine::Engine engine;
    std::int64_t clockMicros = 0;
    std::shared_ptr<businesslogic::AppContext> appContext =
        std::make_shared<businesslogic::AppContext>(std::make_shared<businesslogic::MetaContext>(
            std::make_shared<data::StorageEntity>(), std::make_shared<data::GardenEntity>()));
    SceneLoadingService* sceneLoading = nullptr;
    DelayedTaskService* tasks = nullptr;
    std::vector<data::GameStage> stages;
    // Indexed by build index: 1 is the garden and 2 the level, so slot 0 stays at zero.
    int builds[3] = {0, 0, 0};
};

struct Waiting : data::IHaveLoadingState {
    data::LoadingState GetLoadingState() const override { return state; }
    bool IsNeedToBeWaited() const override { return needed; }
    data::LoadingState state = data::LoadingState::LOADING;
    bool needed = true;
};

TEST_F(AppServicesTest, LevelRequestDuringALoadOnlyReplacesTheSelectedBush) {
    sceneLoading->LoadMainMenu();
    const auto bush = std::make_shared<data::BushMetaData>(0, nullptr, 0, common::DateTime());
    // The menu load is still pending here, so the bush changes at once while the scene being
    // loaded stays the garden.
    sceneLoading->LoadLevel(bush);
    EXPECT_EQ(appContext->CurrentBush(), bush);
    RunFrames(6);
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(builds[2], 0);
    EXPECT_EQ(stages, (std::vector<data::GameStage>{data::GameStage::META}));

    // With no load running, the same request now builds the level.
    sceneLoading->LoadLevel(bush);
    RunFrames(6);
    EXPECT_EQ(builds[2], 1);
    EXPECT_EQ(stages, (std::vector<data::GameStage>{data::GameStage::META, data::GameStage::CORE}));
}

TEST_F(AppServicesTest, LoadWaitsForLoadingObjectsThatWantWaitingAndShowsTheScreenMeanwhile) {
    auto waiting = std::make_shared<Waiting>();
    auto ignored = std::make_shared<Waiting>();
    // Stays LOADING for the whole test, yet must not hold the load back because it does not ask to
    // be waited for.
    ignored->needed = false;
    data::SimpleLocator locator;
    locator.Add<Waiting>(waiting);
    locator.Add<data::IHaveLoadingState>(ignored);
    sceneLoading->UpdateProcesses(locator);
    sceneLoading->LoadMainMenu();
    engine::GameObject* screen = engine.FindObjectByName("Loading");
    ASSERT_NE(screen, nullptr);

    RunFrames(5);
    EXPECT_EQ(builds[1], 0);
    EXPECT_TRUE(screen->ActiveSelf());
    waiting->state = data::LoadingState::READY;
    RunFrames(5);
    EXPECT_EQ(builds[1], 1);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FALSE(sceneLoading->WaitForProcesses()) << "the set is dropped once nothing in it loads";
}

TEST_F(AppServicesTest, LocatorWithoutLoadingObjectsEndsTheWaitAtOnce) {
    data::SimpleLocator locator;
    sceneLoading->UpdateProcesses(locator);
    EXPECT_FALSE(sceneLoading->WaitForProcesses());
}

TEST_F(AppServicesTest, SceneThatCannotLoadIsNotAnnounced) {
    engine::GameObject* screen = engine.FindObjectByName("Loading");
    // The builder runs in a later frame, so the registration below still replaces the one this
    // request will use.
    sceneLoading->LoadLevel(nullptr);
    engine.scenes().RegisterScene(2, "level",
                                  [](engine::Engine&) { throw std::runtime_error("broken level"); });
    RunFrames(6);
    EXPECT_TRUE(stages.empty());
    EXPECT_FALSE(sceneLoading->IsLoading()) << "a later request is served again";
    EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(AppServicesTest, DelayedTaskRunsOnceAfterItsGameTimeDelay) {
    int runs = 0;
    // Three frames make 0.75 s, short of the delay; two more make 1.25 s, past it. The last
    // argument is the executor's number.
    tasks->LaunchOnDelay(1.0f, common::Action<>::From([&runs] { ++runs; }), 7);
    RunFrames(3);
    EXPECT_EQ(runs, 0);
    RunFrames(2);
    EXPECT_EQ(runs, 1);
    RunFrames(8);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tasks->TaskCount(), 0u);
}

TEST_F(AppServicesTest, DestroyedExecutorsTasksNeverRunAndOthersAreUntouched) {
    std::vector<int> ran;
    tasks->LaunchOnDelay(0.5f, common::Action<>::From([&ran] { ran.push_back(1); }), 1);
    tasks->LaunchOnDelay(0.5f, common::Action<>::From([&ran] { ran.push_back(2); }), 2);
    tasks->LaunchOnDelay(0.5f, common::Action<>::From([&ran] { ran.push_back(11); }), 1);
    RunFrames(1);
    // Tasks of executor 1 stand on both sides of executor 2's, so removal has to reach them
    // without disturbing the one between.
    tasks->DestroyTasksByExecutor(1);
    RunFrames(4);
    EXPECT_EQ(ran, (std::vector<int>{2}));

    tasks->LaunchOnDelay(0.5f, common::Action<>::From([&ran] { ran.push_back(3); }), 3);
    tasks->DestroyAllTasks();
    RunFrames(4);
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST_F(AppServicesTest, PauseStretchesADelayedTask) {
    int runs = 0;
    tasks->LaunchOnDelay(0.5f, common::Action<>::From([&runs] { ++runs; }), 1);
    engine.time().SetTimeScale(0.0f);
    // Ten frames move the clock 2.5 s, five times the delay, but at time scale 0 none of it counts
    // as game time.
    RunFrames(10);
    EXPECT_EQ(runs, 0);
    engine.time().SetTimeScale(1.0f);
    RunFrames(4);
    EXPECT_EQ(runs, 1);
}

TEST_F(AppServicesTest, DelayIsDrawnWithinTheRule) {
    const data::OVDelayRule rule{1, 0.5f, 1.5f};
    // Repeated draws test both bounds, which are inclusive; one draw could fall inside by luck.
    for (int i = 0; i < 50; ++i) {
        const float delay = tasks->GetDelay(rule);
        EXPECT_GE(delay, 0.5f);
        EXPECT_LE(delay, 1.5f);
    }
}

} // namespace
} // namespace ov::main
