/*
 * Replaces the services of a level with objects that a test drives by hand and reads back
 * afterwards. Game time moves when the test calls Advance, positions come from a list it filled,
 * and emitting, dragging and raising a trigger lead straight to a callback. Nothing here waits or
 * picks at random, so the same calls give the same results. The counter and the trigger service
 * write to a journal, which lets a test compare the order of steps across several fakes.
 */
#pragma once

#include "adapter/level/ITouchEventsObserver.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/emitter/IEmittingService.h"
#include "businesslogic/positioning/IParentalPositioningFactory.h"
#include "businesslogic/positioning/IPhysicRaycastService.h"
#include "businesslogic/service/IDelayedTaskService.h"
#include "businesslogic/trigger/ITriggerService.h"
#include "common/event/Event.h"
#include "data/entity/IBerryStateEntity.h"

#include "adapter/fakes/FakeJournal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// Supplies the locator pair for a service interface, so a fake derived from it writes out just the
// methods of its own service.
template <typename TService> class FakeService : public TService {
public:
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// Game time that a test advances by hand; due tasks run in the order they fall due.
class FakeDelayedTaskService : public FakeService<businesslogic::IDelayedTaskService> {
public:
    // The lower bound of the rule serves as the delay, so a test can work out the due time without
    // a random draw.
    float GetDelay(const data::OVDelayRule& delayRule) override { return delayRule.delayMin; }
    // The due time is an absolute moment: a delay of 2 s launched at 3 s falls due at 5 s. An
    // action that launches another task counts from its own due time, because Advance sets the
    // clock before running it.
    void LaunchOnDelay(float delaySeconds, common::Action<> action, int executorID) override {
        _tasks.push_back({_now + delaySeconds, _nextOrder++, executorID, std::move(action)});
    }
    // An action may call this in the middle of Advance: its own task has already left the list,
    // and Advance searches the list afresh after each action.
    void DestroyTasksByExecutor(int executorID) override {
        std::erase_if(_tasks, [executorID](const Task& task) { return task.executorID == executorID; });
    }
    void DestroyAllTasks() override { _tasks.clear(); }

    // Tasks launched by an action run in the same call if they fall due in time. A task that
    // relaunches itself every second runs three times in Advance(3), at 1, 2 and 3 s. An action
    // that keeps relaunching itself with no delay would hold the loop forever.
    void Advance(float seconds) {
        const double until = _now + seconds;
        while (true) {
            const auto next =
                std::min_element(_tasks.begin(), _tasks.end(), [](const Task& a, const Task& b) {
                    return a.due < b.due || (a.due == b.due && a.order < b.order);
                });
            // The slack absorbs float rounding: a delay of 0.3f is longer than three steps of 0.1f
            // added up in double, by less than 1e-8, and would otherwise wait for a fourth step.
            if (next == _tasks.end() || next->due > until + 1e-6) {
                break;
            }
            // Taken out of the list before it runs, since the action may add or erase tasks and
            // leave the iterator dangling.
            Task task = std::move(*next);
            _tasks.erase(next);
            _now = task.due;
            task.action();
        }
        _now = until;
    }
    std::size_t PendingCount() const { return _tasks.size(); }
    // Seconds left for each task, in launch order rather than due order.
    std::vector<float> PendingDelays() const {
        std::vector<float> delays;
        for (const Task& task : _tasks) {
            delays.push_back(static_cast<float>(task.due - _now));
        }
        return delays;
    }

private:
    struct Task {
        double due;
        int order;
        int executorID;
        common::Action<> action;
    };
    std::vector<Task> _tasks;
    double _now = 0.0;
    int _nextOrder = 0;
};

// Hands out its free positions in order and takes them back to the end of the free list.
class FakePositionPool : public businesslogic::IParentalPositioningFactory {
public:
    void AddPosition(const data::OVVector3& position, const data::OVVector3& direction) {
        _free.push_back(position);
        // Keyed by value, so adding a position a second time makes two free entries that share the
        // latest direction.
        _directions[position] = direction;
    }

    const std::vector<data::OVVector3>& ValidPositions() const override { return _free; }
    std::optional<data::OVVector3> GetPosition() override {
        if (_free.empty()) {
            return std::nullopt;
        }
        // Copied before the erase, which shifts the next position into the front slot.
        const data::OVVector3 position = _free.front();
        _free.erase(_free.begin());
        used.push_back(position);
        return position;
    }
    bool IsAnyPositionAvailable() const override { return !_free.empty(); }
    // Each call is counted, with or without a position. A position returns to the free list when
    // it is found in used, so releasing it twice after taking it once adds no duplicate.
    void ReleasePosition(std::optional<data::OVVector3> position) override {
        ++releases;
        if (!position.has_value()) {
            return;
        }
        const auto found = std::find(used.begin(), used.end(), *position);
        if (found != used.end()) {
            used.erase(found);
            _free.push_back(*position);
        }
    }
    data::OVVector3 GetDirection(const data::OVVector3& position) const override {
        const auto found = _directions.find(position);
        return found != _directions.end() ? found->second : data::OVVector3{};
    }
    void RecalculateInitialPositions(const businesslogic::IParentTransform&, const Formula&,
                                     const Validation&) override {}

    std::vector<data::OVVector3> used;
    int releases = 0;

private:
    std::vector<data::OVVector3> _free;
    std::unordered_map<data::OVVector3, data::OVVector3> _directions;
};

// Counts valid picks as the level's counter does; the other numbers are not needed here.
class FakeCounterService : public FakeService<businesslogic::ICounterService> {
public:
    explicit FakeCounterService(FakeJournal journal) : _journal(std::move(journal)) {}

    bool IsTotalCountObtained() const override { return false; }
    int ActiveCount() const override { return 0; }
    int CollectedCount() const override { return collected; }
    int EmittedCount() const override { return 0; }
    int TotalCount() const override { return 0; }
    // The note comes before the check, so a null or invalid pick leaves "count" in the journal
    // without raising the number.
    void UpdateCollectedCount(const std::shared_ptr<const data::IHaveValidation>& collectedItem) override {
        Note(_journal, "count");
        if (collectedItem != nullptr && collectedItem->IsValid()) {
            ++collected;
        }
    }

    int collected = 0;

private:
    FakeJournal _journal;
};

class FakeEmittingService : public FakeService<businesslogic::IEmittingService> {
public:
    common::IEvent<>& OnEmit() override { return _onEmit; }
    common::IEvent<>& OnStopEmitting() override { return _onStopEmitting; }
    void Emit() override { _onEmit.Invoke(); }
    void StopEmitting() override { _onStopEmitting.Invoke(); }

private:
    common::Event<> _onEmit;
    common::Event<> _onStopEmitting;
};

// Records what was raised; onRaise lets a test act the way a tutorial step would.
class FakeTriggerService : public FakeService<businesslogic::ITriggerService> {
public:
    explicit FakeTriggerService(FakeJournal journal) : _journal(std::move(journal)) {}

    int RegisterTrigger(const data::IOVTrigger&) override { return 0; }
    void UnregisterTrigger(const data::IOVTrigger&) override {}
    void RegisterTrigger(data::ITriggerListener*) override {}
    void UnregisterTrigger(data::ITriggerListener*) override {}
    // The ID is recorded before onRaise runs, so the callback already finds this trigger in
    // raised.
    void RaiseTrigger(const data::IOVTrigger& trigger) override {
        raised.push_back(trigger.TriggerID());
        Note(_journal, "trigger:" + trigger.TriggerID());
        if (onRaise) {
            onRaise();
        }
    }

    std::vector<std::string> raised;
    common::Action<> onRaise;

private:
    FakeJournal _journal;
};

class FakeTouchEventsObserver : public FakeService<ITouchEventsObserver> {
public:
    common::IEvent<data::OVVector3>& OnPointerMove() override { return _onPointerMove; }
    void Drag(float dx, float dy) { _onPointerMove.Invoke(data::OVVector3{dx, dy, 0.0f}); }

private:
    common::Event<data::OVVector3> _onPointerMove;
};

// Foliage everywhere: every candidate is accepted where it lies, with the outward normal of the sphere.
class FakeRaycastService : public FakeService<businesslogic::IPhysicRaycastService> {
public:
    // The normal is the offset from the centre divided by its length: with the centre at the
    // origin, (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). The point must differ from the
    // centre, or the division is by zero. The returned point follows localSpace; the direction
    // stays in world space.
    data::OVVector3 GetRaycastHit(const data::OVVector3& point, const businesslogic::IParentTransform& parent,
                                  bool localSpace, data::OVVector3& direction) override {
        ++probes;
        const data::OVVector3 center = parent.Center();
        const data::OVVector3 out{point.x - center.x, point.y - center.y, point.z - center.z};
        const float length = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
        direction = data::OVVector3{out.x / length, out.y / length, out.z / length};
        return localSpace ? parent.TransformWorldToLocal(point) : point;
    }

    int probes = 0;
};

} // namespace ov::adapter::fakes
