#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Frame timing in integer microseconds so that waits end on the right frame; seconds are derived.
class Time {
public:
    // Microseconds of a monotonic clock; headless runs replace it with a clock they step exactly.
    using Clock = std::function<std::int64_t()>;

    void SetClock(Clock clock);
    // Advances the frame: reads the clock, computes the deltas, counts the frame.
    void BeginFrame();

    double DeltaTime() const;         // scaled, seconds
    double UnscaledDeltaTime() const; // seconds
    std::int64_t DeltaMicros() const;
    std::int64_t UnscaledDeltaMicros() const;
    std::int64_t TimeMicros() const;         // scaled time since start
    std::int64_t UnscaledTimeMicros() const; // real time since start
    double TimeSeconds() const;
    double UnscaledTimeSeconds() const;
    std::int64_t FrameCount() const;

    float TimeScale() const;
    void SetTimeScale(float scale);
    double FixedDeltaTime() const;
    void SetFixedDeltaTime(double seconds);
    // Longest frame accounted for, so a stall does not explode the fixed steps.
    void SetMaximumDeltaTime(double seconds);

    // Wall-clock UTC as 100 ns ticks since 0001-01-01; tests shift it.
    // The calendar of the game's dates: ticks of 100 ns from 0001-01-01 to the last tick of 9999-12-31.
    static constexpr std::int64_t MAX_UTC_TICKS = 3'155'378'975'999'999'999;
    // Stays inside the calendar, so a shifted clock near its end cannot make a date the game cannot hold.
    std::int64_t UtcNowTicks() const;
    void ShiftUtc(std::int64_t ticks);
    void SetUtcSource(std::function<std::int64_t()> source);

private:
    friend class Engine;
    int ConsumeFixedSteps();

    Clock _clock;
    std::function<std::int64_t()> _utcSource;
    std::int64_t _utcShift = 0;
    std::int64_t _lastClock = -1;
    std::int64_t _delta = 0;
    std::int64_t _unscaledDelta = 0;
    std::int64_t _time = 0;
    std::int64_t _unscaledTime = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedAccumulator = 0;
    std::int64_t _fixedStep = 20000;
    std::int64_t _maxDelta = 333333;
    float _timeScale = 1.0f;
};

} // namespace engine
