#pragma once

#include <cstdint>

namespace engine {

class Time;

// The clock of the headless backends: exactly 1/60 s per frame, so a run with the same seed and script
// repeats; wall-clock UTC starts at the real time of installation and moves with it.
class SteppedClock {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // Starts again from frame zero and makes this the engine's game and UTC clock.
    void Install(Time& time);
    void Step() { ++_frames; }

    std::int64_t Frames() const { return _frames; }
    std::int64_t Micros() const;

private:
    std::int64_t _frames = 0;
    std::int64_t _utcStart = 0;
};

} // namespace engine
