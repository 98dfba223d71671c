/*
 * Shows a berry's state by switching on one of several child looks, and handles its release, fall
 * and hiding. UpdateState drives this: a state swaps the looks and starts their animations, while
 * null hands the berry to physics and lets Update spin the look. Hide ends a fall and makes the
 * body kinematic again, which UpdateState does not do, so it belongs between a fall and the next
 * use. Taps and ground hits are only passed on, through the click action and the destroy event.
 */
#include "main/level/view/BerryView.h"

#include "audio/IAudioService.h"
#include "data/entity/IHaveDelay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Time.h"
#include "engine/core/Vibration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "main/animation/ViewAnimationController.h"
#include "main/level/view/OVVector3Extensions.h"
#include "util/random/Random.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace ov::main {

namespace {

// Short enough to feel like a tap, not an alarm.
constexpr int PICK_VIBRATION_MS = 15;

} // namespace

void BerryView::SetStateDataList(std::vector<StateData> stateDataList) {
    _stateDataList = std::move(stateDataList);
    // The index holds positions in the old list, so it is emptied here and rebuilt by EnsureStates
    // on the next use.
    _states.clear();
}

// Must run before Find, which sees only the index. Entries without a state are skipped, and
// emplace ignores a type that is already present, so the first entry wins.
void BerryView::EnsureStates() {
    if (!_states.empty()) {
        return;
    }
    for (std::size_t i = 0; i < _stateDataList.size(); ++i) {
        if (_stateDataList[i].State != nullptr) {
            _states.emplace(_stateDataList[i].State->StateType(), i);
        }
    }
}

// Returns nullptr both for no state and for a state type without a look. The pointer leads into
// _stateDataList and is valid only until that list is replaced.
BerryView::StateData* BerryView::Find(const std::shared_ptr<data::IBerryStateEntity>& state) {
    if (state == nullptr) {
        return nullptr;
    }
    const auto found = _states.find(state->StateType());
    return found == _states.end() ? nullptr : &_stateDataList[found->second];
}

engine::Rigidbody* BerryView::Body() const {
    return Alive() ? gameObject().GetComponent<engine::Rigidbody>() : nullptr;
}

std::optional<data::OVVector3> BerryView::Position() const {
    if (!Alive()) {
        return std::nullopt;
    }
    return ToSystemVector3(transform().Position());
}

void BerryView::UpdatePosition(float x, float y, float z) {
    if (Alive()) {
        // Sets the place relative to the parent, whereas Position reports the place in the world.
        transform().SetLocalPosition({x, y, z});
    }
}

void BerryView::UpdateRotation(const data::OVVector3& direction) {
    _gizmoNormal = direction;
    if (!Alive()) {
        return;
    }
    // The direction is given in the bush's space when there is a parent, else in world space.
    const glm::vec3 world = _parent != nullptr
                                ? ToEngineVector3(_parent->TransformLocalToWorldDirection(direction))
                                : ToEngineVector3(direction);
    const float length = glm::length(world);
    // No normal (a slot without a direction) leaves the berry as it stands.
    if (length <= 0.0f) {
        return;
    }
    const glm::vec3 up = transform().Up();
    // glm::rotation expects unit vectors, hence the division by length. It yields the shortest
    // turn from the current up axis to the direction: up (0, 1, 0) and direction (0, 0, 2) give 90
    // degrees about x. Multiplying on the left applies that turn in world space on top of the
    // present rotation.
    transform().SetRotation(glm::rotation(up, world / length) * transform().Rotation());
}

// A null parent only drops the reference; the transform stays where it is in the hierarchy.
void BerryView::UpdateParent(std::shared_ptr<adapter::IBushView> newParent) {
    _parent = std::move(newParent);
    if (_parent == nullptr || !Alive()) {
        return;
    }
    auto* parentComponent = dynamic_cast<engine::Component*>(_parent.get());
    if (parentComponent == nullptr || parentComponent->IsDestroyed()) {
        return;
    }
    engine::Transform& parentTransform = parentComponent->transform();
    transform().SetParent(&parentTransform, true);
    const auto& siblings = parentTransform.Children();
    // Searched after SetParent, so the berry is among the children. The index counts every child
    // of the bush, and the third one becomes "Berry2".
    const auto index = std::find(siblings.begin(), siblings.end(), &transform()) - siblings.begin();
    gameObject().SetName("Berry" + std::to_string(index));
}

