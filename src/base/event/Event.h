#pragma once

#include "base/event/IEvent.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace ov::base {

// An ordered list of handlers. The list is replaced on every change and a raise walks the list it started
// with, so handlers may subscribe and unsubscribe while it runs; a handler added during a raise first runs
// in the next one. An exception from a handler ends the raise and reaches the caller.
template <typename... Args> class Event final : public IEvent<Args...> {
public:
    using typename IEvent<Args...>::Handler;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Add(Handler handler) override {
        if (!handler) {
            return;
        }
        auto next = LiveCopy();
        next->push_back(std::move(handler));
        _handlers = std::move(next);
    }

    bool Remove(const Handler& handler) override {
        if (_handlers == nullptr) {
            return false;
        }
        // Dead handlers go first: a new receiver may live at the address of one that is gone.
        auto next = LiveCopy();
        const auto found = std::find(next->begin(), next->end(), handler);
        const bool removed = found != next->end();
        if (removed) {
            next->erase(found);
        }
        _handlers = std::move(next);
        return removed;
    }

    std::size_t Count() const override {
        if (_handlers == nullptr) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(_handlers->begin(), _handlers->end(),
                                                      [](const Handler& h) { return h.IsAlive(); }));
    }

    void Clear() { _handlers.reset(); }

    void Invoke(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = _handlers;
        if (snapshot == nullptr) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Handler>;

    // Handlers of receivers that are gone are dropped whenever the list is rebuilt.
    std::shared_ptr<List> LiveCopy() const {
        auto next = std::make_shared<List>();
        if (_handlers != nullptr) {
            next->reserve(_handlers->size() + 1);
            std::copy_if(_handlers->begin(), _handlers->end(), std::back_inserter(*next),
                         [](const Handler& h) { return h.IsAlive(); });
        }
        return next;
    }

    std::shared_ptr<const List> _handlers;
};

} // namespace ov::base
