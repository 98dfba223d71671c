/*
 * Plays the berry, bush and generator parts of a level's views in memory. The berry view keeps
 * what it is told, counts shows, hides and sounds, and journals these calls, so a test can check
 * both the outcome and the order. Input runs the other way: Tap goes through Click to the handler
 * set by SetOnClick, and TouchGround raises the destroy event. The bush hands out its generator,
 * whose ready callback waits until the test calls FinishAssembling.
 */
#pragma once

#include "adapter/level/IBerryView.h"
#include "adapter/level/IBushView.h"
#include "common/event/Event.h"
#include "data/entity/IGenerator.h"
#include "data/enums/BerryStateType.h"

#include "adapter/fakes/FakeJournal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::adapter::fakes {

// A null state is written as "none", so clearing a state leaves a readable journal entry.
inline std::string StateName(const std::shared_ptr<data::IBerryStateEntity>& state) {
    return state != nullptr ? data::ToString(state->StateType()) : "none";
}

// A berry view that keeps what it was told; Tap and TouchGround play the player's and the floor's part.
class FakeBerryView : public IBerryView {
public:
    explicit FakeBerryView(FakeJournal journal) : _journal(std::move(journal)) {}

    std::optional<data::OVVector3> Position() const override { return _position; }
    void UpdatePosition(float x, float y, float z) override {
        _position = data::OVVector3{x, y, z};
        Note(_journal, "view.position");
    }
    void UpdateRotation(const data::OVVector3& direction) override {
        rotation = direction;
        Note(_journal, "view.rotation");
    }
    std::shared_ptr<IBushView> Parent() const override { return _parent; }
    void UpdateParent(std::shared_ptr<IBushView> newParent) override {
        _parent = std::move(newParent);
        Note(_journal, "view.parent");
    }
    std::shared_ptr<data::IBerryStateEntity> State() const override { return _state; }
    const common::Action<std::shared_ptr<data::IBerryStateEntity>>& OnUpdateState() const override {
        return _onUpdateState;
    }
    void SetOnUpdateState(common::Action<std::shared_ptr<data::IBerryStateEntity>> onUpdateState) override {
        _onUpdateState = std::move(onUpdateState);
    }
    // Clearing the state with null is recorded like any other update. The callback from
    // SetOnUpdateState is stored but not called here.
    void UpdateState(std::shared_ptr<data::IBerryStateEntity> newState,
                     const std::vector<float>& options) override {
        _state = newState;
        stateUpdates.push_back({newState, options});
        Note(_journal, "view.state:" + StateName(newState));
    }
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override {
        if (_onClick) {
            _onClick();
        }
    }
    common::IEvent<>& OnDestroyEvent() override { return _onDestroyEvent; }
    common::IEvent<>& OnShow() override { return _onShow; }
    // Counts and notes the call; the OnShow event is not raised, and an earlier Hide is not undone
    // for IsHidden.
    void Show() override {
        ++shows;
        Note(_journal, "view.show");
    }
    common::IEvent<>& OnHide() override { return _onHide; }
    void Hide() override {
        ++hides;
        Note(_journal, "view.hide");
    }
    // One Hide is enough for good: the count does not go down on Show.
    bool IsHidden() const override { return hides > 0; }
    // The state at the time of the call goes into the entry, so the journal tells whether the
    // sound came before or after a state change.
    void PlaySound(std::shared_ptr<common::ILocator>) override {
        ++sounds;
        Note(_journal, "sound:" + StateName(_state));
    }
    std::vector<std::shared_ptr<data::IOVTrigger>> OVTriggers() const override { return {}; }
    void RiseOVTriggers() override {}

    // A tap reaches the adapter only while the view shows a state, as on screen.
    void Tap() {
        if (_state != nullptr) {
            Click();
        }
    }
    void TouchGround() { _onDestroyEvent.Invoke(); }
    // Lets a test see whether an adapter has let go of the destroy event.
    int DestroySubscribers() const { return static_cast<int>(_onDestroyEvent.Count()); }

    // One call of UpdateState; stateUpdates keeps them in order, while State gives the latest.
    struct StateUpdate {
        std::shared_ptr<data::IBerryStateEntity> state;
        std::vector<float> options;
    };
    std::vector<StateUpdate> stateUpdates;
    std::optional<data::OVVector3> rotation;
    int shows = 0;
    int hides = 0;
    int sounds = 0;

private:
    FakeJournal _journal;
    std::optional<data::OVVector3> _position;
    std::shared_ptr<IBushView> _parent;
    std::shared_ptr<data::IBerryStateEntity> _state;
    common::Action<std::shared_ptr<data::IBerryStateEntity>> _onUpdateState;
    common::Action<> _onClick;
    common::Event<> _onDestroyEvent;
    common::Event<> _onShow;
    common::Event<> _onHide;
};

// Assembles nothing by itself: the test decides when the parts have finished loading.
class FakeGenerator : public data::IGenerator {
public:
    // A later call replaces the callback of the earlier one, so FinishAssembling reports to the
    // last caller.
    void Generate(std::shared_ptr<common::ILocator> locator, common::Action<> onReady) override {
        generatedWith = locator;
        _onReady = std::move(onReady);
        ++generates;
    }
    // Does nothing before Generate has passed a callback. The callback is kept, so calling this
    // twice reports ready twice.
    void FinishAssembling() {
        if (_onReady) {
            _onReady();
        }
    }

    // Weak: the level context holds the bush view, and with it this generator.
    std::weak_ptr<common::ILocator> generatedWith;
    int generates = 0;

private:
    common::Action<> _onReady;
};

// A bush of radius 1 around the origin whose local space is the world's.
class FakeBushView : public IBushView {
public:
    // Shared ownership lets a test hold on to the generator and finish the assembling through it.
    explicit FakeBushView(std::shared_ptr<FakeGenerator> generator) : _generator(std::move(generator)) {}

    void SetInitialPosition() override { ++initialPositionings; }
    data::OVVector3 Position() const override { return {}; }
    data::OVVector3 Center() const override { return {}; }
    float Radius() const override { return 1.0f; }
    const data::OVFilter& Filter() const override { return _filter; }
    data::OVVector3 TransformWorldToLocal(const data::OVVector3& point) const override { return point; }
    data::OVVector3 TransformLocalToWorld(const data::OVVector3& point) const override { return point; }
    data::OVVector3 TransformWorldToLocalDirection(const data::OVVector3& direction) const override {
        return direction;
    }
    data::OVVector3 TransformLocalToWorldDirection(const data::OVVector3& direction) const override {
        return direction;
    }
    // Movement is recorded, not applied, so the position and the transforms stay the same after a
    // drag.
    void PointerMoveHandler(const data::OVVector3& pointerAxisData) override {
        drags.push_back(pointerAxisData);
    }
    std::shared_ptr<data::IGenerator> Generator() const override { return _generator; }
    std::shared_ptr<void> TryGetDataErased(std::type_index) override { return nullptr; }

    int initialPositionings = 0;
    std::vector<data::OVVector3> drags;

private:
    std::shared_ptr<FakeGenerator> _generator;
    data::OVFilter _filter{1, "BushGreens"};
};

} // namespace ov::adapter::fakes
