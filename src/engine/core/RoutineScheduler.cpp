/*
 * Keeps the started routines and steps them: StartRoutine runs a routine to its first suspension
 * at once, and each ResumeAll pass checks the waits and resumes those that are due. Stopping,
 * returning and failing all lead to Finish, which marks the entry, while Sweep removes marked
 * entries. Routine code can call back into the scheduler in the middle of a step, so _iterating
 * holds Sweep off until the outermost call is done.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <string>

namespace engine {

// Entries are held through unique_ptr, so a reference to one stays valid when a nested
// StartRoutine makes the list grow. ownerName is a copy, so an error can be logged even when the
// owner is gone.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    std::weak_ptr<Component> owner;
    const Component* ownerKey = nullptr;
    std::string ownerName;
    std::optional<Routine> routine;
    bool running = false;
    bool finished = false;
};

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine) {}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::StartRoutine(Component& owner, Routine routine) {
    const std::string ownerName = Engine::OwnerName(owner);
    if (owner.IsDestroyed() || !owner.gameObject().ActiveInHierarchy()) {
        EngineLog::Warning("Routine not started: {} is inactive or destroyed", ownerName);
        return {};
    }
    if (routine.IsDone()) {
        return {};
    }
    routine.handle().promise().engine = &_engine;
    auto entry = std::make_unique<Entry>(
        Entry{_nextId++, owner.weak_from_this(), &owner, ownerName, std::move(routine), false, false});
    Entry& ref = *entry;
    // Taken now because Sweep may delete the entry before the return.
    const RoutineHandle handle{ref.id};
    _entries.push_back(std::move(entry));

    ++_iterating;
    ref.running = true;
    const bool done = StepEntry(ref, true);
    ref.running = false;
    --_iterating;
    // finished is already set here if the routine stopped itself during the step; with running now
    // false, this second Finish can free its frame.
    if (done || ref.finished) {
        Finish(ref);
    }
    if (_iterating == 0) {
        Sweep();
    }
    return handle;
}

void RoutineScheduler::StopRoutine(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->id == handle.id && !entry->finished) {
            Finish(*entry);
        }
    }
    if (_iterating == 0) {
        Sweep();
    }
}

void RoutineScheduler::StopAllRoutines(const Component& owner) {
    for (auto& entry : _entries) {
        if (entry->ownerKey == &owner && !entry->finished) {
            Finish(*entry);
        }
    }
    if (_iterating == 0) {
        Sweep();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& entry) { return entry->id == handle.id && !entry->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->finished; }));
}

void RoutineScheduler::ResumeAll() {
    ++_iterating;
    // Routines started during this pass already ran their first step.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished) {
            continue;
        }
        // A routine whose owner has been freed ends without another step.
        if (entry.owner.expired()) {
            Finish(entry);
            continue;
        }
        entry.running = true;
        const bool done = StepEntry(entry, false);
        entry.running = false;
        if (done || entry.finished) {
            Finish(entry);
        }
    }
    --_iterating;
    if (_iterating == 0) {
        Sweep();
    }
}

void RoutineScheduler::Clear() {
    for (auto& entry : _entries) {
        entry->finished = true;
        entry->running = false;
    }
    _entries.clear();
}

// Returns true when the routine is over, whether it returned or failed.
bool RoutineScheduler::StepEntry(Entry& entry, bool first) {
    Routine::Handle handle = entry.routine->handle();
    try {
        if (first) {
            handle.resume();
            if (!handle.done()) {
                return false;
            }
        } else if (!Advance(handle)) {
            return false;
        }
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in routine of {}: {}", entry.ownerName, e.what());
        return true;
    } catch (...) {
        EngineLog::Error("Exception in routine of {}: unknown exception", entry.ownerName);
        return true;
    }
    // An exception from the routine's body is stored in the promise and does not leave resume();
    // the catch blocks above handle a throwing wait predicate.
    if (handle.promise().exception) {
        try {
            std::rethrow_exception(handle.promise().exception);
        } catch (const std::exception& e) {
            EngineLog::Error("Exception in routine of {}: {}", entry.ownerName, e.what());
        } catch (...) {
            EngineLog::Error("Exception in routine of {}: unknown exception", entry.ownerName);
        }
    }
    return true;
}

// Resumes the routine if what it waits for has come; a routine waiting for a child advances the child first.
bool RoutineScheduler::Advance(Routine::Handle handle) {
    if (handle.done()) {
        return true;
    }
    auto& promise = handle.promise();
    RoutineWait& wait = promise.wait;
    if (wait.kind == RoutineWait::Kind::CHILD) {
        // Recursion reaches the innermost child first. If that resumes but suspends again, its
        // parents stay suspended; if it finishes, its parent resumes in this same pass, without a
        // frame check of its own.
        if (!Advance(Routine::Handle::from_address(wait.child.address()))) {
            return false;
        }
    } else {
        const Time& time = _engine.time();
        // A routine suspended in frame 10 is first considered in frame 11, even after
        // WaitForSeconds(0).
        if (time.FrameCount() <= wait.sinceFrame) {
            return false;
        }
        bool ready = true;
        switch (wait.kind) {
        case RoutineWait::Kind::GAME_TIME:
            // A 0.5 s wait begun at 2000000 is due at 2500000: a frame at 2490000 leaves it
            // suspended, one at 2510000 resumes it.
            ready = time.TimeMicros() >= wait.untilMicros;
            break;
        case RoutineWait::Kind::REAL_TIME:
            ready = time.UnscaledTimeMicros() >= wait.untilMicros;
            break;
        case RoutineWait::Kind::PREDICATE:
            ready = wait.predicate();
            break;
        case RoutineWait::Kind::NEXT_FRAME:
        case RoutineWait::Kind::CHILD:
            break;
        }
        if (!ready) {
            return false;
        }
    }
    // Cleared before resuming, since resume() may store the next wait in the same promise and a
    // later reset would erase it.
    promise.wait = RoutineWait{};
    handle.resume();
    return handle.done();
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.finished = true;
    // A routine that stops itself is still on the stack; its frame is freed once its step returns.
    if (!entry.running) {
        entry.routine.reset();
    }
}

void RoutineScheduler::Sweep() {
    // Entries still running are kept because their caller up the stack still uses them.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const auto& entry) { return entry->finished && !entry->running; }),
                   _entries.end());
}

} // namespace engine
