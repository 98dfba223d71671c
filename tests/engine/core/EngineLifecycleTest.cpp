/*
 * Recorder components and small engine systems write each callback into one shared journal, and
 * the tests compare its exact order after running frames by hand. Changes of state, such as
 * adding, enabling, activating and reparenting, call back at once, while Start, Update and the
 * final part of Destroy wait for a frame. Many tests clear the journal after their setup, so what
 * they compare is the step under test. Exceptions from components and systems must end in the log
 * without stopping the frame.
 */
#include "EngineTestSupport.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineFixture {
protected:
    // Whole seconds per fixed step keep FixedUpdate out of journals that are not about it.
    LifecycleTest() { engine->time().SetFixedDeltaTime(10.0); }
};

TEST_F(LifecycleTest, AddingAComponentRunsAwakeThenOnEnableAtOnce) {
    GameObject& object = engine->CreateObject("A");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    engine->CreateObject("A").AddComponent<Recorder>(journal, "a");
    // Drops Awake and OnEnable, which ran while the component was added.
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedToAnInactiveObjectWakesWhenTheObjectIsActivated) {
    GameObject& object = engine->CreateObject("A");
    // Switched off before the component is added, so even Awake has to wait; the frame that
    // follows leaves no trace in the journal.
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    Frame();
    EXPECT_THAT(journal, IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndTogglesOnEnableOnDisable) {
    auto& recorder = engine->CreateObject("A").AddComponent<Recorder>(journal, "a");
    Frame();
    journal.clear();
    // Both switches call back at once and the frame between them adds nothing. Enabling again
    // doesn't repeat Awake or Start.
    recorder.SetEnabled(false);
    Frame();
    recorder.SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameForTheObjectAndItsChildren) {
    class Destroyer : public Component {
    public:
        // Destroys its own object in the middle of the update pass, the moment when removing it at
        // once would disturb the pass.
        void Update() override { gameObject().engine().Destroy(gameObject()); }
    };
    GameObject& parent = engine->CreateObject("Parent");
    parent.AddComponent<Recorder>(journal, "parent");
    GameObject& child = engine->CreateObject("Child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    // A weak pointer doesn't keep the child alive, so it can show that the engine has let go of
    // it.
    std::weak_ptr<GameObject> weakChild = child.weak_from_this();
    // Gets Start out of the way, so that the next frame holds just updates and the teardown.
    Frame();
    parent.AddComponent<Destroyer>();
    journal.clear();

    Frame();

    // The child's Update and both LateUpdates come after the Destroy call, so the objects play out
    // the frame. Then the parent is disabled and destroyed in full before its child.
    EXPECT_THAT(journal,
                ElementsAre("parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                            "parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"));
    EXPECT_TRUE(weakChild.expired());
    EXPECT_THAT(engine->AllObjects(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyedChildLeavesItsParent) {
    GameObject& parent = engine->CreateObject("Parent");
    GameObject& child = engine->CreateObject("Child", &parent.transform());
    engine->Destroy(child);
    // Still attached until the frame ends, so code that runs before then sees the child.
    EXPECT_EQ(parent.transform().Children().size(), 1u);
    Frame();
    EXPECT_THAT(parent.transform().Children(), IsEmpty());
    EXPECT_EQ(engine->AllObjects().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject& object = engine->CreateObject("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    journal.clear();
    // The component hasn't started yet, and being marked for destruction doesn't spare it its
    // Start.
    engine->Destroy(recorder);
    EXPECT_NE(object.GetComponent<Recorder>(), nullptr);
    Frame();
    // It still takes part in the frame in which it was destroyed.
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine->FindObjectByName("A"), &object);
}

TEST_F(LifecycleTest, SystemsHearOfEveryDestroyedObject) {
    class Listener : public IEngineSystem {
    public:
        // The object is still usable during this call. Its name is copied, since the object is
        // gone when the names are compared.
        void OnObjectDestroyed(Engine&, GameObject& object) override { names.push_back(object.Name()); }
        std::vector<std::string> names;
    };
    auto& listener = engine->AddSystem(std::make_unique<Listener>());
    GameObject& root = engine->CreateObject("Root");
    engine->CreateObject("Leaf", &root.transform());
    engine->Destroy(root);
    Frame();
    // Destroying the root alone reports the leaf as well, parent first.
    EXPECT_THAT(listener.names, ElementsAre("Root", "Leaf"));
}

TEST_F(LifecycleTest, SetActiveCascadesOnlyToChildrenWhoseStateChanges) {
    GameObject& parent = engine->CreateObject("Parent");
    parent.AddComponent<Recorder>(journal, "parent");
    GameObject& child = engine->CreateObject("Child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    GameObject& sleeper = engine->CreateObject("Sleeper", &parent.transform());
    sleeper.AddComponent<Recorder>(journal, "sleeper");
    // Switched off by itself, so the parent's changes don't alter its state in the hierarchy and
    // it must stay silent both times.
    sleeper.SetActive(false);
    Frame();
    journal.clear();

    parent.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("parent.OnDisable", "child.OnDisable"));
    // ActiveSelf is the object's own switch, while ActiveInHierarchy also needs its parents to be
    // active. The child keeps its own switch, which is why it comes back with the parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    journal.clear();
    Frame();
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("parent.OnEnable", "child.OnEnable"));
    EXPECT_FALSE(sleeper.ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& hidden = engine->CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& object = engine->CreateObject("A");
    object.AddComponent<Recorder>(journal, "a");
    journal.clear();
    // The move under the hidden parent disables the object and the move back to the top enables
    // it, each at once and without a second Awake.
    object.transform().SetParent(&hidden.transform());
    object.transform().SetParent(nullptr);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, FindsSkipInactiveObjectsUnlessAsked) {
    GameObject& shown = engine->CreateObject("Shown");
    shown.SetTag("Berry");
    shown.AddComponent<Recorder>(journal, "shown");
    GameObject& hidden = engine->CreateObject("Hidden");
    hidden.SetTag("Berry");
    hidden.AddComponent<Recorder>(journal, "hidden");
    hidden.SetActive(false);

    EXPECT_EQ(engine->FindObjectByName("Shown"), &shown);
    // Lookups by name and tag pass over inactive objects; the lookup by type does the same unless
    // its argument is true.
    EXPECT_EQ(engine->FindObjectByName("Hidden"), nullptr);
    EXPECT_THAT(engine->FindObjectsWithTag("Berry"), ElementsAre(&shown));
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedWithItsOwnerAndTheFrameGoesOn) {
    class Thrower : public Component {
    public:
        void Update() override { throw std::runtime_error("bad berry"); }
    };
    engine->CreateObject("Broken").AddComponent<Thrower>();
    engine->CreateObject("Fine").AddComponent<Recorder>(journal, "fine");
    journal.clear();
    LogCapture log;

    Frame();

    // The log must name both the callback with its object and the exception's text, so the fault
    // can be found.
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Update of Broken"), 1u);
    EXPECT_EQ(log.Count("bad berry"), 1u);
    EXPECT_THAT(journal, ElementsAre("fine.Start", "fine.Update", "fine.LateUpdate"));
}

TEST_F(LifecycleTest, ExceptionInASystemHookIsLoggedAndTheFrameGoesOn) {
    class Faulty : public IEngineSystem {
    public:
        // Runs at the very start of the frame, so all component callbacks of that frame come after
        // the throw.
        void BeginFrame(Engine&) override { throw std::runtime_error("no touch device"); }
    };
    engine->AddSystem(std::make_unique<Faulty>());
    engine->CreateObject("Fine").AddComponent<Recorder>(journal, "fine");
    journal.clear();
    LogCapture log;
    Frame();
    EXPECT_EQ(log.Count(LogLevel::ERROR, "BeginFrame of system"), 1u);
    EXPECT_EQ(log.Count("no touch device"), 1u);
    EXPECT_THAT(journal, ElementsAre("fine.Start", "fine.Update", "fine.LateUpdate"));
}

TEST_F(LifecycleTest, GuardCatchesAndNamesTheOwner) {
    LogCapture log;
    // Guard can be called directly with any label and function; the label goes in front of the
    // exception's text.
    Engine::Guard("button 'Play'", [] { throw std::logic_error("no listener"); });
    EXPECT_EQ(log.Count(LogLevel::ERROR, "button 'Play': no listener"), 1u);
}

TEST_F(LifecycleTest, FrameRunsItsStepsInOrder) {
    // Writes to the same journal as the components, so the steps of systems and components show up
    // in one sequence.
    class Probe : public IEngineSystem {
    public:
        explicit Probe(std::vector<std::string>& journal) : _journal(journal) {}
        void BeginFrame(Engine&) override { _journal.push_back("BeginFrame"); }
        void FixedStep(Engine&, double) override { _journal.push_back("FixedStep"); }
        void AfterUpdate(Engine&) override { _journal.push_back("AfterUpdate"); }
        void Render(Engine&) override { _journal.push_back("Render"); }
        void EndFrame(Engine&) override { _journal.push_back("EndFrame"); }

    private:
        std::vector<std::string>& _journal;
    };
    class Routines : public Component {
    public:
        explicit Routines(std::vector<std::string>& journal) : _journal(journal) {}
        // Starts the routine in the first frame. It waits at NextFrame, so its entry falls into
        // the second frame, the one that is compared.
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            co_await NextFrame();
            _journal.push_back("routine");
        }

    private:
        std::vector<std::string>& _journal;
    };
    // Undoes the fixture's 10-second step, so that a fixed step falls within the frame under test.
    engine->time().SetFixedDeltaTime(1.0 / 60.0);
    engine->AddSystem(std::make_unique<Probe>(journal));
    GameObject& object = engine->CreateObject("A");
    object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Routines>(journal);
    // Uses up Awake, OnEnable and Start, and brings the routine to its wait.
    Frame();
    journal.clear();
    engine->mainThread().Post([this] { journal.push_back("queue"); });
    // Asked for before the frame begins, yet the object still goes through every step and is torn
    // down between Render and EndFrame.
    engine->Destroy(object);

    Frame();

    EXPECT_THAT(journal,
                ElementsAre("BeginFrame", "a.FixedUpdate", "FixedStep", "a.Update", "routine", "AfterUpdate",
                            "a.LateUpdate", "queue", "Render", "a.OnDisable", "a.OnDestroy", "EndFrame"));
}

TEST_F(LifecycleTest, QuitRunsOnApplicationQuitAndShutsSystemsDownOnce) {
    class Counter : public IEngineSystem {
    public:
        // The count lives in the test and is held by reference, because the system no longer
        // exists when it is read.
        explicit Counter(int& shutdowns) : _shutdowns(shutdowns) {}
        void Shutdown(Engine&) override { ++_shutdowns; }

    private:
        int& _shutdowns;
    };
    int shutdowns = 0;
    engine->AddSystem(std::make_unique<Counter>(shutdowns));
    engine->CreateObject("A").AddComponent<Recorder>(journal, "a");
    journal.clear();
    // The callback runs inside Quit, without a frame. Components stay enabled until the engine
    // itself goes away.
    engine->Quit();
    EXPECT_THAT(journal, ElementsAre("a.OnApplicationQuit"));
    EXPECT_TRUE(engine->QuitRequested());
    // Destroys the engine, which disables and destroys what is left. Having quit before must not
    // lead to a second Shutdown, so the count is 1.
    engine.reset();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_THAT(journal, ElementsAre("a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, PauseAndResumeReachComponentsOnlyOnChange) {
    engine->CreateObject("A").AddComponent<Recorder>(journal, "a");
    journal.clear();
    engine->SetPaused(true);
    // Already paused, so this call reaches no component.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume"));
}

TEST_F(LifecycleTest, LayerOutsideTheThirtyTwoLayersIsRefused) {
    GameObject& object = engine->CreateObject("A");
    // Valid layers are 0 to 31; this is the last one, and 32 and -1 are the nearest values
    // outside.
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    EXPECT_THROW(object.SetLayer(32), std::out_of_range);
    EXPECT_THROW(object.SetLayer(-1), std::out_of_range);
}

TEST_F(LifecycleTest, CurrentIsTheLiveEngine) {
    EXPECT_EQ(&Engine::Current(), engine.get());
    engine.reset();
    // Current returns a reference and so can't report that there is no engine except by throwing.
    // HasCurrent asks without that risk.
    EXPECT_FALSE(Engine::HasCurrent());
    EXPECT_THROW(Engine::Current(), std::logic_error);
}

} // namespace
} // namespace engine::test
