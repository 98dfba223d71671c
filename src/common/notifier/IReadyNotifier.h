#pragma once

#include "common/event/IEvent.h"

#include <memory>

namespace ov::common {

// Raises Ready with the object that became ready.
class IReadyNotifier {
public:
    virtual ~IReadyNotifier() = default;

    virtual IEvent<std::shared_ptr<void>>& Ready() = 0;
};

} // namespace ov::common
