/*
 * Runs callbacks once after a delay, measured in unscaled time. Start stores an entry and returns
 * a handle that shares a cancelled flag with it; Update takes out the entries that are due and
 * posts their callbacks. The caller must keep the handle for as long as it wants the callback.
 */
#include "main/ads/EngineOneShotTimers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace ov::main {

namespace {

class TimerHandle final : public ads::IOneShotTimer {
public:
    explicit TimerHandle(std::shared_ptr<bool> cancelled) : _cancelled(std::move(cancelled)) {}
    // Destroying the handle is what cancels the timer, so a copy would cancel it too early; hence
    // copying is deleted.
    ~TimerHandle() override { *_cancelled = true; }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

private:
    std::shared_ptr<bool> _cancelled;
};

} // namespace

std::unique_ptr<ads::IOneShotTimer> EngineOneShotTimers::Start(int milliseconds,
                                                               std::function<void()> onExpired) {
    auto cancelled = std::make_shared<bool>(false);
    const double now = gameObject().engine().time().UnscaledTimeSeconds();
    // A negative delay counts as zero. Dividing by 1000.0 keeps fractions: 250 ms becomes 0.25 s.
    _timers.push_back({now + std::max(0, milliseconds) / 1000.0, std::move(onExpired), cancelled});
    return std::make_unique<TimerHandle>(std::move(cancelled));
}

void EngineOneShotTimers::Update() {
    const double now = gameObject().engine().time().UnscaledTimeSeconds();
    std::vector<Timer> due;
    // Due timers are moved to the back and taken out, so each fires once, in the order started
    // rather than by due time.
    const auto firstDue = std::stable_partition(_timers.begin(), _timers.end(),
                                                [now](const Timer& timer) { return timer.dueAt > now; });
    std::move(firstDue, _timers.end(), std::back_inserter(due));
    _timers.erase(firstDue, _timers.end());
    for (Timer& timer : due) {
        if (*timer.cancelled) {
            continue;
        }
        gameObject().engine().mainThread().Post(
            [cancelled = timer.cancelled, onExpired = std::move(timer.onExpired)] {
                // The handle may go away between posting and running, so the flag is checked
                // again.
                if (!*cancelled && onExpired) {
                    onExpired();
                }
            });
    }
}

} // namespace ov::main
