#pragma once

#include "base/event/Connection.h"
#include "base/event/Receiver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ov::base {

// A callback list for engine events (a button's click, a finger event). A listener added for an owner
// (a component or any Receiver) ends when the owner is destroyed; one made with Connect ends with the
// Connection it returns. A listener with neither lives as long as the signal itself: that is for the
// widget's own wiring. Persistent listeners belong to the view template that built the widget and survive
// RemoveAllListeners, as editor-wired listeners do in mainstream engines.
template <typename... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false, {}, false); }
    ListenerId AddListener(const Receiver& owner, Listener listener) {
        return Add(std::move(listener), false, owner.LifetimeToken(), true);
    }
    ListenerId AddPersistentListener(Listener listener) { return Add(std::move(listener), true, {}, false); }
    ListenerId AddPersistentListener(const Receiver& owner, Listener listener) {
        return Add(std::move(listener), true, owner.LifetimeToken(), true);
    }
    // Runs the listener until the returned connection is dropped or disconnected.
    [[nodiscard]] Connection Connect(Listener listener) {
        auto token = std::make_shared<char>();
        Add(std::move(listener), false, token, true);
        return Connection(std::move(token));
    }

    // Returns false when no listener has that id (already removed or its owner gone).
    bool RemoveListener(ListenerId id) {
        DropDead();
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }
    void RemoveAllListeners() {
        std::erase_if(_entries, [](const Entry& e) { return !e.persistent || !e.IsAlive(); });
    }
    // Removes every listener added by code and adds this one.
    ListenerId ReplaceListeners(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }
    ListenerId ReplaceListeners(const Receiver& owner, Listener listener) {
        RemoveAllListeners();
        return AddListener(owner, std::move(listener));
    }
    // Listeners whose owner or connection still lives.
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.IsAlive(); }));
    }

    // Calls a snapshot in order, so a listener may add or remove listeners; one whose owner goes during the
    // raise is skipped. An exception ends the raise.
    void Invoke(Args... args) const {
        const auto snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if (entry.IsAlive()) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        bool persistent;
        bool bound;
        std::weak_ptr<const void> lifetime;
        Listener listener;

        bool IsAlive() const { return !bound || !lifetime.expired(); }
    };

    ListenerId Add(Listener listener, bool persistent, std::weak_ptr<const void> lifetime, bool bound) {
        DropDead();
        ListenerId id = _nextId++;
        if (listener) {
            _entries.push_back({id, persistent, bound, std::move(lifetime), std::move(listener)});
        }
        return id;
    }

    void DropDead() {
        std::erase_if(_entries, [](const Entry& e) { return !e.IsAlive(); });
    }

    std::vector<Entry> _entries;
    ListenerId _nextId = 1;
};

} // namespace ov::base
