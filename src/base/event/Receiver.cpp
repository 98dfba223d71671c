#include "base/event/Receiver.h"

namespace ov::base {

Receiver::Receiver() : _lifetimeToken(std::make_shared<char>()) {}

Receiver::Receiver(const Receiver&) : Receiver() {}

// Makes a token of its own, which allocates, so the move may throw.
Receiver::Receiver(Receiver&&) : Receiver() {} // NOLINT(performance-noexcept-move-constructor)

// Assignment keeps this object's own token: handlers subscribed by either side stay with their owner.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so self-assignment is harmless
Receiver& Receiver::operator=(const Receiver&) {
    return *this;
}

Receiver& Receiver::operator=(Receiver&&) noexcept {
    return *this;
}

} // namespace ov::base
