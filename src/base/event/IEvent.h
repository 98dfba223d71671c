#pragma once

#include "base/event/Delegate.h"

#include <cstddef>
#include <utility>

namespace ov::base {

// The subscriber's side of an event: interfaces hand this out so only the owner can raise.
template <typename... Args> class IEvent {
public:
    using Handler = Action<Args...>;

    virtual ~IEvent() = default;

    // Subscribing the same handler twice makes it run twice; an empty handler is ignored.
    virtual void Add(Handler handler) = 0;
    // Removes the first registration equal to the handler; false if there was none.
    virtual bool Remove(const Handler& handler) = 0;
    // Registrations whose receiver is still alive.
    virtual std::size_t Count() const = 0;

    bool Empty() const { return Count() == 0; }

    IEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    IEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
};

} // namespace ov::base
