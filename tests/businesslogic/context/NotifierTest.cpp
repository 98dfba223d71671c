/*
 * Pins down when the notifiers raise their events relative to storing a value. For single fields,
 * a Recorder subscribes to both events and writes one tag for each call, so the log shows order,
 * count and freshness together. The collection tests instead copy the stored items from inside the
 * handler, which exposes a notification raised too early.
 */
#include "businesslogic/context/CollectionFieldNotifier.h"
#include "businesslogic/context/FieldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

template <typename T> struct Recorder {
    std::vector<std::string> log;

    explicit Recorder(IFieldNotifier<T>& notifier) {
        // Compares the passed value with the stored one at the moment of the call, so raising
        // before storing would log "set-stale". Both handlers capture this, so the recorder must
        // stay in place while the notifier can still raise.
        notifier.OnSet().Add(common::Action<T>::From(
            [this, &notifier](T value) { log.push_back(value == notifier.Field() ? "set" : "set-stale"); }));
        notifier.OnClean().Add(common::Action<>::From([this] { log.push_back("clean"); }));
    }
};

TEST(FieldNotifierTest, NewNotifierHoldsTheDefaultValue) {
    FieldNotifier<int> gold;
    FieldNotifier<std::shared_ptr<int>> bush;
    EXPECT_EQ(gold.Field(), 0);
    EXPECT_EQ(bush.Field(), nullptr);
}

TEST(FieldNotifierTest, SettingTheSameValueAgainRaisesOnSetAgainWithTheStoredValue) {
    FieldNotifier<int> gold;
    Recorder<int> recorder(gold);
    std::vector<int> values;
    gold.OnSet().Add(common::Action<int>::From([&values](int value) { values.push_back(value); }));

    // Zero is already the default, yet it must still be reported, giving 0, 7, 7.
    gold.SetField(0);
    gold.SetField(7);
    gold.SetField(7);

    EXPECT_EQ(values, (std::vector<int>{0, 7, 7}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"set", "set", "set"}));
}

TEST(FieldNotifierTest, NullRaisesOnCleanAndAValueRaisesOnSet) {
    FieldNotifier<std::shared_ptr<int>> bush;
    Recorder<std::shared_ptr<int>> recorder(bush);

    bush.SetField(std::make_shared<int>(1));
    bush.SetField(nullptr);
    bush.SetField(nullptr);

    EXPECT_EQ(recorder.log, (std::vector<std::string>{"set", "clean", "clean"}));
    EXPECT_EQ(bush.Field(), nullptr);
}

TEST(CollectionFieldNotifierTest, EveryChangeIsStoredBeforeOnChangeIsRaised) {
    CollectionFieldNotifier<int> berries;
    std::vector<std::vector<int>> seen;
    berries.OnChange().Add(common::Action<>::From([&] { seen.push_back(berries.Field()); }));

    berries.Add(1);
    berries.Add(2);
    berries.Add(1);
    // Takes out only the first 1: {1, 2, 1} becomes {2, 1}.
    berries.Remove(1);
    // Nothing matches 9, but OnChange is still raised, hence the repeated last snapshot.
    berries.Remove(9);

    const std::vector<std::vector<int>> expected = {{1}, {1, 2}, {1, 2, 1}, {2, 1}, {2, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(berries.Count(), 2);
}

TEST(CollectionFieldNotifierTest, PointerItemsAreRemovedByIdentity) {
    CollectionFieldNotifier<std::shared_ptr<int>> berries;
    // Equal pointees: a comparison by value would remove a, the earlier match, and leave b.
    auto a = std::make_shared<int>(3);
    auto b = std::make_shared<int>(3);
    berries.Add(a);
    berries.Add(b);
    berries.Remove(b);
    ASSERT_EQ(berries.Count(), 1);
    EXPECT_EQ(berries.Field()[0], a);
}

} // namespace
} // namespace ov::businesslogic
