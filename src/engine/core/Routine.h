#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Engine;

// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineWait {
    enum class Kind { NEXT_FRAME, GAME_TIME, REAL_TIME, PREDICATE, CHILD };
    Kind kind = Kind::NEXT_FRAME;
    std::int64_t untilMicros = 0;
    std::function<bool()> predicate;
    coro::coroutine_handle<> child;
    // The frame in which the routine suspended: it never resumes in that same frame.
    std::int64_t sinceFrame = 0;
};

// The return type of a routine: a coroutine started on a component and resumed once per frame.
// Another routine can wait for it with co_await.
class Routine {
public:
    struct promise_type { // NOLINT(readability-identifier-naming): the name the coroutine protocol asks for
        Engine* engine = nullptr;
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsDone() const { return !_handle || _handle.done(); }
    Handle handle() const { return _handle; }

    // Awaiting a routine runs it as a child of the awaiting one; its exception travels up.
    bool await_ready() const noexcept { return IsDone(); }
    bool await_suspend(Handle parent);
    void await_resume();

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Awaitables a routine can co_await. Each waits at least until the next frame.
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds);
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
    std::int64_t micros;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds);
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
    std::int64_t micros;
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace engine
