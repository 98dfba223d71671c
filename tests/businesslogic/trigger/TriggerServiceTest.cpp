/*
 * These tests register actions under text IDs on a trigger bus, raise the IDs and compare the
 * order in which the actions ran. Recorders write their names into one shared journal, and Drain
 * hands over what was written since the last check. An unregistered action leaves an empty slot
 * that keeps its position until a raise compacts the list, so the index returned by
 * RegisterTrigger reveals the state of the list. Recorders can also run a step from inside an
 * action, which covers changes and nested raises during a walk.
 */
#include "businesslogic/trigger/TriggerService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "data/enums/TriggerType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

using common::Action;

const std::string ID = "ON_TEST";

// Receives actions and writes their names into a shared journal.
class Recorder : public common::Receiver {
public:
    // Keeps a reference to the journal, so the journal has to outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}

    void Act() {
        _journal.push_back(_name);
        if (_onAct) {
            // The step is taken out before it runs. A nested raise that calls Act again then finds
            // none and cannot repeat it without end, and the step itself may set a new one.
            auto next = std::move(_onAct);
            // A moved-from std::function is valid but its state is unspecified, so it is emptied
            // explicitly.
            _onAct = nullptr;
            next();
        }
    }
    void Other() { _journal.push_back(_name + ".other"); }

    // Bound afresh on every call, as a view would when its trigger list is read again.
    Action<> Bound() { return Action<>::Bind(this, &Recorder::Act); }
    OVTrigger Trigger(const std::string& id = ID) { return OVTrigger(id, Bound()); }

    // Runs once, from inside the next Act.
    void OnNextAct(std::function<void()> then) { _onAct = std::move(then); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    std::function<void()> _onAct;
};

class TriggerServiceTest : public ::testing::Test {
protected:
    // The raised trigger carries just an ID; what runs comes from the registrations.
    void Raise(const std::string& id = ID) { bus.RaiseTrigger(OVTrigger(id)); }

    std::vector<std::string> Drain() {
        // Swapping with an empty vector hands out the entries and clears the journal in one step.
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    // Declared above the recorders because they refer to it.
    std::vector<std::string> journal;
    TriggerService bus{nullptr};
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};
};

TEST_F(TriggerServiceTest, RaiseCallsActionsInRegistrationOrderAndDuplicatesTwice) {
    bus.RegisterTrigger(b.Trigger());
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b", "a", "b"}));
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(TriggerServiceTest, RaiseReachesOnlyTheRaisedID) {
    bus.RegisterTrigger(a.Trigger("ON_ONE"));
    bus.RegisterTrigger(b.Trigger("ON_TWO"));
    Raise("ON_TWO");
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b"}));
    Raise("ON_NOBODY");
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TriggerServiceTest, RaiseIgnoresTheActionCarriedByTheRaisedTrigger) {
    bus.RegisterTrigger(a.Trigger());
    // b's action travels along but is not registered, so only the ID counts and a is called.
    bus.RaiseTrigger(b.Trigger());
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    bus.RaiseTrigger(c.Trigger("ON_UNREGISTERED"));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TriggerServiceTest, RegisterReturnsThePositionOfTheFirstEqualAction) {
    EXPECT_EQ(bus.RegisterTrigger(a.Trigger()), 0);
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 1);
    // A separately bound delegate for the same receiver and operation is the same action.
    EXPECT_EQ(bus.RegisterTrigger(a.Trigger()), 0);
    // The repeated a was appended at index 2 although its call returned 0. The list is now a, b,
    // a, so this new action lands at 3.
    EXPECT_EQ(bus.RegisterTrigger(OVTrigger(ID, Action<>::Bind(&a, &Recorder::Other))), 3);
    EXPECT_EQ(bus.RegisterTrigger(c.Trigger()), 4);
    EXPECT_EQ(bus.RegisterTrigger(c.Trigger("ON_FRESH")), 0);
}

TEST_F(TriggerServiceTest, ActionlessRegistrationIsAnEmptySlotThatNeverRuns) {
    bus.RegisterTrigger(a.Trigger());
    EXPECT_EQ(bus.RegisterTrigger(OVTrigger(ID)), 1);
    // Two registrations without an action are equal to each other, so the second one returns the
    // position of the first.
    EXPECT_EQ(bus.RegisterTrigger(OVTrigger(ID)), 1);
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    // The raise compacted the empty slots away.
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 1);
}

