#include "engine/render/SdlEventHub.h"

#include <algorithm>

namespace engine {

std::uint64_t SdlEventHub::Subscribe(Handler handler) {
    std::uint64_t id = _nextId++;
    _handlers.push_back({id, std::move(handler)});
    return id;
}

void SdlEventHub::Unsubscribe(std::uint64_t id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
}

void SdlEventHub::Publish(const SDL_Event& event) {
    // A snapshot: a handler may subscribe or unsubscribe while the event is delivered.
    auto handlers = _handlers;
    for (const auto& entry : handlers) {
        entry.handler(event);
    }
}

} // namespace engine
