#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Engine;

struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle& other) const { return id == other.id; }
};

// Runs the routines of all components: each is resumed once per frame, after Update, when what it waits for
// has come. A routine ends when its body returns, when it is stopped by handle, or when its owner is
// destroyed or deactivated. An exception in a step is logged with the owner and ends that routine only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. An owner that is inactive or destroyed gets no routine
    // (a warning is logged and an invalid handle returned).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Called by the engine once per frame.
    void ResumeAll();
    void Clear();

private:
    struct Entry;
    bool Advance(Routine::Handle handle);
    bool StepEntry(Entry& entry, bool first);
    void Finish(Entry& entry);
    void Sweep();

    Engine& _engine;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _iterating = 0;
};

} // namespace engine
