/*
 * Checks a field that raises one event when it receives a value and another when it receives null.
 * A watcher subscribes to both and turns them into one list of texts, so the order across the two
 * events can be compared too. The tests cover a plain number, for which no value counts as null,
 * and three types that do have a null state.
 */
#include "common/notifier/FieldSetNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::common {
namespace {

// Records what a notifier raised, as "set:<value>" or "cleaned".
template <typename T> class Watcher {
public:
    // The handlers capture this, so a watcher must stay at its address and alive while the
    // notifier can still raise. The tests declare it after the notifier and raise nothing once it
    // is gone.
    explicit Watcher(IFieldSetNotifier<T>& notifier) {
        notifier.Set() += Action<T>::From([this](T value) { raised.push_back("set:" + Describe(value)); });
        notifier.Cleaned() += Action<>::From([this] { raised.push_back("cleaned"); });
    }

    std::vector<std::string> raised;

private:
    static std::string Describe(int value) { return std::to_string(value); }
    // Dereferences without a check, as do the overloads for optional and const char*. This relies
    // on the rule under test: null goes to Cleaned and does not reach Set.
    static std::string Describe(const std::shared_ptr<std::string>& value) { return *value; }
    static std::string Describe(const std::optional<int>& value) { return std::to_string(*value); }
    static std::string Describe(const char* value) { return value; }
};

TEST(FieldSetNotifierTest, NewNotifierHoldsTheDefaultAndRaisesNothing) {
    FieldSetNotifier<int> number;
    FieldSetNotifier<std::shared_ptr<std::string>> reference;
    Watcher<int> watcher(number);
    EXPECT_EQ(number.Get_(), 0);
    EXPECT_EQ(reference.Get_(), nullptr);
    EXPECT_TRUE(watcher.raised.empty());
}

TEST(FieldSetNotifierTest, ValueTypeRaisesSetForEveryValueIncludingRepeats) {
    FieldSetNotifier<int> notifier;
    Watcher<int> watcher(notifier);
    // The repeated 5 must raise again, so the field does not compare with its old value. The 0
    // equals the default but is still a value and gives set:0, not cleaned.
    for (int value : {5, 5, 0}) {
        notifier.Set_(value);
    }
    EXPECT_EQ(watcher.raised, (std::vector<std::string>{"set:5", "set:5", "set:0"}));
    EXPECT_EQ(notifier.Get_(), 0);
}

TEST(FieldSetNotifierTest, NullValueRaisesCleanedInsteadOfSet) {
    FieldSetNotifier<std::shared_ptr<std::string>> shared;
    Watcher<std::shared_ptr<std::string>> sharedWatcher(shared);
    shared.Set_(std::make_shared<std::string>("bush"));
    shared.Set_(nullptr);
    EXPECT_EQ(sharedWatcher.raised, (std::vector<std::string>{"set:bush", "cleaned"}));
    EXPECT_EQ(shared.Get_(), nullptr);

    FieldSetNotifier<std::optional<int>> optional;
    Watcher<std::optional<int>> optionalWatcher(optional);
    // An optional holding 0 has a value. A test for zero instead of emptiness would wrongly give
    // cleaned here.
    optional.Set_(0);
    optional.Set_(std::nullopt);
    EXPECT_EQ(optionalWatcher.raised, (std::vector<std::string>{"set:0", "cleaned"}));

    FieldSetNotifier<const char*> pointer;
    Watcher<const char*> pointerWatcher(pointer);
    pointer.Set_("berry");
    pointer.Set_(nullptr);
    EXPECT_EQ(pointerWatcher.raised, (std::vector<std::string>{"set:berry", "cleaned"}));
}

TEST(FieldSetNotifierTest, HandlerReadsTheNewValueAndLaterHandlersSeeTheRaisedOne) {
    FieldSetNotifier<int> notifier;
    std::vector<int> seen;
    notifier.Set() += Action<int>::From([&](int value) {
        // Reads the field and not the argument, which shows that the new value is stored before
        // the event is raised.
        seen.push_back(notifier.Get_());
        // Ends the recursion: the nested call comes back here with 2 and sets nothing further.
        if (value == 1) {
            notifier.Set_(2);
        }
    });
    // Records the argument. In the outer raise it receives 1 although the field already holds 2,
    // which is why the list ends in 1.
    notifier.Set() += Action<int>::From([&](int value) { seen.push_back(value); });

    notifier.Set_(1);

    // The nested raise for 2 runs inside the first handler, before the second handler sees 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1}));
}

} // namespace
} // namespace ov::common
