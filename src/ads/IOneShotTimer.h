#pragma once

#include <functional>
#include <memory>

namespace ov::ads {

// A started one-shot timer; destroying it cancels a callback that has not run yet.
class IOneShotTimer {
public:
    virtual ~IOneShotTimer() = default;
};

// Starts one-shot timers whose callbacks run on the main thread.
class IOneShotTimerFactory {
public:
    virtual ~IOneShotTimerFactory() = default;
    virtual std::unique_ptr<IOneShotTimer> Start(int milliseconds, std::function<void()> onExpired) = 0;
};

} // namespace ov::ads
