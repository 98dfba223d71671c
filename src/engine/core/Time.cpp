/*
 * Turns clock readings into per-frame deltas and running totals, all in whole microseconds.
 * BeginFrame does the work once per frame and the getters only convert what it stored. Scaled time
 * also feeds an accumulator that ConsumeFixedSteps drains in whole steps. UTC is kept apart: it is
 * read on demand from its own source, shifted and held inside the calendar.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

constexpr double MICROS_PER_SECOND = 1e6;
// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

std::int64_t SteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // One microsecond is ten ticks of 100 ns.
    return UNIX_EPOCH_TICKS +
           duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}

std::int64_t ToMicros(double seconds) {
    // Rounds rather than truncates, so a product such as 19999.999999 still becomes 20000.
    return std::llround(seconds * MICROS_PER_SECOND);
}

} // namespace

void Time::SetClock(Clock clock) {
    _clock = std::move(clock);
    // The first reading is the origin, so the first frame's delta is the time the clock moved since.
    _lastClock = _clock ? _clock() : -1;
}

void Time::BeginFrame() {
    const std::int64_t now = _clock ? _clock() : SteadyMicros();
    // A negative value means no reading has been taken yet, so the first frame gets a delta of 0.
    if (_lastClock < 0) {
        _lastClock = now;
    }
    // A clock that steps backwards counts as no time passed.
    _unscaledDelta = std::max<std::int64_t>(0, now - _lastClock);
    _lastClock = now;
    // Only scaled time is capped. With the default cap and a scale of 0.5, a stall of 2000000 adds
    // 166667 to the scaled time but the full 2000000 to the unscaled time.
    const std::int64_t clamped = std::min(_unscaledDelta, _maxDelta);
    _delta = std::llround(static_cast<double>(clamped) * static_cast<double>(_timeScale));
    _time += _delta;
    _unscaledTime += _unscaledDelta;
    _fixedAccumulator += _delta;
    ++_frameCount;
}

double Time::DeltaTime() const {
    return static_cast<double>(_delta) / MICROS_PER_SECOND;
}
double Time::UnscaledDeltaTime() const {
    return static_cast<double>(_unscaledDelta) / MICROS_PER_SECOND;
}
std::int64_t Time::DeltaMicros() const {
    return _delta;
}
std::int64_t Time::UnscaledDeltaMicros() const {
    return _unscaledDelta;
}
std::int64_t Time::TimeMicros() const {
    return _time;
}
std::int64_t Time::UnscaledTimeMicros() const {
    return _unscaledTime;
}
double Time::TimeSeconds() const {
    return static_cast<double>(_time) / MICROS_PER_SECOND;
}
double Time::UnscaledTimeSeconds() const {
    return static_cast<double>(_unscaledTime) / MICROS_PER_SECOND;
}
std::int64_t Time::FrameCount() const {
    return _frameCount;
}

float Time::TimeScale() const {
    return _timeScale;
}

void Time::SetTimeScale(float scale) {
    // A scale of 0 is allowed; it stops scaled time and the fixed steps while unscaled time runs
    // on.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw std::invalid_argument("Time scale must be a finite value of at least 0");
    }
    _timeScale = scale;
}

double Time::FixedDeltaTime() const {
    return static_cast<double>(_fixedStep) / MICROS_PER_SECOND;
}

void Time::SetFixedDeltaTime(double seconds) {
    // Non-finite input becomes 0 and so fails the check below, as does a positive value that
    // rounds to 0 microseconds.
    const std::int64_t micros = std::isfinite(seconds) ? ToMicros(seconds) : 0;
    if (micros <= 0) {
        throw std::invalid_argument("Fixed delta time must be positive");
    }
    _fixedStep = micros;
}

void Time::SetMaximumDeltaTime(double seconds) {
    const std::int64_t micros = std::isfinite(seconds) ? ToMicros(seconds) : 0;
    if (micros <= 0) {
        throw std::invalid_argument("Maximum delta time must be positive");
    }
    _maxDelta = micros;
}

std::int64_t Time::UtcNowTicks() const {
    std::int64_t ticks = 0;
    // A sum can overflow only when both terms have the same sign, so the sign of the shift tells
    // which end of the calendar was passed.
    if (__builtin_add_overflow(_utcSource ? _utcSource() : SystemUtcTicks(), _utcShift, &ticks)) {
        return _utcShift < 0 ? 0 : MAX_UTC_TICKS;
    }
    return std::clamp<std::int64_t>(ticks, 0, MAX_UTC_TICKS);
}

void Time::ShiftUtc(std::int64_t ticks) {
    // Shifts add up over calls. An overflow stores a wrapped sum, which is replaced by the nearest
    // limit.
    if (__builtin_add_overflow(_utcShift, ticks, &_utcShift)) {
        _utcShift =
            ticks < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
}

void Time::SetUtcSource(std::function<std::int64_t()> source) {
    _utcSource = std::move(source);
}

int Time::ConsumeFixedSteps() {
    // The remainder carries over: 50000 accumulated with a step of 20000 gives 2 steps and leaves
    // 10000 for a later frame.
    const std::int64_t steps = _fixedAccumulator / _fixedStep;
    _fixedAccumulator -= steps * _fixedStep;
    return static_cast<int>(steps);
}

} // namespace engine
