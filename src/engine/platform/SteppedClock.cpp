#include "engine/platform/SteppedClock.h"

#include "engine/core/Time.h"

namespace engine {

void SteppedClock::Install(Time& time) {
    _frames = 0;
    _utcStart = time.UtcNowTicks();
    time.SetClock([this] { return Micros(); });
    time.SetUtcSource([this] { return _utcStart + Micros() * 10; });
}

// Integer division keeps the clock exact: every 60 frames add exactly one second.
std::int64_t SteppedClock::Micros() const {
    return _frames * 1000000 / FRAMES_PER_SECOND;
}

} // namespace engine
