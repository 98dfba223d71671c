/*
 * Checks a notifier that holds a value and raises its own ready event whenever a value given to it
 * becomes ready. The fixture subscribes once and collects the addresses it is told about, so
 * comparing vectors shows which object was reported, how often and in what order.
 */
#include "common/notifier/FieldReadyNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::common {
namespace {

class ReadyThing : public IReadyNotifier, public std::enable_shared_from_this<ReadyThing> {
public:
    IEvent<std::shared_ptr<void>>& Ready() override { return _ready; }
    // shared_from_this needs an existing shared owner and throws bad_weak_ptr without one, so the
    // tests create these objects with make_shared.
    void BecomeReady() { _ready.Invoke(shared_from_this()); }

private:
    Event<std::shared_ptr<void>> _ready;
};

class FieldReadyNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        notifier.Ready() += Action<std::shared_ptr<void>>::From(
            [this](std::shared_ptr<void> thing) { ready.push_back(thing.get()); });
    }

    FieldReadyNotifier<std::shared_ptr<ReadyThing>> notifier;
    std::vector<void*> ready;
};

TEST_F(FieldReadyNotifierTest, ReRaisesReadyOfTheHeldValue) {
    auto thing = std::make_shared<ReadyThing>();
    notifier.Set_(thing);
    thing->BecomeReady();
    thing->BecomeReady();
    EXPECT_EQ(ready, (std::vector<void*>{thing.get(), thing.get()}));
}

TEST_F(FieldReadyNotifierTest, ValueReadyBeforeItWasSetIsNotReported) {
    auto thing = std::make_shared<ReadyThing>();
    // Nobody is subscribed at this moment, so the raise is lost; Set_ watches for later raises and
    // does not ask about earlier ones.
    thing->BecomeReady();
    notifier.Set_(thing);
    EXPECT_TRUE(ready.empty());
}

TEST_F(FieldReadyNotifierTest, EarlierValuesStayWatchedAfterReplacement) {
    auto first = std::make_shared<ReadyThing>();
    auto second = std::make_shared<ReadyThing>();
    notifier.Set_(first);
    notifier.Set_(second);
    // Setting null must be accepted and must not end the watch on the two earlier values.
    notifier.Set_(nullptr);

    first->BecomeReady();
    second->BecomeReady();

    EXPECT_EQ(ready, (std::vector<void*>{first.get(), second.get()}));
}

TEST_F(FieldReadyNotifierTest, ValueSetTwiceIsReportedTwicePerReady) {
    auto thing = std::make_shared<ReadyThing>();
    notifier.Set_(thing);
    notifier.Set_(thing);
    thing->BecomeReady();
    // Every Set_ call subscribes again, even for the same object, so one raise arrives twice.
    EXPECT_EQ(ready.size(), 2u);
}

TEST(FieldReadyNotifierLifetimeTest, ValueOutlivingTheNotifierRaisesSafely) {
    auto thing = std::make_shared<ReadyThing>();
    {
        // The notifier dies while the value still has its registration. The raise after this block
        // must skip that handler instead of calling into a destroyed object.
        FieldReadyNotifier<std::shared_ptr<ReadyThing>> notifier;
        notifier.Set_(thing);
    }
    EXPECT_NO_THROW(thing->BecomeReady());
}

} // namespace
} // namespace ov::common