TEST_F(TriggerServiceTest, UnregisterEmptiesOnlyTheLastEqualRegistration) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    bus.RegisterTrigger(a.Trigger());
    // The later a is emptied, leaving a, b. Removing the first one instead would give b, a.
    bus.UnregisterTrigger(a.Trigger());
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TriggerServiceTest, UnregisterOfWhatIsNotRegisteredChangesNothing) {
    bus.RegisterTrigger(a.Trigger());
    bus.UnregisterTrigger(b.Trigger());
    bus.UnregisterTrigger(a.Trigger("ON_NO_LIST"));
    // Without an action there is nothing to match, and the next call shows that the same receiver
    // with another method does not match either.
    bus.UnregisterTrigger(OVTrigger(ID));
    bus.UnregisterTrigger(OVTrigger(ID, Action<>::Bind(&a, &Recorder::Other)));
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    // Nothing was emptied: the next registration lands right after a.
    EXPECT_EQ(bus.RegisterTrigger(c.Trigger()), 1);
}

TEST_F(TriggerServiceTest, EmptiedSlotsKeepTheirPlaceUntilTheNextRaiseCompactsThem) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    bus.UnregisterTrigger(a.Trigger());
    // Before the raise the emptied slot still counts as a position.
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 1);
    // The slots are now empty, b, b. Unregistering empties the last b, the raise calls the
    // remaining one and compacts the list to a single b. The next b is appended at 1 but reports
    // the first equal position, 0, and c follows at 2.
    bus.UnregisterTrigger(b.Trigger());
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 0);
    EXPECT_EQ(bus.RegisterTrigger(c.Trigger()), 2);
}

TEST_F(TriggerServiceTest, ActionUnregisteringALaterActionDuringTheRaisePreventsThatCall) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    bus.RegisterTrigger(c.Trigger());
    // The slot of b is emptied while the walk still stands at a, so the walk has to check each
    // slot when it gets there rather than work from a copy taken at the start.
    a.OnNextAct([&] { bus.UnregisterTrigger(b.Trigger()); });
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "c"}));
    // Only the remaining two are left in the list.
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 2);
}

TEST_F(TriggerServiceTest, ActionUnregisteringItselfDuringTheRaiseFinishesAndIsGoneAfterwards) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    // The action removes its own registration while it is running. The call must still complete
    // and the walk go on to b.
    a.OnNextAct([&] { bus.UnregisterTrigger(a.Trigger()); });
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b"}));
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b"}));
}

TEST_F(TriggerServiceTest, ActionRegisteredDuringTheRaiseOfItsIDRunsInTheSameRaise) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    // c is appended to the list being walked, so the end has to be checked anew at each step for c
    // to be reached.
    a.OnNextAct([&] { bus.RegisterTrigger(c.Trigger()); });
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TriggerServiceTest, ActionRegisteredUnderAnotherIDDuringARaiseWaitsForThatID) {
    bus.RegisterTrigger(a.Trigger());
    a.OnNextAct([&] {
        // Many new IDs make the bus's set of lists grow during the walk. A walk relying on
        // something that such growth invalidates would break here.
        for (int i = 0; i < 64; ++i) {
            bus.RegisterTrigger(c.Trigger("ON_OTHER_" + std::to_string(i)));
        }
    });
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    Raise("ON_OTHER_7");
    EXPECT_EQ(Drain(), (std::vector<std::string>{"c"}));
}

TEST_F(TriggerServiceTest, NestedRaiseOfTheSameIDLeavesTheOuterWalkIntact) {
    bus.RegisterTrigger(a.Trigger());
    bus.RegisterTrigger(b.Trigger());
    bus.RegisterTrigger(c.Trigger());
    // The step has been cleared before it runs, so the inner raise calls a without raising again.
    // Both entries of a are written before either b.
    a.OnNextAct([&] {
        bus.UnregisterTrigger(c.Trigger());
        Raise();
    });
    Raise();
    // Inner raise: a, b (c emptied). Outer raise resumes with b; c is skipped in the list it walks.
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "a", "b", "b"}));
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TriggerServiceTest, ActionOfAReceiverThatIsGoneIsSkipped) {
    auto gone = std::make_unique<Recorder>("gone", journal);
    bus.RegisterTrigger(gone->Trigger());
    bus.RegisterTrigger(a.Trigger());
    gone.reset();
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    // The slot of the destroyed receiver was dropped by the raise, which leaves a at 0 and puts b
    // at 1.
    EXPECT_EQ(bus.RegisterTrigger(b.Trigger()), 1);
}

