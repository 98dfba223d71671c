/*
 * Checks how long a signal's listeners live. A listener ends with its Receiver owner, with its
 * Connection, or by removal, and persistent listeners outlast the removals made from code.
 * Optional owners let a test end a lifetime at a chosen point and then raise the signal again.
 */
#include "base/event/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ov::base {
namespace {

// Adds nothing of its own; the lifetime tracking comes from Receiver.
struct Owner : Receiver {};

TEST(SignalTest, OwnerBoundListenersEndWithTheirOwnerAndKeepTheirKind) {
    Signal<int> signal;
    std::vector<std::string> calls;
    std::optional<Owner> view;
    view.emplace();
    Owner sound;
    const auto viewId =
        signal.AddListener(*view, [&](int v) { calls.push_back("view" + std::to_string(v)); });
    signal.AddPersistentListener(sound, [&](int v) { calls.push_back("sound" + std::to_string(v)); });
    signal.Invoke(1);
    view.reset();
    signal.Invoke(2);
    // Only the persistent listener is left, because the view's listener went with its owner.
    EXPECT_EQ(signal.ListenerCount(), 1u);
    // The owner's end removed it already.
    EXPECT_FALSE(signal.RemoveListener(viewId));
    // Replacing drops code listeners only; the persistent one of a living owner stays.
    Owner other;
    signal.ReplaceListeners(other, [&](int v) { calls.push_back("other" + std::to_string(v)); });
    signal.Invoke(3);
    // This too spares the persistent listener: the raise with 4 adds "sound4" but no "other4".
    signal.RemoveAllListeners();
    signal.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"view1", "sound1", "sound2", "sound3", "other3", "sound4"}));
}

TEST(SignalTest, OwnerThatGoesDuringARaiseIsSkippedInThatRaise) {
    Signal<> signal;
    std::optional<Owner> later;
    later.emplace();
    Owner first;
    int laterCalls = 0;
    // Runs first and destroys the owner of the next listener during the raise, so the signal must
    // check each owner just before the call.
    signal.AddListener(first, [&] { later.reset(); });
    signal.AddListener(*later, [&] { ++laterCalls; });
    signal.Invoke();
    EXPECT_EQ(laterCalls, 0);
}

TEST(SignalTest, ConnectionEndsWithItsScopeAndMayBeMovedOut) {
    Signal<> signal;
    int calls = 0;
    Connection kept;
    {
        Connection scoped = signal.Connect([&] { ++calls; });
        signal.Invoke();
        // The move takes the listener along, so the end of scoped disconnects nothing and the next
        // raise brings calls to 2.
        kept = std::move(scoped);
    }
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    // Overwriting a live connection ends it, so the last raise leaves calls at 2.
    kept = Connection();
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(SignalTest, OwnerBoundCallbackRunsOnlyWhileItsOwnerLives) {
    int calls = 0;
    std::optional<Owner> owner;
    owner.emplace();
    // The wrapper can be kept in a plain function object and outlive the owner; after that a call
    // does nothing, so 2 is added and 5 is not.
    const std::function<void(int)> callback = OwnerBound(*owner, [&](int step) { calls += step; });
    callback(2);
    owner.reset();
    callback(5);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace ov::base
