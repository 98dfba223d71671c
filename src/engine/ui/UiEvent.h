#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A widget's listener list (a button's onClick, a finger event). Listeners added by code can be removed one
// by one or all at once; persistent ones belong to the view template that built the widget and survive
// RemoveAllListeners, as editor-wired listeners do in mainstream engines.
template <typename... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
    ListenerId AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
    // Returns false when no listener has that id (already removed).
    bool RemoveListener(ListenerId id) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }
    void RemoveAllListeners() {
        std::erase_if(_entries, [](const Entry& e) { return !e.persistent; });
    }
    // Removes every listener added by code and adds this one.
    ListenerId ReplaceListeners(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }
    std::size_t ListenerCount() const { return _entries.size(); }

    // Calls a snapshot in order, so a listener may add or remove listeners; an exception ends the raise.
    void Invoke(Args... args) const {
        const auto snapshot = _entries;
        for (const Entry& entry : snapshot) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        bool persistent;
        Listener listener;
    };

    ListenerId Add(Listener listener, bool persistent) {
        ListenerId id = _nextId++;
        _entries.push_back({id, persistent, std::move(listener)});
        return id;
    }

    std::vector<Entry> _entries;
    ListenerId _nextId = 1;
};

} // namespace engine
