#include "base/event/Receiver.h"

namespace ov::base {

Receiver::Receiver() : _lifetimeToken(std::make_shared<char>()) {}

Receiver::Receiver(const Receiver&) : Receiver() {}

Receiver::Receiver(Receiver&&) : Receiver() {}

// Assignment keeps this object's own token: handlers subscribed by either side stay with their owner.
Receiver& Receiver::operator=(const Receiver&) {
    return *this;
}

Receiver& Receiver::operator=(Receiver&&) {
    return *this;
}

} // namespace ov::base
