#pragma once

#include <memory>

namespace ov::common {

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

private:
    std::shared_ptr<void> _lifetimeToken;
};

} // namespace ov::common
