#pragma once

#include <memory>
#include <utility>

namespace ov::base {

// Base of every object that subscribes handlers. Delegates bound to a receiver hold its token weakly and
// skip the handler once the receiver is gone. The token is made in the constructor, so a derived
// constructor may already subscribe; a copy or move gets a token of its own.
class Receiver {
public:
    Receiver();
    Receiver(const Receiver& other);
    // A moved-to receiver makes its own token, which allocates, so the move may throw.
    Receiver(Receiver&& other); // NOLINT(performance-noexcept-move-constructor)
    Receiver& operator=(const Receiver& other);
    Receiver& operator=(Receiver&& other) noexcept;

    std::weak_ptr<void> LifetimeToken() const { return _lifetimeToken; }

protected:
    ~Receiver() = default;

    // Ends every handler bound to this receiver before the object itself goes (a destroyed component that
    // still has holders); handlers bound afterwards never run.
    void EndLifetime() { _lifetimeToken.reset(); }

private:
    std::shared_ptr<void> _lifetimeToken;
};

// A single callback that runs only while its owner lives (a tween's completion, an audio play's end).
template <typename F> auto OwnerBound(const Receiver& owner, F callback) {
    return [lifetime = owner.LifetimeToken(), callback = std::move(callback)](auto&&... args) {
        if (!lifetime.expired()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace ov::base
