/*
 * Assembles the surroundings of a level for a test: fakes registered in an application locator and
 * in a level locator chained to it, plus a real LevelContext. The constructor does the wiring, and
 * the options leave out services that a test wants to register itself. The fakes are public
 * members, so a test can drive them and read what they recorded.
 */
#pragma once

#include "adapter/level/IBerryViewFactory.h"
#include "adapter/level/IBushViewFactory.h"
#include "adapter/level/ITouchEventsObserver.h"
#include "businesslogic/context/LevelContext.h"
#include "data/locator/ComplexLocator.h"
#include "data/locator/SimpleLocator.h"

#include "adapter/fakes/FakeFactories.h"
#include "adapter/fakes/FakeJournal.h"
#include "adapter/fakes/FakeServices.h"

#include <memory>

namespace ov::adapter::fakes {

// Leaving a service out affects only its registration. The matching fake is still created as a
// member of FakeLevel, but the locators don't hold it.
struct FakeLevelOptions {
    bool withTriggerService = true;
    // Without the fake pool a test registers the real placement pool itself.
    bool withPositionPool = true;
    // Without the fake emitter and counter a test registers the real ones itself, in that order.
    bool withPacing = true;
};

// The locators of a level as the level controller builds them: application services in a strict
// application locator, the level's own in a level locator chained to it.
struct FakeLevel {
    using Options = FakeLevelOptions;

    explicit FakeLevel(Options options = {}) {
        if (options.withTriggerService) {
            app->Add<businesslogic::ITriggerService>(triggers);
        }
        app->Add<ITouchEventsObserver>(touch);
        app->Add<businesslogic::IDelayedTaskService>(tasks);
        level->Add<IBerryViewFactory>(berryViews);
        level->Add<IBushViewFactory>(bushViews);
        if (options.withPositionPool) {
            level->Add<businesslogic::IParentalPositioningFactory>(pool);
        }
        level->Add<businesslogic::IPhysicRaycastService>(raycasts);
        level->Add<businesslogic::ILevelContext>(context);
        if (options.withPacing) {
            level->Add<businesslogic::IEmittingService>(emitter);
            level->Add<businesslogic::ICounterService>(counter);
        }
        // The handler captures this, so the object must stay at one address; the deleted copy
        // operations below ensure that, and they suppress moves as well. Counting starts here,
        // after the wiring.
        context->ActiveBerries().OnChange().Add(common::Action<>::From([this] { ++activeBerriesChanges; }));
    }
    FakeLevel(const FakeLevel&) = delete;
    FakeLevel& operator=(const FakeLevel&) = delete;

    // Must stay the first member: the trigger service, the berry factory and the counter receive
    // it in their initialisers, which run in declaration order. Sharing one journal puts their
    // entries in a single sequence.
    FakeJournal journal = MakeJournal();
    std::shared_ptr<data::SimpleLocator> app = std::make_shared<data::SimpleLocator>();
    // Copies the app pointer while initialising, so app has to be declared above. Both locators
    // hold the same application services, and those added to app later in the constructor are
    // reachable through the chain.
    std::shared_ptr<data::ComplexLocator> level =
        std::make_shared<data::ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{app});
    std::shared_ptr<FakeTriggerService> triggers = std::make_shared<FakeTriggerService>(journal);
    std::shared_ptr<FakeTouchEventsObserver> touch = std::make_shared<FakeTouchEventsObserver>();
    std::shared_ptr<FakeDelayedTaskService> tasks = std::make_shared<FakeDelayedTaskService>();
    std::shared_ptr<FakeBerryViewFactory> berryViews = std::make_shared<FakeBerryViewFactory>(journal);
    std::shared_ptr<FakeBushViewFactory> bushViews = std::make_shared<FakeBushViewFactory>();
    std::shared_ptr<FakePositionPool> pool = std::make_shared<FakePositionPool>();
    std::shared_ptr<FakeRaycastService> raycasts = std::make_shared<FakeRaycastService>();
    std::shared_ptr<businesslogic::LevelContext> context = std::make_shared<businesslogic::LevelContext>();
    std::shared_ptr<FakeEmittingService> emitter = std::make_shared<FakeEmittingService>();
    std::shared_ptr<FakeCounterService> counter = std::make_shared<FakeCounterService>(journal);
    int activeBerriesChanges = 0;
};

} // namespace ov::adapter::fakes
