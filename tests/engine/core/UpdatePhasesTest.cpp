/*
 * Checks which components take part in the update, late update and fixed update passes, and in
 * what order their callbacks come. The first test reads the pass flags derived from a component's
 * type. The others run frames and compare a shared journal with the exact list of callbacks,
 * clearing it after setup so that just the frames under test count. Together they fix when a
 * component starts if it is enabled, added or woken before, during or after a pass.
 */
#include "EngineTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/UpdatePhases.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Overrides a callback that belongs to no pass, so it must get no flag.
class Quiet : public Component {
public:
    void OnEnable() override {}
};
class Updating : public Component {
public:
    void Update() override {}
};
class Late : public Component {
public:
    void LateUpdate() override {}
};
class Fixed : public Component {
public:
    void FixedUpdate() override {}
};
// Still a LateUpdate of its own, though GameObject cannot name it.
class PrivateLate : public Component {
private:
    void LateUpdate() override {}
};
// Inherits its Update, which must count just like one it declares itself.
class FromAnUpdatingBase : public Updating {
public:
    void OnDisable() override {}
};

TEST(UpdatePhasesTest, ComponentsAreListedForThePassesTheyOverride) {
    // The base class has all the callbacks itself, but only overriding them counts.
    EXPECT_EQ(UpdatePhasesOf<Component>(), 0);
    EXPECT_EQ(UpdatePhasesOf<Quiet>(), 0);
    EXPECT_EQ(UpdatePhasesOf<Updating>(), UpdatePhases::UPDATE);
    EXPECT_EQ(UpdatePhasesOf<Late>(), UpdatePhases::LATE_UPDATE);
    EXPECT_EQ(UpdatePhasesOf<Fixed>(), UpdatePhases::FIXED_UPDATE);
    EXPECT_EQ(UpdatePhasesOf<PrivateLate>(), UpdatePhases::LATE_UPDATE);
    EXPECT_EQ(UpdatePhasesOf<FromAnUpdatingBase>(), UpdatePhases::UPDATE);
    EXPECT_EQ(UpdatePhasesOf<Recorder>(),
              UpdatePhases::UPDATE | UpdatePhases::LATE_UPDATE | UpdatePhases::FIXED_UPDATE);
}

class FramePassesTest : public EngineFixture {
protected:
    // At 1/60 s per frame a 10 s step needs 600 frames, so no FixedUpdate lines turn up in the
    // journals of these short tests.
    FramePassesTest() { engine->time().SetFixedDeltaTime(10.0); }
};

// Writes only the callbacks it has, so a pass it is not listed for would show as a missing line.
class StartOnly : public Component {
public:
    explicit StartOnly(std::vector<std::string>& journal) : _journal(journal) {}
    void Start() override { _journal.push_back("startOnly.Start"); }

private:
    std::vector<std::string>& _journal;
};

TEST_F(FramePassesTest, AComponentWithoutUpdateStillStartsOnce) {
    engine->CreateObject("A").AddComponent<StartOnly>(journal);
    Frames(3);
    // Three frames, one Start: having no Update neither skips the start nor repeats it.
    EXPECT_THAT(journal, ElementsAre("startOnly.Start"));
}

// Enables its target from Start, as a controller that wakes a view does.
class Waker : public Component {
public:
    explicit Waker(std::vector<std::string>& journal) : _journal(journal) {}
    void Start() override {
        _journal.push_back("waker.Start");
        // The journal entry comes first so that OnEnable is listed after it. The target has to be
        // set before the first frame, as it is used here without a check.
        target->SetEnabled(true);
    }
    Component* target = nullptr;

private:
    std::vector<std::string>& _journal;
};

