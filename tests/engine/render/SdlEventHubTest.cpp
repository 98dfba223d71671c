/*
 * Publishes made-up key events to the hub and records which handlers run, covering delivery order
 * and changes to the subscriber list during delivery.
 */
#include "engine/render/SdlEventHub.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

TEST(SdlEventHubTest, SubscribersGetEveryEventInSubscriptionOrder) {
    SdlEventHub hub;
    std::vector<int> calls;
    // The thousands tell which handler ran and the rest which key it received, so one list checks
    // both.
    hub.Subscribe([&](const SDL_Event& e) { calls.push_back(1000 + static_cast<int>(e.key.keysym.sym)); });
    auto second = hub.Subscribe(
        [&](const SDL_Event& e) { calls.push_back(2000 + static_cast<int>(e.key.keysym.sym)); });
    hub.Publish(KeyDown(SDLK_a));
    hub.Unsubscribe(second);
    hub.Publish(KeyDown(SDLK_b));
    EXPECT_EQ(calls, (std::vector<int>{1000 + SDLK_a, 2000 + SDLK_a, 1000 + SDLK_b}));
    EXPECT_EQ(hub.SubscriberCount(), 1u);
}

TEST(SdlEventHubTest, HandlersMayUnsubscribeAndSubscribeWhileAnEventIsDelivered) {
    SdlEventHub hub;
    int first = 0;
    int added = 0;
    std::uint64_t self = 0;
    // Captured by reference because the id is assigned only after Subscribe returns, before any
    // event is published.
    self = hub.Subscribe([&](const SDL_Event&) {
        ++first;
        hub.Unsubscribe(self);
        hub.Subscribe([&](const SDL_Event&) { ++added; });
    });
    hub.Publish(KeyDown(SDLK_ESCAPE));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0) << "joins from the next event on";
    hub.Publish(KeyDown(SDLK_ESCAPE));
    // The first handler removed itself, so only the one it added hears the second event.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

} // namespace
} // namespace engine
