#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Where the window and offscreen backends hand the SDL events they poll, and where input (and anything
// else that cares, like a resize) subscribes. Subscribers run in subscription order.
class SdlEventHub {
public:
    using Handler = std::function<void(const SDL_Event&)>;

    std::uint64_t Subscribe(Handler handler);
    void Unsubscribe(std::uint64_t id);
    // Scripted runs publish synthetic events here, so they travel the same path as real ones.
    void Publish(const SDL_Event& event);
    std::size_t SubscriberCount() const { return _handlers.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    std::uint64_t _nextId = 1;
};

} // namespace engine
