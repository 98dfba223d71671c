#pragma once

#include "ads/IOneShotTimer.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace ov::main {

// One-shot timers on the engine's real-time clock. An expired timer posts its callback to the main-thread
// queue, which runs it later in the same frame; a timer whose handle is gone never runs it.
class EngineOneShotTimers : public engine::Component, public ads::IOneShotTimerFactory {
public:
    std::unique_ptr<ads::IOneShotTimer> Start(int milliseconds, std::function<void()> onExpired) override;
    // The component's own start stays callable beside the timers'.
    using engine::Component::Start;
    // Timers not yet expired.
    std::size_t PendingCount() const { return _timers.size(); }

    void Update() override;

private:
    struct Timer {
        double dueAt = 0.0;
        std::function<void()> onExpired;
        std::shared_ptr<bool> cancelled;
    };

    std::vector<Timer> _timers;
};

} // namespace ov::main
