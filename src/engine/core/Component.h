#pragma once

#include "base/event/Receiver.h"

#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Routine;
struct RoutineHandle;

// Base of every behaviour attached to a GameObject. Callbacks run in the usual engine order:
// Awake and OnEnable at creation, Start before the first Update, OnDestroy at the end of the frame
// in which Destroy was called. An exception escaping a callback is logged with its owner and the frame goes
// on. A component is a Receiver: listeners, tween and audio callbacks made for it end when it is destroyed.
class Component : public std::enable_shared_from_this<Component>, public ov::base::Receiver {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Set at the end of the frame in which Destroy was called.
    bool IsDestroyed() const { return _destroyed; }

    // Routines owned by this component: stopped when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;

    // After OnDestroy: ends the callbacks bound to this component even while something still holds it.
    void MarkDestroyed();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;
    bool _destroyPending = false;
    // A copy of its object's active-in-hierarchy flag, kept with it so the frame passes read nothing else.
    bool _objectActive = false;
    // Waiting in the engine's list for its Start.
    bool _startQueued = false;
    // The passes its class implements (UpdatePhases bits), set when it is added.
    std::uint8_t _phases = 0;
    // Order of attachment: Start runs in this order within a frame.
    std::uint64_t _attachOrder = 0;
};

} // namespace engine
