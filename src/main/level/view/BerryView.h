#pragma once

#include "adapter/level/IBerryView.h"
#include "audio/IAudioSound.h"
#include "common/event/Event.h"
#include "data/enums/BerryStateType.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace ov::main {

// One berry on the bush: a child object per state look, a trigger collider that taps and the ground hit,
// and a rigid body that stays kinematic until the berry is released from the bush.
class BerryView : public engine::Component,
                  public engine::IPointerClickHandler,
                  public virtual adapter::IBerryView {
public:
    static constexpr const char* GROUND_TAG = "Ground";

    // A released berry's look turns over about this point of the berry (its middle) while it drops.
    float tumbleSpeed = 540.0f;
    glm::vec3 tumblePivot{0.0f};
    // Where every look rests on the berry: out from its place on the foliage along the berry's up axis.
    glm::vec3 lookOffset{0.0f};

    // One authored look: the state it stands for, the child object showing it and the state's pick sound.
    struct StateData {
        std::shared_ptr<data::IBerryStateEntity> State;
        std::weak_ptr<engine::GameObject> GO;
        // The duration of the state being shown, written at run time.
        float LifeTime = 0.0f;
        std::shared_ptr<audio::IAudioSound> sound;
    };

    // The authored looks; for two entries of one state type the first wins.
    void SetStateDataList(std::vector<StateData> stateDataList);
    const std::vector<StateData>& StateDataList() const { return _stateDataList; }

    std::optional<data::OVVector3> Position() const override;
    void UpdatePosition(float x, float y, float z) override;
    void UpdateRotation(const data::OVVector3& direction) override;

    std::shared_ptr<adapter::IBushView> Parent() const override { return _parent; }
    void UpdateParent(std::shared_ptr<adapter::IBushView> newParent) override;

    std::shared_ptr<data::IBerryStateEntity> State() const override { return _currentState; }
    const common::Action<std::shared_ptr<data::IBerryStateEntity>>& OnUpdateState() const override {
        return _onUpdateState;
    }
    void SetOnUpdateState(common::Action<std::shared_ptr<data::IBerryStateEntity>> onUpdateState) override {
        _onUpdateState = std::move(onUpdateState);
    }
    // options[0] is the state's duration; a null state releases the berry so that it falls.
    void UpdateState(std::shared_ptr<data::IBerryStateEntity> newState,
                     const std::vector<float>& options) override;

    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

    common::IEvent<>& OnDestroyEvent() override { return _onDestroyEvent; }
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;
    common::IEvent<>& OnHide() override { return _onHide; }
    void Hide() override;
    bool IsHidden() const override;

    void PlaySound(std::shared_ptr<common::ILocator> locator) override;

    // Only a berry that shows a state answers a tap; a falling one does not.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<std::shared_ptr<data::IOVTrigger>> OVTriggers() const override { return {}; }
    void RiseOVTriggers() override {}

    // The last direction given to UpdateRotation, for debug drawing.
    const data::OVVector3& GizmoNormal() const { return _gizmoNormal; }
    bool IsTumbling() const { return _tumbling; }
    // The look of the state shown, or nullptr without one.
    engine::GameObject* ShownLook();
    // The middle of the shown look in the world (the berry's own position without a look).
    glm::vec3 DrawnCentre();

    void Update() override;

private:
    void EnsureStates();
    StateData* Find(const std::shared_ptr<data::IBerryStateEntity>& state);
    engine::Rigidbody* Body() const;
    bool Alive() const { return !IsDestroyed(); }
    // Puts every look back upright where it was built.
    void StopTumbling();

    std::vector<StateData> _stateDataList;
    std::map<data::BerryStateType, std::size_t> _states;
    std::shared_ptr<adapter::IBushView> _parent;
    std::shared_ptr<data::IBerryStateEntity> _currentState;
    common::Action<std::shared_ptr<data::IBerryStateEntity>> _onUpdateState;
    common::Action<> _onClick;
    common::Event<> _onDestroyEvent;
    data::OVVector3 _gizmoNormal;
    common::Event<> _onShow;
    common::Event<> _onHide;
    bool _tumbling = false;
    glm::vec3 _tumbleAxis{1.0f, 0.0f, 0.0f};
};

} // namespace ov::main
