/*
 * Checks an event through recorders that append their name and the raised value to one log, so a
 * single vector comparison shows which handlers ran, how often and in what order. The fixture
 * gives each of its tests an empty log and a new event; a test subscribes, raises with Invoke and
 * then compares. Besides plain ordering, the tests fix what happens when the handler list changes
 * in the middle of a raise, when a receiver dies while still subscribed, and when a handler
 * throws.
 */
#include "common/event/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::common {
namespace {

class Recorder : public Receiver {
public:
    explicit Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void OnRaise(int value) { _log.push_back(_name + std::to_string(value)); }
    // Builds a new action on every call. Removing with a second Handler() therefore works only
    // because two actions bound to the same object and method compare as equal.
    Action<int> Handler() { return Action<int>::Bind(this, &Recorder::OnRaise); }

private:
    // Held by reference, so the vector must outlive the recorder. The fixture's log does, because
    // it is destroyed after the recorders local to a test body.
    std::vector<std::string>& _log;
    std::string _name;
};

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Event<int> event;
};

TEST_F(EventTest, RaisesHandlersInSubscriptionOrder) {
    Recorder a(log, "a");
    Recorder b(log, "b");
    event += b.Handler();
    event += a.Handler();
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1"}));
}

TEST_F(EventTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_TRUE(event.Empty());
    EXPECT_NO_THROW(event.Invoke(1));
}

TEST_F(EventTest, SubscribingTwiceRunsTwiceAndRemovingTakesOneRegistration) {
    Recorder a(log, "a");
    Recorder b(log, "b");
    event += a.Handler();
    event += b.Handler();
    event += a.Handler();
    EXPECT_EQ(event.Count(), 3u);

    EXPECT_TRUE(event.Remove(a.Handler()));
    event.Invoke(2);

    // The registrations were a, b, a. The order b2, a2 shows that Remove took the first a; taking
    // the last one would have left a2, b2.
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "a2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, RemovingAHandlerThatIsNotSubscribedChangesNothing) {
    Recorder a(log, "a");
    Recorder b(log, "b");
    event += a.Handler();
    EXPECT_FALSE(event.Remove(b.Handler()));
    EXPECT_FALSE(event.Remove(Action<int>::From([](int) {})));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, LambdaIsRemovedOnlyThroughItsOwnCopy) {
    int calls = 0;
    auto handler = Action<int>::From([&calls](int) { ++calls; });
    event += handler;
    // The same lambda text written a second time is a different object and matches nothing, so the
    // first raise still counts. The later removal through handler does match, which leaves calls
    // at 1.
    event -= Action<int>::From([&calls](int) { ++calls; });
    event.Invoke(0);
    event -= handler;
    event.Invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventTest, HandlerRemovedDuringARaiseStillRunsInThatRaiseOnly) {
    Recorder b(log, "b");
    // Runs before b and unsubscribes it. The b1 in the log shows that a raise keeps to the
    // handlers it started with; at the second raise b is gone and this removal finds nothing.
    event += Action<int>::From([&](int) { event -= b.Handler(); });
    event += b.Handler();

    event.Invoke(1);
    event.Invoke(2);

    EXPECT_EQ(log, std::vector<std::string>{"b1"});
}

TEST_F(EventTest, HandlerAddedDuringARaiseRunsFromTheNextRaise) {
    Recorder late(log, "late");
    // Limits the handler to one subscription; without the flag every raise would register late
    // once more.
    bool added = false;
    event += Action<int>::From([&](int) {
        if (!added) {
            added = true;
            event += late.Handler();
        }
    });

    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    event.Invoke(2);
    EXPECT_EQ(log, std::vector<std::string>{"late2"});
}

TEST_F(EventTest, HandlerOfADestroyedReceiverIsSkipped) {
    auto gone = std::make_unique<Recorder>(log, "gone");
    Recorder kept(log, "kept");
    event += gone->Handler();
    event += kept.Handler();

    gone.reset();
    event.Invoke(3);

    EXPECT_EQ(log, std::vector<std::string>{"kept3"});
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ReceiverDestroyedByAnEarlierHandlerOfTheSameRaiseIsSkipped) {
    auto victim = std::make_unique<Recorder>(log, "victim");
    // The victim is alive when the raise starts and dead before its turn comes, so a check made
    // once at the start of the raise would not be enough.
    event += Action<int>::From([&](int) { victim.reset(); });
    event += victim->Handler();

    event.Invoke(4);

    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, RemovingFindsTheLiveReceiverAtTheAddressOfADeadOne) {
    // One storage, two receivers in turn: the second lives at the address of the first.
    alignas(Recorder) unsigned char storage[sizeof(Recorder)];
    auto* first = new (storage) Recorder(log, "first");
    event += first->Handler();
    first->~Recorder();
    auto* second = new (storage) Recorder(log, "second");
    event += second->Handler();

    // The dead registration has the same address and method as the live one and was added first.
    // Matching by address alone would remove the dead entry and leave the live one, and the log
    // would then hold second5.
    event -= second->Handler();
    event.Invoke(5);

    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(event.Empty());
    // Placement new leaves the end of the lifetime to the caller: the byte array runs no
    // destructor for the object in it.
    second->~Recorder();
}

TEST_F(EventTest, ExceptionFromAHandlerEndsTheRaiseAndReachesTheCaller) {
    Recorder after(log, "after");
    event += Action<int>::From([](int) { throw std::runtime_error("handler failed"); });
    event += after.Handler();

    EXPECT_THROW(event.Invoke(6), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, ClearRemovesEveryRegistration) {
    Recorder a(log, "a");
    event += a.Handler();
    event += a.Handler();
    event.Clear();
    event.Invoke(7);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventWithoutArgumentsTest, SubscribersSeeTheRaiseThroughTheInterface) {
    Event<> event;
    IEvent<>& subscribers = event;
    int calls = 0;
    subscribers += Action<>::From([&calls] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EventWithoutArgumentsTest, ConstructorOfAReceiverMaySubscribe) {
    struct SelfSubscriber : Receiver {
        // Binds this while the constructor is still running. The Receiver base is already built by
        // then, and the object lives on the stack, so Bind cannot depend on a shared pointer
        // owning it.
        explicit SelfSubscriber(Event<>& event) { event += Action<>::Bind(this, &SelfSubscriber::OnRaise); }
        void OnRaise() { ++calls; }
        int calls = 0;
    };
    Event<> event;
    SelfSubscriber subscriber(event);
    event.Invoke();
    EXPECT_EQ(subscriber.calls, 1);
}

} // namespace
} // namespace ov::common