void BerryView::UpdateState(std::shared_ptr<data::IBerryStateEntity> newState,
                            const std::vector<float>& options) {
    EnsureStates();
    const std::shared_ptr<data::IBerryStateEntity> old = _currentState;
    _currentState = newState;
    // A release leaves the old look switched on, so it stays visible during the fall. With
    // _currentState now null, taps are ignored, PlaySound is silent and DrawnCentre returns the
    // berry's own position.
    if (newState == nullptr) {
        UpdateParent(nullptr);
        if (engine::Rigidbody* body = Body()) {
            body->SetIsKinematic(false);
        }
        // Each berry tumbles its own way: an axis across its fall, drawn from the game's random source.
        const float angle = util::Random::Range(0.0f, glm::two_pi<float>());
        // The horizontal part has length 1 before normalising, so the vector can't be zero, and
        // the small y keeps the axis within about 17 degrees of level.
        _tumbleAxis =
            glm::normalize(glm::vec3(std::cos(angle), util::Random::Range(-0.3f, 0.3f), std::sin(angle)));
        _tumbling = Alive();
        return;
    }
    StateData* next = Find(newState);
    // Without options the entry keeps the LifeTime it was last given.
    if (next != nullptr && !options.empty()) {
        next->LifeTime = options.front();
    }
    // The old look goes off before the new one comes on. When both states share a type they share
    // the object, and this order leaves it visible with its animation restarted.
    if (StateData* previous = Find(old)) {
        if (auto object = previous->GO.lock(); object && !object->IsDestroyed()) {
            object->SetActive(false);
            for (ViewAnimationController* controller : object->GetComponents<ViewAnimationController>()) {
                controller->ResetAnimation();
            }
        }
    }
    if (next != nullptr) {
        if (auto object = next->GO.lock(); object && !object->IsDestroyed()) {
            object->SetActive(true);
            for (ViewAnimationController* controller : object->GetComponents<ViewAnimationController>()) {
                // The delay has to be known before AnimateView starts the animation.
                if (auto* delayed = dynamic_cast<data::IHaveDelay*>(controller)) {
                    delayed->SetDelay(next->LifeTime);
                }
                controller->AnimateView();
            }
        }
    }
}

void BerryView::Update() {
    if (!_tumbling) {
        return;
    }
    // At 540 degrees per second, a frame of 1/60 second turns the look by 9 degrees. Only the
    // looks are rotated, not the berry, so pivot and axis stay the same for the whole loop.
    const auto degrees = static_cast<float>(tumbleSpeed * gameObject().engine().time().DeltaTime());
    const glm::vec3 pivot = transform().TransformPoint(tumblePivot);
    const glm::vec3 axis = transform().TransformDirection(_tumbleAxis);
    for (const StateData& entry : _stateDataList) {
        if (auto object = entry.GO.lock(); object && !object->IsDestroyed() && object->ActiveSelf()) {
            object->transform().RotateAround(pivot, axis, degrees);
        }
    }
}

// RotateAround moves a look as well as turning it, so both position and rotation are reset, on
// inactive looks too.
void BerryView::StopTumbling() {
    _tumbling = false;
    for (const StateData& entry : _stateDataList) {
        if (auto object = entry.GO.lock(); object && !object->IsDestroyed()) {
            object->transform().SetLocalPosition(lookOffset);
            object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

// The result is a plain pointer without ownership, so callers should not keep it.
engine::GameObject* BerryView::ShownLook() {
    EnsureStates();
    StateData* entry = Find(_currentState);
    auto object = entry == nullptr ? nullptr : entry->GO.lock();
    return object != nullptr && !object->IsDestroyed() && object->ActiveSelf() ? object.get() : nullptr;
}

glm::vec3 BerryView::DrawnCentre() {
    engine::GameObject* look = ShownLook();
    if (look == nullptr) {
        return transform().Position();
    }
    const auto* filter = look->GetComponent<engine::MeshFilter>();
    const auto mesh = filter == nullptr ? nullptr : filter->mesh;
    const engine::Bounds bounds = mesh == nullptr ? engine::Bounds{} : mesh->LocalBounds();
    // A mesh need not be centred on its object's origin, so the middle of its bounds is used;
    // empty bounds fall back to the origin.
    return look->transform().TransformPoint(bounds.IsEmpty() ? glm::vec3(0.0f) : bounds.Center());
}

void BerryView::Click() {
    if (_onClick) {
        _onClick();
    }
}

// Looks switched off by Hide stay off here until UpdateState shows one.
void BerryView::Show() {
    if (Alive()) {
        gameObject().SetActive(true);
    }
    _onShow.Invoke();
}

void BerryView::Hide() {
    if (!Alive()) {
        return;
    }
    StopTumbling();
    for (const StateData& entry : _stateDataList) {
        if (auto object = entry.GO.lock(); object && !object->IsDestroyed()) {
            object->SetActive(false);
        }
    }
    if (engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(true);
    }
    gameObject().SetActive(false);
    // Raised last, so listeners already find the berry hidden and its looks reset.
    _onHide.Invoke();
}

bool BerryView::IsHidden() const {
    return !Alive() || !gameObject().ActiveSelf();
}

// Uses the current state's sound, so it has to be called before a release sets that state to null.
void BerryView::PlaySound(std::shared_ptr<common::ILocator> locator) {
    EnsureStates();
    StateData* entry = Find(_currentState);
    if (entry == nullptr || entry->sound == nullptr || locator == nullptr) {
        return;
    }
    if (auto audioService = locator->Get<audio::IAudioService>()) {
        audioService->PlaySound(entry->sound, common::Action<bool>{}, false);
        // The pick is felt as well as heard, and like the sound only while the sound is on.
        std::shared_ptr<audio::IAudioVolumeSettings> volume = audioService->Volume();
        if (volume != nullptr && volume->SoundOn()) {
            engine::Vibrate(PICK_VIBRATION_MS);
        }
    }
}

void BerryView::OnPointerClick(engine::PointerEventData&) {
    if (_currentState != nullptr) {
        Click();
    }
}

void BerryView::OnTriggerEnter(engine::Collider& other) {
    // Raised whether the berry is hanging or falling; hiding it is left to the listeners.
    if (other.gameObject().CompareTag(GROUND_TAG)) {
        _onDestroyEvent.Invoke();
    }
}

} // namespace ov::main
