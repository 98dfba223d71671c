/*
 * Implements the waiting side of routines: each awaitable turns its condition into a RoutineWait
 * stored in the suspended routine's promise, where the scheduler reads it. Deadlines are absolute
 * times in integer microseconds. A routine needs its engine pointer before it first suspends,
 * because the clock and the frame number come from there.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Rounds to the nearest microsecond: 0.0166667 s becomes 16667. Negative values pass and give a
// deadline already reached, so only the frame check delays the routine.
std::int64_t SecondsToMicros(double seconds) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("A routine wait needs a finite number of seconds");
    }
    return std::llround(seconds * 1e6);
}

Engine& EngineOf(Routine::Handle handle) {
    Engine* engine = handle.promise().engine;
    if (engine == nullptr) {
        throw std::logic_error("A routine must be started through the routine scheduler");
    }
    return *engine;
}

void Suspend(Routine::Handle handle, RoutineWait wait) {
    wait.sinceFrame = EngineOf(handle).time().FrameCount();
    handle.promise().wait = std::move(wait);
}

} // namespace

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

// Runs the child at once, up to its first suspension, in the parent's own step. Returning false
// lets the parent carry on without suspending; otherwise the parent waits on the child's handle,
// which this Routine still owns.
bool Routine::await_suspend(Handle parent) {
    auto& child = _handle.promise();
    child.engine = parent.promise().engine;
    _handle.resume();
    if (_handle.done()) {
        return false;
    }
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::CHILD;
    wait.child = _handle;
    Suspend(parent, std::move(wait));
    return true;
}

// final_suspend keeps the finished child's frame alive, so its stored exception can still be read
// here.
void Routine::await_resume() {
    if (_handle && _handle.promise().exception) {
        std::rethrow_exception(_handle.promise().exception);
    }
}

WaitForSeconds::WaitForSeconds(double seconds) : micros(SecondsToMicros(seconds)) {}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::GAME_TIME;
    wait.untilMicros = EngineOf(handle).time().TimeMicros() + micros;
    Suspend(handle, std::move(wait));
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) : micros(SecondsToMicros(seconds)) {}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::REAL_TIME;
    wait.untilMicros = EngineOf(handle).time().UnscaledTimeMicros() + micros;
    Suspend(handle, std::move(wait));
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::PREDICATE;
    wait.predicate = std::move(predicate);
    Suspend(handle, std::move(wait));
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, RoutineWait{});
}

} // namespace engine