TEST_F(FramePassesTest, AComponentEnabledByAnEarlierStartStartsInTheSameFrameWhenItComesLater) {
    GameObject& object = engine->CreateObject("A");
    auto& waker = object.AddComponent<Waker>(journal);
    auto& later = object.AddComponent<Recorder>(journal, "later");
    later.SetEnabled(false);
    waker.target = &later;
    // Drops the lines written while the component was added and disabled.
    journal.clear();

    Frame();

    // OnEnable runs inside the waker's Start. The start pass has not reached the later component
    // yet, so it still starts and updates in this frame.
    EXPECT_THAT(journal, ElementsAre("waker.Start", "later.OnEnable", "later.Start", "later.Update",
                                     "later.LateUpdate"));
}

TEST_F(FramePassesTest, AComponentEnabledByALaterStartWaitsForTheNextFrame) {
    GameObject& object = engine->CreateObject("A");
    auto& earlier = object.AddComponent<Recorder>(journal, "earlier");
    earlier.SetEnabled(false);
    object.AddComponent<Waker>(journal).target = &earlier;
    journal.clear();

    Frame();
    // The start pass was already past this component when it was enabled, and without a Start it
    // gets no Update or LateUpdate either.
    EXPECT_THAT(journal, ElementsAre("waker.Start", "earlier.OnEnable"));
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("earlier.Start", "earlier.Update", "earlier.LateUpdate"));
}

TEST_F(FramePassesTest, ComponentsAddedDuringAPassStartBeforeTheirFirstUpdateInTheNextFrame) {
    class Spawner : public Component {
    public:
        explicit Spawner(std::vector<std::string>& journal) : _journal(journal) {}
        void Update() override {
            // Without this flag each Update would add another recorder.
            if (!_spawned) {
                _spawned = true;
                gameObject().AddComponent<Recorder>(_journal, "spawned");
            }
        }

    private:
        std::vector<std::string>& _journal;
        bool _spawned = false;
    };
    engine->CreateObject("A").AddComponent<Spawner>(journal);
    Frame();
    // Awake and OnEnable run inside AddComponent; the late pass of the same frame must leave the
    // newcomer out, as it has not started.
    EXPECT_THAT(journal, ElementsAre("spawned.Awake", "spawned.OnEnable"));
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(FramePassesTest, StartsRunInOrderOfAttachmentWhateverOrderTheyWereEnabledIn) {
    GameObject& sleeping = engine->CreateObject("Sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<StartOnly>(journal);
    engine->CreateObject("Awake").AddComponent<Recorder>(journal, "awake");
    sleeping.SetActive(true);
    journal.clear();
    Frame();
    // StartOnly was attached first but woke last, and it still starts first.
    EXPECT_THAT(journal, ElementsAre("startOnly.Start", "awake.Start", "awake.Update", "awake.LateUpdate"));
}

TEST_F(FramePassesTest, ActivityFollowsEveryChangeAboveAnObject) {
    GameObject& root = engine->CreateObject("Root");
    GameObject& middle = engine->CreateObject("Middle", &root.transform());
    GameObject& leaf = engine->CreateObject("Leaf", &middle.transform());
    auto& recorder = leaf.AddComponent<Recorder>(journal, "leaf");
    GameObject& hidden = engine->CreateObject("Hidden");
    hidden.SetActive(false);

    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    // Now two levels are off, so switching the root on again is not enough for the leaf.
    middle.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());

    // No SetActive call is involved: moving below an inactive object alone must switch the whole
    // subtree off.
    middle.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
    hidden.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(recorder.IsActiveAndEnabled());

    // A component added below an inactive object waits, and wakes with it.
    hidden.SetActive(false);
    journal.clear();
    leaf.AddComponent<Recorder>(journal, "late");
    // This frame adds nothing to the journal, since everything below "Hidden" is inactive.
    Frame();
    hidden.SetActive(true);
    Frame();
    // No frame ran while the first recorder was active, so its Start is still due here, while its
    // Awake was cleared with the setup. The second recorder gets its Awake only on waking, and
    // each pass then visits both in order of attachment.
    EXPECT_THAT(journal,
                ElementsAre("leaf.OnEnable", "late.Awake", "late.OnEnable", "leaf.Start", "late.Start",
                            "leaf.Update", "late.Update", "leaf.LateUpdate", "late.LateUpdate"));
}

} // namespace
} // namespace engine::test
