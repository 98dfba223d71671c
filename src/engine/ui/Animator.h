#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Named triggers in the way of an animator: views fire "Show" or "UpTrigger" and whoever built the view
// registers what that trigger plays (usually a tween). There are no states or blending: firing a trigger
// runs its handlers at once, in registration order.
class Animator : public Component {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    HandlerId AddTriggerHandler(const std::string& trigger, Handler handler);
    bool RemoveTriggerHandler(HandlerId id);
    void RemoveTriggerHandlers(const std::string& trigger);
    bool HasTrigger(const std::string& trigger) const;

    // Runs the trigger's handlers; a trigger nobody registered logs a warning once per name and does nothing.
    void SetTrigger(const std::string& trigger);

private:
    struct Entry {
        HandlerId id;
        std::string trigger;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    std::vector<std::string> _warned;
    HandlerId _nextId = 1;
};

} // namespace engine