TEST_F(TriggerServiceTest, ExceptionFromAnActionEndsTheRaiseAndLeavesTheBusUsable) {
    bus.RegisterTrigger(a.Trigger());
    // This action has no receiver and throws between a and b. The exception passes through Raise
    // to the caller, and b is not reached.
    bus.RegisterTrigger(OVTrigger(ID, Action<>::From([] { throw std::runtime_error("broken step"); })));
    bus.RegisterTrigger(b.Trigger());
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a"}));
    // A later registration and raise under another ID must work as usual, so the interrupted raise
    // may leave nothing blocked.
    bus.RegisterTrigger(c.Trigger("ON_AFTER"));
    Raise("ON_AFTER");
    EXPECT_EQ(Drain(), (std::vector<std::string>{"c"}));
}

// A listener that builds a fresh trigger list on every read, like a tutorial step view.
class FakeListener : public data::ITriggerListener {
public:
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override {
        if (!hasList) {
            return std::nullopt;
        }
        std::vector<std::shared_ptr<data::IOVTrigger>> triggers;
        for (Recorder* recorder : recorders) {
            triggers.push_back(std::make_shared<OVTrigger>(recorder->Trigger()));
        }
        // A null entry ends each list, so the bus has to skip it both when registering and when
        // unregistering.
        triggers.push_back(nullptr);
        return triggers;
    }

    bool hasList = true;
    std::vector<Recorder*> recorders;
};

TEST_F(TriggerServiceTest, ListenerTriggersAreRegisteredInListOrderAndMatchedOnUnregister) {
    FakeListener listener;
    // The order c, a differs from the alphabet and from the declarations, so the journal shows
    // that list order decides.
    listener.recorders = {&c, &a};
    bus.RegisterTrigger(b.Trigger());
    bus.RegisterTrigger(&listener);
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b", "c", "a"}));
    // The list is read again and holds new trigger objects. They match the registered ones because
    // their actions have equal receivers and methods.
    bus.UnregisterTrigger(&listener);
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b"}));
}

TEST_F(TriggerServiceTest, AbsentListenerOrAbsentTriggerListDoesNothing) {
    FakeListener withoutList;
    withoutList.hasList = false;
    // The recorder is supplied although the list is absent; if hasList were ignored, an extra "a"
    // would appear in the journal.
    withoutList.recorders = {&a};
    bus.RegisterTrigger(b.Trigger());
    // The cast selects the listener overload for a null pointer.
    bus.RegisterTrigger(static_cast<data::ITriggerListener*>(nullptr));
    bus.RegisterTrigger(&withoutList);
    bus.UnregisterTrigger(static_cast<data::ITriggerListener*>(nullptr));
    bus.UnregisterTrigger(&withoutList);
    Raise();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"b"}));
}

TEST(OVTriggerTest, TriggerTypeBecomesItsEnumeratorName) {
    struct Case {
        data::TriggerType type;
        std::string id;
    };
    // NULL_ carries an underscore in the code, but its ID is plain NULL; the other two names match
    // their enumerators exactly.
    for (const Case& c : std::vector<Case>{{data::TriggerType::NULL_, "NULL"},
                                           {data::TriggerType::ON_CLICK_BERRY, "ON_CLICK_BERRY"},
                                           {data::TriggerType::ON_NEXT_STEP, "ON_NEXT_STEP"}}) {
        EXPECT_EQ(OVTrigger(c.type).TriggerID(), c.id);
        EXPECT_FALSE(OVTrigger(c.type).TriggerAction());
        EXPECT_EQ(OVTrigger(c.type, Action<>::From([] {})).TriggerID(), c.id);
    }
}

TEST(OVTriggerTest, TypedAndTextTriggersMeetOnTheBus) {
    int calls = 0;
    TriggerService bus{nullptr};
    bus.RegisterTrigger(OVTrigger(data::TriggerType::ON_SHOW_SHOP, Action<>::From([&] { ++calls; })));
    // The text equals the enumerator's name, so it reaches the action registered by type. The
    // typed raise below brings the count to 2.
    bus.RaiseTrigger(OVTrigger(std::string("ON_SHOW_SHOP")));
    bus.RaiseTrigger(OVTrigger(data::TriggerType::ON_SHOW_SHOP));
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace ov::businesslogic
