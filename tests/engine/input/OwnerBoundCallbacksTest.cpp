/*
 * Checks that callbacks bound to an owner component stop once it is destroyed, and that a
 * connection stops when it is disconnected or leaves its scope. Subscribe ties counters to a
 * button, the finger tracker and a tween; RaiseEverything fires all of them, before and after the
 * owner is destroyed, and the counts are compared.
 */
#include "InputTestScene.h"

#include "engine/tween/Tweener.h"

#include <memory>

namespace engine::test {
namespace {

// A component that subscribes to engine callbacks and counts what reaches it.
class Subscriber : public Component {};

struct Calls {
    int click = 0;
    int persistentClick = 0;
    int finger = 0;
    int complete = 0;
    int rewind = 0;
};

class OwnerBoundCallbacksTest : public InputTestScene {
protected:
    // The base scene is complete before this initialiser runs, so the canvas that MakeButton needs
    // is there.
    OwnerBoundCallbacksTest() : button(&MakeButton("Play", {100.0f, 100.0f}, {200.0f, 100.0f})) {
        GameObject& object = engine.CreateObject("Subscriber");
        subscriber = &object.AddComponent<Subscriber>();
    }

    // The callbacks keep a reference to `calls`, so it must live as long as they can still fire.
    void Subscribe(Component& owner, Calls& calls) {
        button->onClick.AddListener(owner, [&calls] { ++calls.click; });
        button->onClick.AddPersistentListener(owner, [&calls] { ++calls.persistentClick; });
        input->Fingers().OnFingerUpdate.AddListener(owner, [&calls](const Finger&) { ++calls.finger; });
        tween = std::make_shared<ValueTweener<float>>(
            [this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0, Ease::LINEAR);
        // Without this the tween could end for good at its first completion, and it still has to
        // run backwards and be restarted.
        tween->SetAutoKill(false);
        tween->OnComplete(owner, [&calls] { ++calls.complete; });
        tween->OnRewind(owner, [&calls] { ++calls.rewind; });
    }

    // A click, a finger frame, and the tween run to its end and back.
    void RaiseEverything() {
        PointerEventData data;
        // The button is called directly. It covers x 50 to 150 and y 50 to 100 in pixels, so the
        // finger at the centre below misses it and adds no second click.
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        input->InjectPointerDown(CENTRE, 0);
        RunFrame();
        input->InjectPointerUp(CENTRE, 0);
        RunFrame();
        // By now the finger is gone and sends no update, so the finger count stays at 2: one for
        // the press and one for the release.
        RunFrame();
        // A step of 1.5 s passes the end of the one-second tween and completes it; the same step
        // backwards passes the start and raises the rewind.
        tween->Advance(1.5);
        tween->PlayBackwards();
        tween->Advance(1.5);
    }

    Button* button = nullptr;
    Subscriber* subscriber = nullptr;
    std::shared_ptr<ValueTweener<float>> tween;
    float value = 0.0f;
};

TEST_F(OwnerBoundCallbacksTest, DestroyedComponentGetsNoClickFingerOrTweenCallback) {
    Calls calls;
    Subscribe(*subscriber, calls);
    // Something may still hold the component after its destruction; its callbacks end anyway.
    const std::shared_ptr<Component> holder = subscriber->shared_from_this();
    RaiseEverything();
    EXPECT_EQ(calls.click, 1);
    EXPECT_EQ(calls.persistentClick, 1);
    EXPECT_EQ(calls.finger, 2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.rewind, 1);

    engine.Destroy(subscriber->gameObject());
    RunFrame();
    ASSERT_TRUE(holder->IsDestroyed());
    // Clears the counts in place, since the callbacks refer to this very object.
    calls = Calls{};
    tween->Restart();
    RaiseEverything();
    EXPECT_EQ(calls.click, 0);
    EXPECT_EQ(calls.persistentClick, 0);
    EXPECT_EQ(calls.finger, 0);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.rewind, 0);
    // The dead listeners are gone from the lists, persistent ones too.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    EXPECT_EQ(input->Fingers().OnFingerUpdate.ListenerCount(), 0u);
}

TEST_F(OwnerBoundCallbacksTest, OtherOwnersListenersGoOnWhenOneOwnerIsDestroyed) {
    Subscriber& other = engine.CreateObject("Other").AddComponent<Subscriber>();
    Calls gone;
    Calls staying;
    button->onClick.AddListener(*subscriber, [&gone] { ++gone.click; });
    button->onClick.AddListener(other, [&staying] { ++staying.click; });
    // Destroys the component alone; its object stays.
    engine.Destroy(*subscriber);
    RunFrame();
    PointerEventData data;
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    EXPECT_EQ(gone.click, 0);
    EXPECT_EQ(staying.click, 1);
}

TEST_F(OwnerBoundCallbacksTest, ScopedConnectionEndsWithItsScopeOrDisconnect) {
    int calls = 0;
    {
        // Kept in a named variable because the subscription lasts only as long as this object;
        // leaving the block ends it.
        const ov::base::Connection connection =
            input->Fingers().OnFingerUpdate.Connect([&calls](const Finger&) { ++calls; });
        Tap(CENTRE);
        EXPECT_GT(calls, 0);
    }
    const int whileConnected = calls;
    Tap(CENTRE);
    EXPECT_EQ(calls, whileConnected);

    ov::base::Connection connection = button->onClick.Connect([&calls] { ++calls; });
    button->onClick.Invoke();
    connection.Disconnect();
    button->onClick.Invoke();
    // Only the first Invoke counts, as the second comes after Disconnect.
    EXPECT_EQ(calls, whileConnected + 1);
    EXPECT_FALSE(connection.Connected());
}

} // namespace
} // namespace engine::test
